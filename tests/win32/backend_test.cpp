// The Win32 backend under the program's main window: the form's window and font, the trackbar
// common controls and their change events, dialog-style Tab navigation, anchors acting on
// WM_SIZE, labels painted by their parent, the panel's double-buffered, opaque paint, and what
// a screen reader is given through the windows' accessible objects.

#include "accessible_client.h"
#include "running_program.h"

#include <MyPanel.h>
#include <Unit1.h>
#include <backends/win32/control_peer.h>
#include <backends/win32/font_handles.h>
#include <backends/win32/label_peer.h>
#include <backends/win32/painted_peer.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <commctrl.h>

#include <string>
#include <vector>

using shear::test::AccessibleClient;
using shear::test::ChildrenOfClass;
using shear::test::ClientPixels;
using shear::test::Self;

namespace {

HWND WindowOf(const TControl& control)
{
    auto* peer = vcl::win32::Win32PeerOf(control.Peer());
    return peer ? peer->Window() : nullptr;
}

std::wstring Wide(const UnicodeString& text) { return std::wstring(text.begin(), text.end()); }

std::string Utf8(const wchar_t* text)
{
    int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(std::size_t(std::max(size, 1)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.pop_back();
    return bytes;
}

// The windows whose accessible description was announced as changed while it lives.
class DescriptionAnnouncements {
public:
    DescriptionAnnouncements()
    {
        Announced.clear();
        FHook = SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr, &Heard,
            GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    }
    ~DescriptionAnnouncements() { UnhookWinEvent(FHook); }
    bool Listening() const { return FHook != nullptr; }
    // Those announced so far; they arrive with the thread's messages.
    std::vector<HWND> Windows() const
    {
        Application->ProcessMessages();
        return Announced;
    }

private:
    static void CALLBACK Heard(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD)
    {
        if (object == OBJID_CLIENT && child == CHILDID_SELF)
            Announced.push_back(window);
    }
    static inline std::vector<HWND> Announced;
    HWINEVENTHOOK FHook;
};

// Handles messages until the controls' changes have settled for assistive technology
// (TControl::kAccessibleSettleMilliseconds and a little more).
void SettleDescriptions()
{
    const DWORD end = GetTickCount() + DWORD(TControl::kAccessibleSettleMilliseconds + 100);
    while (LONG(end - GetTickCount()) > 0) {
        Application->ProcessMessages();
        Sleep(10);
    }
    Application->ProcessMessages();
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
    // The user moves the trackbar to position.
    void MovedTo(TTrackBar& trackBar, int position)
    {
        SendMessageW(WindowOf(trackBar), TBM_SETPOS, TRUE, position);
        Scrolled(trackBar);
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

    EXPECT_EQ(Form1->Font()->Name(), u"ＭＳ Ｐゴシック");
    LOGFONTW font {};
    ASSERT_TRUE(GetObjectW(vcl::win32::FontHandle(*Form1->Font()), sizeof font, &font));
    // Not installed here: the font mapper's substitute, Droid Sans Fallback, has no Latin
    // letters, so the system font asks for the first proportional face of the character set.
    EXPECT_STREQ(font.lfFaceName, L"IPAPGothic");
    EXPECT_EQ(font.lfHeight, -12);
    EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET);
}

// A form placed by its Position is centred on the screen by its outer size, frame included,
// and never put above or left of the desktop's top-left corner: a window taller than the
// screen (a small screen at a large display scale) keeps its caption bar on it.
TEST_F(BackendTest, FormIsCentredByItsFrameAndNeverAboveTheDesktopsTop)
{
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const int desktopLeft = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int desktopTop = GetSystemMetrics(SM_YVIRTUALSCREEN);
    struct CentringCase {
        const char* name;
        int clientWidth, clientHeight;
    };
    const CentringCase cases[] = {
        {"the shear window", 354, 326},
        {"taller and wider than the screen", screenWidth + 200, screenHeight + 100},
    };
    for (const CentringCase& c : cases) {
        SCOPED_TRACE(c.name);
        TForm form(nullptr);
        form.SetPosition(poScreenCenter);
        form.SetClientWidth(c.clientWidth);
        form.SetClientHeight(c.clientHeight);
        form.Show();
        Application->ProcessMessages();
        RECT frame;
        ASSERT_TRUE(GetWindowRect(WindowOf(form), &frame));
        EXPECT_EQ(frame.left, std::max(desktopLeft, (screenWidth - int(frame.right - frame.left)) / 2));
        EXPECT_EQ(frame.top, std::max(desktopTop, (screenHeight - int(frame.bottom - frame.top)) / 2));
    }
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

// The labels' font, as the system's font mapper makes it from the form's ("ＭＳ Ｐゴシック",
// SHIFTJIS_CHARSET, or the face it picks for that character set), has a glyph of its own for
// every character of both captions: none is drawn as the missing-glyph box.
TEST_F(BackendTest, LabelsFontHasAGlyphForEveryCharacterOfTheirCaptions)
{
    HDC screen = GetDC(nullptr);
    for (TLabel* label : {Form1->Label1, Form1->Label2}) {
        std::wstring caption = Wide(label->Caption());
        SCOPED_TRACE(Utf8(caption.c_str()));
        auto* peer = dynamic_cast<vcl::win32::LabelPeer*>(label->Peer());
        ASSERT_NE(peer, nullptr);
        HGDIOBJ previous = SelectObject(screen, peer->Font());
        wchar_t face[LF_FACESIZE] {};
        GetTextFaceW(screen, LF_FACESIZE, face);
        std::vector<WORD> glyphs(caption.size());
        ASSERT_EQ(GetGlyphIndicesW(screen, caption.c_str(), int(caption.size()), glyphs.data(),
                      GGI_MARK_NONEXISTING_GLYPHS),
            DWORD(caption.size()));
        for (std::size_t i = 0; i < caption.size(); ++i)
            EXPECT_NE(glyphs[i], 0xFFFF) << "no glyph for U+" << std::hex << unsigned(caption[i]) << " in the face '"
                                         << Utf8(face) << "'";
        SelectObject(screen, previous);
    }
    ReleaseDC(nullptr, screen);
}

TEST_F(BackendTest, PanelPaintsThroughADibSectionAndIsNotErased)
{
    HWND panel = WindowOf(*FPanel);
    InvalidateRect(panel, nullptr, FALSE);
    UpdateWindow(panel);
    // The buffer the window had the panel paint into.
    auto* peer = dynamic_cast<vcl::win32::PaintedPeer*>(FPanel->Peer());
    ASSERT_NE(peer, nullptr);
    HDC painted = peer->Buffer();
    ASSERT_NE(painted, nullptr);
    DIBSECTION section {};
    ASSERT_EQ(GetObjectW(GetCurrentObject(painted, OBJ_BITMAP), sizeof section, &section), int(sizeof section));
    EXPECT_EQ(section.dsBm.bmWidth, 344);
    EXPECT_EQ(section.dsBm.bmHeight, 251);
    EXPECT_EQ(section.dsBm.bmBitsPixel, 32);
    // Top-down rows: the pixel at (0, 0) is the first in memory.
    SetPixel(painted, 0, 0, RGB(1, 2, 3));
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

TEST_F(BackendTest, TrackBarsAccessibleValueIsItsPositionOverTheDivisor)
{
    TTrackBar& trackBar = *Form1->TrackBar1;
    AccessibleClient client(WindowOf(trackBar));
    ASSERT_NE(client.Object(), nullptr);
    struct Case {
        int divisor;
        int position;
        const wchar_t* value;
    };
    for (const Case& c : {Case {100, 75, L"0.75"}, Case {100, -300, L"-3"}, Case {100, 0, L"0"}, Case {1, 75, L"75"}}) {
        trackBar.SetAccessibleValueDivisor(c.divisor);
        trackBar.SetPosition(c.position);
        EXPECT_EQ(client.Value(), c.value) << "divisor " << c.divisor << ", position " << c.position;
    }

    // The rest is the standard object's: the name is the label's text; role and state are what
    // the system gives the window (Windows says slider; Wine's standard object says client).
    EXPECT_EQ(client.Name(), Wide(Form1->Label1->Caption()));
    IAccessible* standard = nullptr;
    ASSERT_EQ(CreateStdAccessibleObject(
                  WindowOf(trackBar), OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&standard)),
        S_OK);
    for (auto get : {&IAccessible::get_accRole, &IAccessible::get_accState}) {
        VARIANT given, standardGiven;
        VariantInit(&given);
        VariantInit(&standardGiven);
        EXPECT_EQ((client.Object()->*get)(Self(), &given), (standard->*get)(Self(), &standardGiven));
        EXPECT_EQ(given.vt, VT_I4);
        EXPECT_EQ(given.lVal, standardGiven.lVal);
    }
    standard->Release();
    HWND window = nullptr;
    EXPECT_EQ(WindowFromAccessibleObject(client.Object(), &window), S_OK);
    EXPECT_EQ(window, WindowOf(trackBar));
}

TEST_F(BackendTest, ValueSetThroughTheAccessibleObjectMovesTheTrackBarAsTheUserWould)
{
    TTrackBar& trackBar = *Form1->TrackBar1;
    ChangeCounter counter;
    trackBar.SetOnChange(TNotifyEvent(&counter, &ChangeCounter::Changed));
    AccessibleClient client(WindowOf(trackBar));
    ASSERT_NE(client.Object(), nullptr);

    EXPECT_EQ(client.SetValue(L"-0.5"), S_OK);
    EXPECT_EQ(trackBar.Position(), -50);
    EXPECT_EQ(SendMessageW(WindowOf(trackBar), TBM_GETPOS, 0, 0), -50);
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(client.Value(), L"-0.5");

    // The nearest position, clamped to the range.
    struct Case {
        const wchar_t* value;
        int position;
    };
    for (const Case& c : {Case {L" +1.234 ", 123}, Case {L"0.006", 1}, Case {L"9", 300}, Case {L"-1e9", -300}}) {
        EXPECT_EQ(client.SetValue(c.value), S_OK) << c.value;
        EXPECT_EQ(trackBar.Position(), c.position) << c.value;
    }
    EXPECT_EQ(counter.count, 5);

    // What is not a number is refused and moves nothing.
    for (const wchar_t* bad : {L"", L"abc", L"0.5x", L"nan", L"1,5", static_cast<const wchar_t*>(nullptr)})
        EXPECT_EQ(client.SetValue(bad), E_INVALIDARG) << (bad ? bad : L"(null)");
    EXPECT_EQ(trackBar.Position(), -300);
    EXPECT_EQ(counter.count, 5);
}

TEST_F(BackendTest, TrackBarsSpeakThePanelsSummaryOnceTheirStepsSettle)
{
    HWND trackBar = WindowOf(*Form1->TrackBar1);
    AccessibleClient client(trackBar);
    ASSERT_NE(client.Object(), nullptr);
    EXPECT_EQ(client.Description(), Wide(FPanel->AccessibleSummary()));
    const std::wstring unsheared = client.Description();

    DescriptionAnnouncements announcements;
    for (int position = 1; position <= 10; ++position)
        MovedTo(*Form1->TrackBar1, position);
    EXPECT_TRUE(announcements.Windows().empty()) << "no announcement per step";
    EXPECT_EQ(client.Description(), unsheared);
    SettleDescriptions();
    const std::vector<HWND> announced = announcements.Windows();
    EXPECT_EQ(std::count(announced.begin(), announced.end(), trackBar), 1) << "the summary once, after the last";
    EXPECT_EQ(client.Description(), Wide(FPanel->AccessibleSummary()));
    EXPECT_NE(client.Description().find(L"0.10"), std::wstring::npos) << client.Description();
}

TEST_F(BackendTest, PanelsDescriptionIsGivenWhenAskedAndAnnouncedWhenItChanges)
{
    HWND panel = WindowOf(*FPanel);
    DescriptionAnnouncements announcements;
    ASSERT_TRUE(announcements.Listening());

    // No client has asked for the panel's object yet: nothing is announced.
    MovedTo(*Form1->TrackBar1, 75);
    EXPECT_TRUE(announcements.Windows().empty());

    AccessibleClient client(panel);
    ASSERT_NE(client.Object(), nullptr);
    const std::wstring sheared = client.Description();
    EXPECT_EQ(sheared, Wide(FPanel->AccessibleDescription()));
    EXPECT_NE(sheared.find(L"x becomes x plus 0.75 times y"), std::wstring::npos) << sheared;
    EXPECT_EQ(client.Name(), Wide(FPanel->AccessibleName()));

    // A change of what it shows is announced once its changes settle, not at the repaint
    // request, and the client is given the one it had until then; a repaint request without a
    // change announces nothing.
    MovedTo(*Form1->TrackBar1, 0);
    EXPECT_TRUE(announcements.Windows().empty());
    EXPECT_EQ(client.Description(), sheared);
    SettleDescriptions();
    EXPECT_EQ(announcements.Windows(), std::vector<HWND> {panel});
    EXPECT_NE(client.Description(), sheared);
    EXPECT_EQ(client.Description(), Wide(FPanel->AccessibleDescription()));
    FPanel->Invalidate();
    SettleDescriptions();
    EXPECT_EQ(announcements.Windows().size(), 1u);

    // A client may hold an object longer than its window lives; it then no longer asks the
    // control or the window, which are gone.
    AccessibleClient slider(WindowOf(*Form1->TrackBar1));
    ASSERT_NE(slider.Object(), nullptr);
    delete Form1;
    Form1 = nullptr;
    EXPECT_EQ(client.Description().find(L"x becomes "), std::wstring::npos);
    EXPECT_EQ(slider.Value(), L"(none)");
    EXPECT_NE(slider.SetValue(L"1"), S_OK);
}

}  // namespace
