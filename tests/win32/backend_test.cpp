// The Win32 backend under the program's main window: the form's window and font, the trackbar
// common controls and their change events, dialog-style Tab navigation, anchors acting on
// WM_SIZE, labels painted by their parent, and the panel's double-buffered, opaque paint.

#include "running_program.h"

#include <MyPanel.h>
#include <Unit1.h>
#include <font_handles.h>
#include <window_peer.h>

#include <gtest/gtest.h>

#include <commctrl.h>

using shear::test::ChildrenOfClass;
using shear::test::ClientPixels;

namespace {

HWND WindowOf(const TControl& control)
{
    auto* peer = vcl::win32::Win32PeerOf(control.Peer());
    return peer ? peer->Window() : nullptr;
}

struct ChangeCounter : TObject {
    int count = 0;
    void Changed(TObject*) { ++count; }
};

class BackendTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Application->CreateForm(&Form1));
        for (int i = 0; i < Form1->ControlCount(); ++i)
            if (auto* panel = dynamic_cast<TMyPanel*>(Form1->Controls(i)))
                FPanel = panel;
        ASSERT_NE(FPanel, nullptr);
        Form1->Show();
        Application->ProcessMessages();
        FWindow = WindowOf(*Form1);
        ASSERT_NE(FWindow, nullptr);
    }
    void TearDown() override
    {
        delete Form1;
        Form1 = nullptr;
    }
    // Tells the form's window it was resized, as the frame's drag does.
    void ResizeClient(int width, int height)
    {
        RECT frame {0, 0, width, height};
        AdjustWindowRectEx(&frame, DWORD(GetWindowLongPtrW(FWindow, GWL_STYLE)), FALSE,
            DWORD(GetWindowLongPtrW(FWindow, GWL_EXSTYLE)));
        SetWindowPos(
            FWindow, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER);
        Application->ProcessMessages();
    }
    void Scrolled(TTrackBar& trackBar)
    {
        SendMessageW(FWindow, WM_HSCROLL, TB_THUMBPOSITION, LPARAM(WindowOf(trackBar)));
    }

    HWND FWindow = nullptr;
    TMyPanel* FPanel = nullptr;
};

TEST_F(BackendTest, FormIsATopLevelWindowOfItsOwnClassWithTheLayoutsFont)
{
    EXPECT_EQ(shear::test::ClassName(FWindow), L"TForm");
    EXPECT_EQ(GetParent(FWindow), nullptr);
    RECT client;
    GetClientRect(FWindow, &client);
    EXPECT_EQ(client.right, 354);
    EXPECT_EQ(client.bottom, 326);
    RECT frame;
    GetWindowRect(FWindow, &frame);
    EXPECT_EQ(Form1->Width(), frame.right - frame.left) << "the form's size is its frame's";
    EXPECT_EQ(Form1->ClientWidth(), 354);

    // Its icons, for the caption and the taskbar, are MAINICON's images in the sizes asked for.
    for (auto [which, metric] : {std::pair {ICON_BIG, SM_CXICON}, std::pair {ICON_SMALL, SM_CXSMICON}}) {
        auto icon = reinterpret_cast<HICON>(SendMessageW(FWindow, WM_GETICON, which, 0));
        ICONINFO info {};
        ASSERT_TRUE(icon && GetIconInfo(icon, &info)) << "no icon of kind " << which;
        BITMAP bitmap {};
        GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, GetSystemMetrics(metric));
        EXPECT_EQ(bitmap.bmBitsPixel, 32);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }

    LOGFONTW font {};
    ASSERT_TRUE(GetObjectW(vcl::win32::FontHandle(*Form1->Font()), sizeof font, &font));
    EXPECT_STREQ(font.lfFaceName, L"ＭＳ Ｐゴシック");
    EXPECT_EQ(font.lfHeight, -12);
    EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET);
}

TEST_F(BackendTest, TrackBarRaisesOnChangeOnlyWhenItsPositionReallyChanges)
{
    TTrackBar& trackBar = *Form1->TrackBar1;
    HWND window = WindowOf(trackBar);
    ChangeCounter counter;
    trackBar.SetOnChange(TNotifyEvent(&counter, &ChangeCounter::Changed));

    Scrolled(trackBar);  // a notification without a move
    EXPECT_EQ(counter.count, 0);
    SendMessageW(window, TBM_SETPOS, TRUE, 40);
    Scrolled(trackBar);
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(trackBar.Position(), 40);
    Scrolled(trackBar);
    EXPECT_EQ(counter.count, 1);

    // Set from code, the position is clamped to the range and the control follows.
    trackBar.SetPosition(500);
    EXPECT_EQ(trackBar.Position(), 300);
    EXPECT_EQ(SendMessageW(window, TBM_GETPOS, 0, 0), 300);
    trackBar.SetMax(100);
    EXPECT_EQ(SendMessageW(window, TBM_GETRANGEMAX, 0, 0), 100);
    EXPECT_EQ(SendMessageW(window, TBM_GETPOS, 0, 0), 100);
    EXPECT_EQ(counter.count, 3);
    // A change the control had not told of yet is not reported twice.
    Scrolled(trackBar);
    EXPECT_EQ(counter.count, 3);
}

TEST_F(BackendTest, SliderPositionReachesThePanelAndAsksForOneRepaint)
{
    ValidateRect(WindowOf(*FPanel), nullptr);
    SendMessageW(WindowOf(*Form1->TrackBar1), TBM_SETPOS, TRUE, 75);
    Scrolled(*Form1->TrackBar1);
    EXPECT_EQ(FPanel->XAddValue(), 0.75f);
    EXPECT_TRUE(GetUpdateRect(WindowOf(*FPanel), nullptr, FALSE)) << "Invalidate is InvalidateRect";
}

TEST_F(BackendTest, TabMovesTheFocusBetweenTheSliders)
{
    HWND first = WindowOf(*Form1->TrackBar1);
    HWND second = WindowOf(*Form1->TrackBar2);
    EXPECT_EQ(GetFocus(), first) << "the first slider has the focus when the form is shown";
    PostMessageW(first, WM_KEYDOWN, VK_TAB, 0);
    Application->ProcessMessages();
    EXPECT_EQ(GetFocus(), second);
    PostMessageW(second, WM_KEYDOWN, VK_TAB, 0);
    Application->ProcessMessages();
    EXPECT_EQ(GetFocus(), first) << "past the last tab stop it comes round to the first";
}

TEST_F(BackendTest, AnchorsActWhenTheWindowIsResized)
{
    ResizeClient(500, 400);
    EXPECT_EQ(Form1->ClientWidth(), 500);
    EXPECT_EQ(Form1->ClientHeight(), 400);
    RECT panel = shear::test::BoundsInParent(WindowOf(*FPanel));
    EXPECT_EQ(panel.left, 5);
    EXPECT_EQ(panel.top, 70);
    EXPECT_EQ(panel.right - panel.left, 490);
    EXPECT_EQ(panel.bottom - panel.top, 325);
    EXPECT_EQ(FPanel->Width(), 490);
    RECT slider = shear::test::BoundsInParent(WindowOf(*Form1->TrackBar1));
    EXPECT_EQ(slider.right - slider.left, 251) << "the sliders are anchored left and top only";
}

TEST_F(BackendTest, LabelsArePaintedByTheFormInItsFont)
{
    EXPECT_EQ(WindowOf(*Form1->Label1), nullptr) << "a label has no window of its own";
    EXPECT_EQ(ChildrenOfClass(FWindow, L"TCustomControl").size(), 1u);
    EXPECT_EQ(ChildrenOfClass(FWindow, TRACKBAR_CLASSW).size(), 2u);
    UpdateWindow(FWindow);
    ClientPixels pixels(FWindow);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const std::uint32_t background = (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
    EXPECT_EQ(pixels.At(5, 5), background);
    // "X": dark strokes in the label's first glyph cell, on the form's colour.
    int dark = 0;
    for (int y = 16; y < 16 + Form1->Label1->Height(); ++y)
        for (int x = 10; x < 18; ++x)
            dark += pixels.At(x, y) != background;
    EXPECT_GT(dark, 4);
}

TEST_F(BackendTest, PanelPaintsThroughADibSectionAndIsNotErased)
{
    HWND panel = WindowOf(*FPanel);
    UpdateWindow(panel);
    DIBSECTION section {};
    ASSERT_EQ(
        GetObjectW(GetCurrentObject(FPanel->PaintedDC(), OBJ_BITMAP), sizeof section, &section), int(sizeof section));
    EXPECT_EQ(section.dsBm.bmWidth, 344);
    EXPECT_EQ(section.dsBm.bmHeight, 251);
    EXPECT_EQ(section.dsBm.bmBitsPixel, 32);
    // Top-down rows: the pixel at (0, 0) is the first in memory.
    SetPixel(FPanel->PaintedDC(), 0, 0, RGB(1, 2, 3));
    GdiFlush();
    EXPECT_EQ(*static_cast<const std::uint32_t*>(section.dsBm.bmBits) & 0xFFFFFF, 0x010203u);

    // csOpaque: the background is left as it is.
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 4, 4);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    SetPixel(memory, 1, 1, RGB(255, 0, 0));
    EXPECT_EQ(SendMessageW(panel, WM_ERASEBKGND, WPARAM(memory), 0), 1);
    EXPECT_EQ(GetPixel(memory, 1, 1), RGB(255, 0, 0));
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

}  // namespace
