// The real program started where it cannot run: with no display to open, or built with a
// truncated or malformed layout in place of TFORM1. Each time it says why in one line on
// stderr, naming itself (and for a layout the resource, the line and the text), and exits with
// status 1; it never crashes or hangs.

#include <program_run.h>

#include <gtest/gtest.h>

#include <string>

namespace {

struct StartCase {
    const char* name;
    std::string environment;
    const char* program;
    std::string said;
};

TEST(HostileStartup, TheProgramSaysWhyItCannotRunInOneLineAndExitsWithStatusOne)
{
    const std::string display = shear::test::UnservedDisplay();
    const shear::test::RuntimeFolder runtime("shearview-hostile");
    const std::string offscreen = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + runtime.Path().string();
    const StartCase cases[] = {
        {"no X display", "-u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE QT_QPA_PLATFORM=xcb", SHEARVIEW,
            "shearview: cannot open display: no X display available (DISPLAY is not set)\n"},
        {"no display and no platform chosen", "-u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM",
            SHEARVIEW, "shearview: cannot open display: no X display available (DISPLAY is not set)\n"},
        {"an X display nobody serves", "-u WAYLAND_DISPLAY DISPLAY=" + display + " QT_QPA_PLATFORM=xcb", SHEARVIEW,
            "shearview: cannot open display " + display + ": no X display available\n"},
        {"a layout cut off in the middle of a line", offscreen, SHEARVIEW_WITH_TRUNCATED_LAYOUT,
            "shearview: layout TFORM1, line 38: unexpected text \"Heigh\": expected \"=\" after a property name\n"},
        {"a layout with a malformed caption", offscreen, SHEARVIEW_WITH_MALFORMED_LAYOUT,
            "shearview: layout TFORM1, line 25: unexpected text \"#\": expected a digit after \"#\"\n"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        const shear::test::ProgramOutcome outcome = shear::test::RunProgram(c.environment, c.program);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.stderrText, c.said);
    }
}

}  // namespace
