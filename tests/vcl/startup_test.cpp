// The program's start-up as a separate process: without a display, or with a refused layout,
// it says why in one line and exits with a failure status; it never aborts, crashes or hangs.

#include <program_run.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Startup, WithoutADisplayOrWithARefusedLayoutItSaysWhyInOneLineAndFails)
{
    const shear::test::RuntimeFolder runtime("vcl-startup");
    const std::string offscreen = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + runtime.Path().string();
    std::vector<shear::test::StartCase> cases = shear::test::NoDisplayStarts(VCL_STARTUP_PROBE);
    cases.push_back({"a refused layout", offscreen, VCL_STARTUP_PROBE, "broken", 1,
        "vcl_startup_probe: layout TBROKENFORM, line 3: unexpected text \"Colour\": expected a property of "
        "TBrokenForm\n"});
    cases.push_back({"a good start", offscreen, VCL_STARTUP_PROBE, "", 0, ""});
    shear::test::ExpectStarts(cases);
}

}  // namespace
