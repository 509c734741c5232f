// A program built without a widget backend: it says so in one line and exits with a failure
// status, instead of failing somewhere inside the layer.

#include <program_run.h>

#include <gtest/gtest.h>

TEST(NoBackend, TheProgramSaysItWasBuiltWithoutOneAndFails)
{
    shear::test::ProgramOutcome outcome = shear::test::RunProgram("QT_QPA_PLATFORM=offscreen", VCL_NO_BACKEND_PROBE);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.stderrText,
        "this program was built without a widget backend, so it cannot show a window (the build chooses one with "
        "SHEARVIEW_WIDGET_BACKEND, see cmake/Backends.cmake)\n");
}
