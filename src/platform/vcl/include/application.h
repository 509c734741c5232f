#pragma once

// The application object: it connects to the window system, creates the forms and runs the
// event loop. The program's main reads:
//
//   int main()
//   {
//       Application->Initialize();
//       Application->SetMainFormOnTaskBar(true);
//       Application->CreateForm(&Form1);
//       return Application->Run();
//   }
//
// Everything that can go wrong on the way is said in one line on stderr and turns into Run's
// result: no display to connect to, or a form layout that cannot be read. Run then returns a
// non-zero status without showing anything; otherwise it returns 0 once the main form is
// closed (or Terminate is called).

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "component.h"
#include "form.h"

namespace vcl {
class Toolkit;
}

class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    // Answers the program's command line (--help, --version, an unknown option: see
    // program_description.h) and connects to the window system. Without a display (or without a
    // widget backend in the program) it says so on stderr. When the command line was all there
    // was to answer, or no window system answered, CreateForm does nothing and Run returns the
    // status at once: 0 after --help or --version, 2 for a refused command line, 1 otherwise.
    void Initialize();
    // Every top-level window has its own taskbar entry on the desktops the toolkit serves; the
    // option is kept for code that reads it.
    bool MainFormOnTaskBar() const { return FMainFormOnTaskBar; }
    void SetMainFormOnTaskBar(bool Value) { FMainFormOnTaskBar = Value; }

    // Constructs a form of class T owned by the application, stores it in *Reference, reads the
    // layout resource named by the class's registered name in capitals (TForm1 -> TFORM1) into
    // it and runs its OnCreate. The first form made becomes the main form. When the layout is missing or
    // refused, the reason goes to stderr, the form is destroyed, *Reference stays null, Run will
    // return a non-zero status, and the result is false.
    template<class T>
    bool CreateForm(T** Reference);

    // Shows the main form and processes events until it is closed or Terminate is called. Then
    // destroys the forms and disconnects from the window system. Returns 0, or the non-zero
    // status of a failed start.
    int Run();
    // Ends Run's event loop (or makes a later Run return at once).
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Handles the events that are waiting, repaints included.
    void ProcessMessages();
    // The language the user reads the program's text in, as the system's settings give it: a
    // language tag such as "ja-JP" or "en-US"; "en" before Initialize or without a display.
    std::string UserLanguage() const;
    // Destroys the forms and disconnects from the window system, as Run does when it ends; for
    // hosts that never run the loop. A later Initialize starts afresh.
    void Finalize();

    TForm* MainForm() const { return FMainForm; }
    // What Run will return: 0, or non-zero after a failed start.
    int ExitStatus() const { return FExitStatus; }
    // Whether Initialize connected to the window system.
    bool Running() const { return FToolkit != nullptr; }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    bool ReadyForForms() const;
    bool FinishCreateForm(TForm& Form);
    void Fail(std::string_view Message);

    std::unique_ptr<vcl::Toolkit> FToolkit;
    TForm* FMainForm = nullptr;
    bool FMainFormOnTaskBar = false;
    bool FTerminated = false;
    bool FLooping = false;
    int FExitStatus = 0;
};

// The one application object, alive for the whole program.
extern TApplication* Application;

template<class T>
bool TApplication::CreateForm(T** Reference)
{
    static_assert(std::is_base_of_v<TForm, T>, "CreateForm creates forms");
    static_assert(std::is_constructible_v<T, TComponent*>, "a form class has a constructor taking its owner");
    *Reference = nullptr;
    if (!ReadyForForms())
        return false;
    T* form = new T(this);
    *Reference = form;
    if (!FinishCreateForm(*form)) {
        *Reference = nullptr;
        return false;
    }
    return true;
}
