/*
 * Runs the program's life around one toolkit: Initialize starts it, forms are filled from embedded
 * layouts, Run shows the main form and loops, and Finalize destroys the forms and then the
 * toolkit. A failed start or layout goes through Fail, which turns ReadyForForms false and makes
 * Run skip the loop and return the failure status.
 */
#include "application.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "form_loader.h"
#include "problem_report.h"
#include "resources.h"
#include "toolkit.h"

namespace {

TApplication TheApplication(nullptr);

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

TApplication* Application = &TheApplication;

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) { }

TApplication::~TApplication() { Finalize(); }

void TApplication::Initialize()
{
    // A call while the toolkit lives changes nothing, so the exit status of an earlier failure
    // survives it.
    if (FToolkit)
        return;
    FTerminated = false;
    FExitStatus = 0;
    vcl::ToolkitStart start = vcl::StartToolkit();
    if (!start.toolkit) {
        Fail(start.problem);
        return;
    }
    FToolkit = std::move(start.toolkit);
    vcl::SetActiveToolkit(FToolkit.get());
    // Every window shows the program's icon when the executable holds one.
    if (std::optional<std::span<const std::byte>> icon = vcl::FindResource("MAINICON"))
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
    // The flag counts before the loop too: a Terminate during a form's creation makes Run return
    // without showing anything.
    FTerminated = true;
    if (FToolkit && FLooping)
        FToolkit->Quit();
}

void TApplication::ProcessMessages()
{
    if (FToolkit)
        FToolkit->ProcessEvents();
}

void TApplication::Finalize()
{
    // Components go first, while the toolkit that made their windows is still active. Run and the
    // destructor both come here; the second time no toolkit is left to release.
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
        // Form must be heap-allocated: a refused form is destroyed here, and the caller must not
        // touch it after false.
        delete &Form;
        Fail("CreateForm: the form's class has no registered name, so no layout can be found for it "
             "(vcl::RegisterClassName names it)");
        return false;
    }
    std::string resource = LayoutResourceName(Form.ClassName());
    std::optional<std::string> refusal;
    if (std::optional<std::string_view> text = vcl::FindResourceText(resource))
        refusal = vcl::LoadFormLayout(Form, resource, *text);
    else
        refusal = "layout " + resource + ": the program holds no layout of that name";
    if (refusal) {
        delete &Form;
        Fail(*refusal);
        return false;
    }
    Form.DoCreate();
    // The first form that loads becomes the main one, and only after its own DoCreate has
    // returned.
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
