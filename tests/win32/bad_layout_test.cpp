// The real program built with a malformed layout in place of TFORM1: it says so in a message
// box, as Windows programs do, naming the resource, the line and the offending text, and once
// the box is closed it ends with a non-zero status, without a window of its own.

#include "running_program.h"

#include <gtest/gtest.h>

#include <string>

using namespace shear::test;

TEST(BadLayout, MessageBoxNamesResourceLineAndTextThenExitFails)
{
    RunningProgram program(SHEARVIEW_WITH_MALFORMED_LAYOUT_EXE);
    ASSERT_TRUE(program.Started());
    HWND box = program.WaitForWindow(L"#32770");  // the system's dialog class
    ASSERT_NE(box, nullptr) << "no message box; the program has: " << program.DescribeWindows();
    EXPECT_EQ(WindowText(box), L"shearview");
    wchar_t text[1024] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 1024);  // the message box's text is its static 0xFFFF
    EXPECT_EQ(std::wstring(text), L"layout TFORM1, line 25: unexpected text \"#\": expected a digit after \"#\"");
    EXPECT_EQ(program.DescribeWindows().find("TForm "), std::string::npos) << "no form window was shown";

    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_NE(program.WaitForExit(), 0);
    EXPECT_NE(program.WaitForExit(), -1) << "the program did not end once the box was closed";
}
