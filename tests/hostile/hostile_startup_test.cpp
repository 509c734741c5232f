// The real program started where it cannot run: with no display to open, or built with a
// truncated or malformed layout in place of TFORM1. Each time it says why in one line on
// stderr, naming itself (and for a layout the resource, the line and the text), and exits with
// status 1; it never crashes or hangs.

#include <program_run.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(HostileStartup, TheProgramSaysWhyItCannotRunInOneLineAndExitsWithStatusOne)
{
    const shear::test::RuntimeFolder runtime("shearview-hostile");
    const std::string offscreen = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + runtime.Path().string();
    std::vector<shear::test::StartCase> cases = shear::test::NoDisplayStarts(SHEARVIEW);
    cases.push_back({"a layout cut off in the middle of a line", offscreen, SHEARVIEW_WITH_TRUNCATED_LAYOUT, "", 1,
        "shearview: layout TFORM1, line 38: unexpected text \"Heigh\": expected \"=\" after a property name\n"});
    cases.push_back({"a layout with a malformed caption", offscreen, SHEARVIEW_WITH_MALFORMED_LAYOUT, "", 1,
        "shearview: layout TFORM1, line 25: unexpected text \"#\": expected a digit after \"#\"\n"});
    shear::test::ExpectStarts(cases);
}

}  // namespace
