// The Qt backend decides, before it starts Qt, whether there is a display to open, so that a
// start without one says so in one line (backends/qt/display_check.cpp). That decision re-derives Qt's
// own choice of platform; here it is held to what Qt itself decides, for a table of
// environments: the check finds a display exactly when a plain Qt application can start. Only
// where a display is named but nobody serves it does the check let Qt try (it does not connect
// to the display itself): Qt's failure then becomes the one line, as the start-up test shows.
// Run on an X server of its own (run_in_x_server.sh), so that some rows have a display to find.

#include <program_run.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Environment {
    std::string name;
    std::string settings;  // as RunProgram takes them
    bool leftToQt = false;  // a display is named but not served: the check finds one, Qt fails
};

std::vector<Environment> Environments(const std::string& runtime)
{
    const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    const std::string unserved = shear::test::UnservedDisplay();
    // No session of the caller's leaks in: env takes the unset variables first, then the settings.
    auto row = [&](std::string name, std::string unset, std::string set, bool leftToQt = false) {
        return Environment {std::move(name),
            "-u WAYLAND_DISPLAY -u XDG_SESSION_TYPE " + unset + " XDG_RUNTIME_DIR=" + runtime + " " + set, leftToQt};
    };
    std::vector<Environment> rows = {
        row("xcb, no DISPLAY", "-u DISPLAY", "QT_QPA_PLATFORM=xcb"),
        row("no platform chosen, no DISPLAY", "-u DISPLAY -u QT_QPA_PLATFORM", ""),
        row("xcb, a display nobody serves", "", "DISPLAY=" + unserved + " QT_QPA_PLATFORM=xcb", true),
        row("wayland, no socket", "-u DISPLAY", "QT_QPA_PLATFORM=wayland"),
        row("a Wayland session without its socket, no DISPLAY", "-u DISPLAY -u QT_QPA_PLATFORM",
            "XDG_SESSION_TYPE=wayland"),
        row("wayland then xcb, neither there", "-u DISPLAY", "'QT_QPA_PLATFORM=wayland;xcb'"),
        row("offscreen", "-u DISPLAY", "QT_QPA_PLATFORM=offscreen"),
        row("minimal", "-u DISPLAY", "QT_QPA_PLATFORM=minimal"),
        row("xcb on a served display", "", "DISPLAY=" + display + " QT_QPA_PLATFORM=xcb"),
        row("no platform chosen, a served display", "-u QT_QPA_PLATFORM", "DISPLAY=" + display),
        row("a Wayland session without its socket, a served display", "-u QT_QPA_PLATFORM",
            "DISPLAY=" + display + " XDG_SESSION_TYPE=wayland"),
        row("wayland then xcb, only X there", "", "DISPLAY=" + display + " 'QT_QPA_PLATFORM=wayland;xcb'"),
    };
    return rows;
}

TEST(DisplayCheck, FindsADisplayExactlyWhenQtCanStart)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run through run_in_x_server.sh";
    const shear::test::RuntimeFolder runtime("display-check");
    for (const Environment& environment : Environments(runtime.Path().string())) {
        SCOPED_TRACE(environment.name);
        const shear::test::ProgramOutcome check
            = shear::test::RunProgram(environment.settings, DISPLAY_CHECK_PROBE, "check");
        const shear::test::ProgramOutcome qt = shear::test::RunProgram(environment.settings, DISPLAY_CHECK_PROBE, "qt");
        ASSERT_TRUE(check.status == 0 || check.status == 3) << check.stderrText;
        EXPECT_EQ(check.status == 0, qt.status == 0 || environment.leftToQt)
            << "Qt: status " << qt.status << ", " << qt.stderrText;
        if (environment.leftToQt) {
            EXPECT_NE(qt.status, 0) << "the row no longer shows what it is about";
        }
    }
}

}  // namespace
