#include "application.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "command_line.h"
#include "layout/form_loader.h"
#include "problem_report.h"
#include "resources.h"
#include "seam/toolkit.h"

namespace {

// The one application object is never destroyed. A program's normal end finishes it in Run (or
// Finalize), while the window system is still there. The only other way out is exit() from
// inside the event loop: the toolkit's own, when the display is lost ("The X11 connection
// broke"). The loop's frames are then still on the stack and the window system is gone, so
// destroying the forms and the toolkit from an exit handler would call into a GUI that no longer
// works (it crashed there). They are left to the system, as a plain toolkit program's windows
// on main's stack are, and the process ends with the toolkit's status.
union ImmortalApplication {
    ImmortalApplication() : object(nullptr) { }
    ~ImmortalApplication() { }
    TApplication object;
};
ImmortalApplication TheApplication;

// "TForm1" -> "TFORM1": the resource name of a form class's layout.
std::string LayoutResourceName(const std::string& className)
{
    std::string name = className;
    for (char& c : name)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return name;
}

}  // namespace

TApplication* Application = &TheApplication.object;

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) { }

TApplication::~TApplication() { Finalize(); }

void TApplication::Initialize()
{
    if (FToolkit)
        return;
    FTerminated = false;
    FExitStatus = 0;
    // The command line is the program's, read before the window system is asked: --help, or
    // an argument refused, needs no display.
    if (std::optional<int> status = vcl::AnswerCommandLine()) {
        FExitStatus = *status;
        FTerminated = true;
        return;
    }
    vcl::ToolkitStart start = vcl::StartToolkit();
    if (!start.toolkit) {
        vcl::ReportProblem(start.problem);
        FExitStatus = EXIT_FAILURE;
        FTerminated = true;
        return;
    }
    FToolkit = std::move(start.toolkit);
    vcl::SetActiveToolkit(FToolkit.get());
    // Every window shows the program's icon when the executable holds one.
    if (std::optional<std::span<const std::byte>> icon = resources::FindResource("MAINICON"))
        FToolkit->SetApplicationIcon(*icon);
}

int TApplication::Run()
{
    if (FToolkit && FExitStatus == 0 && FMainForm && !FTerminated) {
        FMainForm->Show();
        FLooping = true;
        FToolkit->RunLoop();
        FLooping = false;
    }
    int status = FExitStatus;
    Finalize();
    return status;
}

void TApplication::Terminate()
{
    FTerminated = true;
    if (FToolkit && FLooping)
        FToolkit->Quit();
}

std::string TApplication::UserLanguage() const { return FToolkit ? FToolkit->UserLanguage() : "en"; }

void TApplication::ProcessMessages()
{
    if (FToolkit)
        FToolkit->ProcessEvents();
}

void TApplication::Finalize()
{
    DestroyComponents();
    FMainForm = nullptr;
    if (FToolkit) {
        vcl::SetActiveToolkit(nullptr);
        FToolkit.reset();
    }
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FMainForm)
        FMainForm = nullptr;
}

bool TApplication::ReadyForForms() const { return FToolkit && FExitStatus == 0; }

bool TApplication::FinishCreateForm(TForm& Form)
{
    if (!vcl::HasClassName(typeid(Form))) {
        delete &Form;
        Fail("CreateForm: the form's class has no registered name, so no layout can be found for it "
             "(vcl::RegisterClassName names it)");
        return false;
    }
    std::string resource = LayoutResourceName(Form.ClassName());
    std::optional<std::string> refusal;
    if (std::optional<std::string_view> text = resources::FindResourceText(resource))
        refusal = vcl::LoadFormLayout(Form, resource, *text);
    else
        refusal = "layout " + resource + ": the program holds no layout of that name";
    if (refusal) {
        delete &Form;
        Fail(*refusal);
        return false;
    }
    Form.DoCreate();
    if (!FMainForm)
        FMainForm = &Form;
    return true;
}

void TApplication::Fail(std::string_view Message)
{
    vcl::ReportProblem(Message);
    FExitStatus = EXIT_FAILURE;
    FTerminated = true;
}
