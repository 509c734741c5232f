// The program's entry. The drawing layer is started before the first statement here and shut
// down after the last (see the drawing layer's wrapper module).

#include "Unit1.h"
#include "program_description.h"

namespace {

// What `shearview --help` and `shearview --version` say; the version and the summary are the
// project's (CMakeLists.txt).
[[maybe_unused]] const bool Described
    = vcl::DescribeProgram({"shearview", SHEARVIEW_VERSION, SHEARVIEW_SUMMARY});

}  // namespace

int main()
{
    Application->Initialize();
    Application->SetMainFormOnTaskBar(true);
    Application->CreateForm(&Form1);
    return Application->Run();
}
