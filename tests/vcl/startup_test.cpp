// The program's start-up as a separate process: without a display, or with a refused layout,
// it says why in one line and exits with a failure status; it never aborts, crashes or hangs.

#include <program_run.h>

#include <gtest/gtest.h>

#include <string>

namespace {

struct StartCase {
    const char* name;
    std::string environment;
    std::string argument;
    int status;
    std::string stderrText;
};

TEST(Startup, WithoutADisplayOrWithARefusedLayoutItSaysWhyInOneLineAndFails)
{
    std::string display = shear::test::UnservedDisplay();
    const shear::test::RuntimeFolder runtime("vcl-startup");
    std::string offscreen = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + runtime.Path().string();
    const StartCase cases[] = {
        {"no X display set", "-u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE QT_QPA_PLATFORM=xcb", "", 1,
            "vcl_startup_probe: cannot open display: no X display available (DISPLAY is not set)\n"},
        {"no platform chosen and no display", "-u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM",
            "", 1, "vcl_startup_probe: cannot open display: no X display available (DISPLAY is not set)\n"},
        {"an X display nobody serves", "-u WAYLAND_DISPLAY DISPLAY=" + display + " QT_QPA_PLATFORM=xcb", "", 1,
            "vcl_startup_probe: cannot open display " + display + ": no X display available\n"},
        {"no Wayland socket", "-u WAYLAND_DISPLAY XDG_RUNTIME_DIR=/nonexistent QT_QPA_PLATFORM=wayland", "", 1,
            "vcl_startup_probe: cannot open display: no Wayland display available (no socket for WAYLAND_DISPLAY)\n"},
        {"a refused layout", offscreen, "broken", 1,
            "vcl_startup_probe: layout TBROKENFORM, line 3: unexpected text \"Colour\": expected a property of "
            "TBrokenForm\n"},
        {"a good start", offscreen, "", 0, ""},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        shear::test::ProgramOutcome outcome = shear::test::RunProgram(c.environment, VCL_STARTUP_PROBE, c.argument);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.stderrText, c.stderrText);
    }
}

}  // namespace
