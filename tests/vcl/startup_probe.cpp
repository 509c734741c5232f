// A program started the way shearview starts, for the start-up test to run under different
// environments: "broken" makes a form whose layout is refused; otherwise the form ends the
// application from its OnCreate, so Run returns at once.

#include <string_view>

#include "application.h"

namespace {

class TClosingForm : public TForm {
public:
    explicit TClosingForm(TComponent* AOwner) : TForm(AOwner) { Publish("FormCreate", &TClosingForm::FormCreate); }
    void FormCreate(TObject*) { Application->Terminate(); }
};
[[maybe_unused]] const bool TClosingFormRegistered = vcl::RegisterClassName<TClosingForm>("TClosingForm");

class TBrokenForm : public TForm {
public:
    using TForm::TForm;
};
[[maybe_unused]] const bool TBrokenFormRegistered = vcl::RegisterClassName<TBrokenForm>("TBrokenForm");

TClosingForm* Form1 = nullptr;
TBrokenForm* Form2 = nullptr;

}  // namespace

int main(int argc, char** argv)
{
    Application->Initialize();
    Application->SetMainFormOnTaskBar(true);
    if (argc > 1 && std::string_view(argv[1]) == "broken")
        Application->CreateForm(&Form2);
    else
        Application->CreateForm(&Form1);
    return Application->Run();
}
