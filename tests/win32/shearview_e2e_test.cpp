// End to end: the real shearview.exe under Windows (here Wine, on Xvfb), driven from another
// process as a user would drive it, and checked through the system's own view of its windows:
// caption, frame and client size, the sliders' ranges and steps, key presses on them, the
// pixels of the panel, a resize and the close box, and what a screen reader in another process
// is told. Leaves screenshot.bmp (the window after 50 key presses, frame included) in the test
// output folder.

#include "accessible_client.h"
#include "running_program.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <utility>
#include <vector>

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace shear::test;

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kFigure = 0x004080;
constexpr std::uint32_t kBlack = 0x000000;

// The panel sits at (5, 70) in the client area; its centre, where the axes cross and the
// figure's corner is, at (5 + 344 div 2, 70 + 251 div 2) = (177, 195). Probes on the outline
// stay off the dashed axes drawn over it.
constexpr int kCentreX = 177;
constexpr int kCentreY = 195;

template<class Condition>
bool WaitUntil(Condition condition)
{
    for (int i = 0; i < 100; ++i, Sleep(50))
        if (condition())
            return true;
    return false;
}

int Position(HWND trackBar) { return int(SendMessageW(trackBar, TBM_GETPOS, 0, 0)); }

// What one program announces to assistive technology while this lives: changes of a window's
// accessible description and value, as a screen reader in another process is told of them. They
// arrive with this thread's messages.
class Announcements {
public:
    explicit Announcements(DWORD processId)
    {
        Heard.clear();
        FHook = SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, &Hear, processId, 0,
            WINEVENT_OUTOFCONTEXT);
    }
    ~Announcements() { UnhookWinEvent(FHook); }
    bool Listening() const { return FHook != nullptr; }
    // Takes announcements in for that long.
    void Listen(DWORD milliseconds) const
    {
        const DWORD end = GetTickCount() + milliseconds;
        do {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&message);
            Sleep(10);
        } while (LONG(end - GetTickCount()) > 0);
    }
    int Count(DWORD event, HWND window) const
    {
        return int(std::count(Heard.begin(), Heard.end(), std::pair {event, window}));
    }

private:
    static void CALLBACK Hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
    {
        if (object == OBJID_CLIENT && child == CHILDID_SELF)
            Heard.emplace_back(event, window);
    }
    static inline std::vector<std::pair<DWORD, HWND>> Heard;
    HWINEVENTHOOK FHook;
};

class ShearViewWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FProgram.Started()) << "could not start " << SHEARVIEW_EXE;
        FWindow = FProgram.WaitForWindow(L"TForm");
        ASSERT_NE(FWindow, nullptr) << "no window of class TForm appeared; the program has: "
                                    << FProgram.DescribeWindows();
        FTrackBars = ChildrenOfClass(FWindow, TRACKBAR_CLASSW);
        ASSERT_EQ(FTrackBars.size(), 2u);
        SetForegroundWindow(FWindow);
    }

    RunningProgram FProgram {SHEARVIEW_EXE};
    HWND FWindow = nullptr;
    std::vector<HWND> FTrackBars;
};

TEST_F(ShearViewWindow, OpensAsTheLayoutSays)
{
    EXPECT_EQ(WindowText(FWindow), L"GDI+  TGPMatrix  平行四辺形の描画領域");
    RECT client;
    GetClientRect(FWindow, &client);
    EXPECT_EQ(client.right, 354);
    EXPECT_EQ(client.bottom, 326);

    // A caption with the system menu and its close box, a sizeable frame, no minimise or
    // maximise box, and a taskbar button of its own.
    LONG_PTR style = GetWindowLongPtrW(FWindow, GWL_STYLE);
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(GetWindowLongPtrW(FWindow, GWL_EXSTYLE) & WS_EX_APPWINDOW);

    // Centred on the screen by its outer size.
    RECT frame;
    GetWindowRect(FWindow, &frame);
    int width = frame.right - frame.left;
    int height = frame.bottom - frame.top;
    EXPECT_NEAR(frame.left, (GetSystemMetrics(SM_CXSCREEN) - width) / 2, 1);
    EXPECT_NEAR(frame.top, (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 1);
}

// The labels' captions, "X 成分追加倍率" and "Y 成分追加倍率", differ only in their first
// letter, so a user tells the sliders apart by it: the labels' first glyph cells must differ.
// Letters the labels' font cannot draw come out as the same missing-glyph box in both.
TEST_F(ShearViewWindow, TheLabelsFirstLettersAreDrawnSoTheSlidersCanBeToldApart)
{
    // Label1 at (10, 16), Label2 at (10, 42), 12 pixels high; the letter within 8 pixels.
    constexpr int kLeft = 10, kTops[] = {16, 42}, kHeight = 12, kLetterWidth = 8;
    ClientPixels pixels(FWindow);
    const std::uint32_t face = pixels.At(5, 5);
    int ink[2] = {0, 0};
    int different = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = kLeft; x < kLeft + kLetterWidth; ++x) {
            std::uint32_t first = pixels.At(x, kTops[0] + y), second = pixels.At(x, kTops[1] + y);
            ink[0] += first != face;
            ink[1] += second != face;
            different += first != second;
        }
    EXPECT_GT(ink[0], 4) << "the X is drawn";
    EXPECT_GT(ink[1], 4) << "the Y is drawn";
    EXPECT_GT(different, 4) << "the X and the Y look alike: missing-glyph boxes";
    if (const char* folder = std::getenv("TEST_OUTPUT_DIR"))
        ClientPixels(FWindow, true).SaveBmp(std::string(folder) + "/labels.bmp");
}

// The executable's resources, read as the system reads them: the manifest, the layout and the
// icon group MAINICON with its five images.
TEST(ShearViewResources, ManifestLayoutAndIconGroup)
{
    std::string path = SHEARVIEW_EXE;
    std::wstring widePath(path.begin(), path.end());
    HMODULE program = LoadLibraryExW(
        (L"Z:" + widePath).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(program, nullptr);
    auto bytesOf = [&](LPCWSTR name, LPCWSTR type) -> std::string {
        HRSRC found = FindResourceW(program, name, type);
        if (!found)
            return {};
        const char* data = static_cast<const char*>(LockResource(LoadResource(program, found)));
        return std::string(data, SizeofResource(program, found));
    };
    std::string manifest = bytesOf(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
    EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    EXPECT_NE(manifest.find("version=\"6.0.0.0\""), std::string::npos);
    EXPECT_NE(manifest.find("level=\"asInvoker\" uiAccess=\"false\""), std::string::npos);
    EXPECT_EQ(bytesOf(L"TFORM1", MAKEINTRESOURCEW(10)).rfind("object Form1: TForm1", 0), 0u);  // RT_RCDATA

    std::string group = bytesOf(L"MAINICON", MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
    ASSERT_GE(group.size(), 6u);
    auto word = [&](std::size_t at) {
        return unsigned(std::uint8_t(group[at])) | unsigned(std::uint8_t(group[at + 1])) << 8;
    };
    ASSERT_EQ(word(4), 5u) << "images in the icon group";
    ASSERT_EQ(group.size(), 6u + 5u * 14u);
    const unsigned sizes[] = {256, 48, 32, 24, 16};
    for (unsigned i = 0; i < 5; ++i) {
        std::size_t entry = 6 + i * 14;
        unsigned side = std::uint8_t(group[entry]) == 0 ? 256 : std::uint8_t(group[entry]);
        EXPECT_EQ(side, sizes[i]);
        EXPECT_EQ(word(entry + 6), 32u) << "bits per pixel of the " << side << " image";
        std::string image = bytesOf(MAKEINTRESOURCEW(word(entry + 12)), MAKEINTRESOURCEW(3));  // RT_ICON
        EXPECT_EQ(image.rfind("\x89PNG", 0) == 0, side == 256) << "only the 256 image is stored as PNG";
    }
    FreeLibrary(program);
}

TEST_F(ShearViewWindow, SlidersAreTrackbarsAsTheFormSetsThemUp)
{
    const RECT expected[] = {{98, 8, 98 + 251, 8 + 26}, {98, 37, 98 + 251, 37 + 26}};
    for (std::size_t i = 0; i < FTrackBars.size(); ++i) {
        SCOPED_TRACE("TrackBar" + std::to_string(i + 1));
        HWND trackBar = FTrackBars[i];
        RECT bounds = BoundsInParent(trackBar);
        EXPECT_EQ(bounds.left, expected[i].left);
        EXPECT_EQ(bounds.top, expected[i].top);
        EXPECT_EQ(bounds.right, expected[i].right);
        EXPECT_EQ(bounds.bottom, expected[i].bottom);
        EXPECT_EQ(SendMessageW(trackBar, TBM_GETRANGEMIN, 0, 0), -300);
        EXPECT_EQ(SendMessageW(trackBar, TBM_GETRANGEMAX, 0, 0), 300);
        EXPECT_EQ(Position(trackBar), 0);
        EXPECT_EQ(SendMessageW(trackBar, TBM_GETLINESIZE, 0, 0), 1);
        EXPECT_EQ(SendMessageW(trackBar, TBM_GETPAGESIZE, 0, 0), 2);
        EXPECT_EQ(SendMessageW(trackBar, TBM_GETTHUMBLENGTH, 0, 0), 20);
        LONG_PTR style = GetWindowLongPtrW(trackBar, GWL_STYLE);
        EXPECT_TRUE(style & TBS_NOTICKS);
        EXPECT_FALSE(style & TBS_ENABLESELRANGE);
        EXPECT_FALSE(style & TBS_VERT);
        EXPECT_TRUE(style & WS_TABSTOP);
    }
    EXPECT_EQ(FocusOf(FWindow), FTrackBars[0]) << "the first slider has the focus";
}

TEST_F(ShearViewWindow, PanelShowsTheFigureAndKeysShearIt)
{
    std::vector<HWND> panels = ChildrenOfClass(FWindow, L"TCustomControl");
    ASSERT_EQ(panels.size(), 1u);
    RECT panel = BoundsInParent(panels[0]);
    EXPECT_EQ(panel.left, 5);
    EXPECT_EQ(panel.top, 70);
    EXPECT_EQ(panel.right - panel.left, 344);
    EXPECT_EQ(panel.bottom - panel.top, 251);

    EXPECT_EQ(WaitForPixel(FWindow, kCentreX + 130, kCentreY + 100, kFigure), kFigure)
        << "rectangle's bottom-right corner at (130, 100)";
    ClientPixels start(FWindow);
    EXPECT_EQ(start.At(20, 320), kWhite) << "panel background";
    EXPECT_EQ(start.At(kCentreX + 3, kCentreY), kFigure) << "top edge from the axes' crossing";
    EXPECT_EQ(start.At(kCentreX + 1, kCentreY + 100), kFigure) << "bottom edge from (0, 100)";
    EXPECT_EQ(start.At(kCentreX, kCentreY - 95), kBlack) << "the dashed vertical axis";
    EXPECT_EQ(start.At(kCentreX + 65, kCentreY + 12), kWhite) << "the ellipse's inside, above the word";
    // The word, in the test prefix's "Arial Black", hatched again inside the ellipse.
    int word = 0;
    for (int y = 40; y <= 60; ++y)
        for (int x = 20; x <= 110; ++x)
            word += start.At(kCentreX + x, kCentreY + y) == kFigure;
    EXPECT_GT(word, 100) << "figure-coloured pixels of the word";

    // Each Right arrow adds 0.01 to the x factor: after 50 the bottom edge starts at (50, 100).
    for (int i = 0; i < 50; ++i)
        PressKey(VK_RIGHT);
    EXPECT_TRUE(WaitUntil([&] { return Position(FTrackBars[0]) == 50; })) << Position(FTrackBars[0]);
    EXPECT_EQ(WaitForPixel(FWindow, kCentreX + 49, kCentreY + 100, kWhite), kWhite);
    ClientPixels sheared(FWindow);
    EXPECT_EQ(sheared.At(kCentreX + 51, kCentreY + 100), kFigure) << "bottom edge now from (50, 100)";
    EXPECT_EQ(sheared.At(kCentreX + 1, kCentreY + 100), kWhite) << "(1, 100) is outside the parallelogram";
    EXPECT_EQ(sheared.At(kCentreX + 3, kCentreY), kFigure) << "the corner at the crossing stays";
    if (const char* folder = std::getenv("TEST_OUTPUT_DIR"))
        ClientPixels(FWindow, true).SaveBmp(std::string(folder) + "/screenshot.bmp");

    // Tab moves to the other slider, whose keys move the other factor; Shift+Tab comes back.
    PressKey(VK_TAB);
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(FWindow) == FTrackBars[1]; }));
    PressKey(VK_NEXT);  // Page Down: one page, 2 positions
    EXPECT_TRUE(WaitUntil([&] { return Position(FTrackBars[1]) == 2; })) << Position(FTrackBars[1]);
    PressKey(VK_TAB, true);
    PressKey(VK_HOME);
    EXPECT_TRUE(WaitUntil([&] { return Position(FTrackBars[0]) == -300; })) << Position(FTrackBars[0]);
}

TEST_F(ShearViewWindow, AScreenReaderReadsTheSlidersFactorsAndThePanelsDescription)
{
    ComApartment apartment;
    AccessibleClient slider(FTrackBars[0]);
    std::vector<HWND> panels = ChildrenOfClass(FWindow, L"TCustomControl");
    ASSERT_EQ(panels.size(), 1u);
    AccessibleClient panel(panels[0]);
    ASSERT_NE(slider.Object(), nullptr);
    ASSERT_NE(panel.Object(), nullptr);

    EXPECT_EQ(slider.Name(), L"X 成分追加倍率") << "the label's text";
    EXPECT_EQ(slider.Value(), L"0");
    EXPECT_EQ(panel.Name(), L"parallelogram drawing area") << "in English, as the test's environment says";
    const std::wstring centre = L"The top left corner stays at the centre, the top right corner lands 130 right, ";
    EXPECT_EQ(panel.Description(),
        L"x becomes x plus 0.00 times y, and y becomes y plus 0.00 times x. " + centre
            + L"the bottom right corner 130 right and 100 down, and the bottom left corner 100 down. "
              L"The word KAVRIN is drawn.");

    // A value set by the screen reader moves the slider and shears the figure.
    EXPECT_EQ(slider.SetValue(L"0.75"), S_OK);
    EXPECT_EQ(Position(FTrackBars[0]), 75);
    // The descriptions follow once the change settles: the panel's in full, the slider's in a
    // few words.
    const std::wstring sheared = L"x becomes x plus 0.75 times y, and y becomes y plus 0.00 times x. " + centre
        + L"the bottom right corner 205 right and 100 down, and the bottom left corner 75 right and 100 down. "
          L"The word KAVRIN is drawn.";
    EXPECT_TRUE(WaitUntil([&] { return panel.Description() == sheared; })) << panel.Description();
    EXPECT_EQ(slider.Description(), L"Sheared 0.75 across, 0.00 down. Leans right. Word drawn.");
    EXPECT_EQ(WaitForPixel(FWindow, kCentreX + 76, kCentreY + 100, kFigure), kFigure) << "bottom edge from (75, 100)";

    PressKey(VK_RIGHT);
    EXPECT_TRUE(WaitUntil([&] { return slider.Value() == L"0.76"; })) << slider.Value();

    // Ten quick steps: no description announced at any of them, at most one value each; half
    // a second after the last, the slider's and the panel's descriptions once.
    Announcements announcements(FProgram.ProcessId());
    ASSERT_TRUE(announcements.Listening());
    for (int i = 0; i < 10; ++i)
        PressKey(VK_RIGHT);
    EXPECT_TRUE(WaitUntil([&] { return Position(FTrackBars[0]) == 86; })) << Position(FTrackBars[0]);
    announcements.Listen(200);
    EXPECT_EQ(announcements.Count(EVENT_OBJECT_DESCRIPTIONCHANGE, FTrackBars[0]), 0) << "none per step";
    // The value's announcements are the system trackbar's own (Wine's trackbar sends none).
    EXPECT_LE(announcements.Count(EVENT_OBJECT_VALUECHANGE, FTrackBars[0]), 10);
    announcements.Listen(1000);
    EXPECT_EQ(announcements.Count(EVENT_OBJECT_DESCRIPTIONCHANGE, FTrackBars[0]), 1);
    EXPECT_EQ(announcements.Count(EVENT_OBJECT_DESCRIPTIONCHANGE, panels[0]), 1);
    EXPECT_EQ(slider.Description(), L"Sheared 0.86 across, 0.00 down. Leans right. Word drawn.");
}

TEST_F(ShearViewWindow, AHeldKeyTellsThePictureOnlyOnceItComesUp)
{
    ComApartment apartment;
    AccessibleClient slider(FTrackBars[0]);
    ASSERT_NE(slider.Object(), nullptr);
    const std::wstring unsheared = slider.Description();
    Announcements announcements(FProgram.ProcessId());
    ASSERT_TRUE(announcements.Listening());
    // The key goes down and, as the system repeats it while it is held, down again, each time
    // after longer than the half second the descriptions wait for (the keyboard's repeat delay
    // is longer still).
    for (int press = 1; press <= 3; ++press) {
        SendKey(VK_RIGHT, false);
        EXPECT_TRUE(WaitUntil([&] { return Position(FTrackBars[0]) == press; })) << Position(FTrackBars[0]);
        announcements.Listen(800);
    }
    EXPECT_EQ(announcements.Count(EVENT_OBJECT_DESCRIPTIONCHANGE, FTrackBars[0]), 0) << "not while the key is down";
    EXPECT_EQ(slider.Description(), unsheared);
    SendKey(VK_RIGHT, true);
    announcements.Listen(300);
    EXPECT_EQ(announcements.Count(EVENT_OBJECT_DESCRIPTIONCHANGE, FTrackBars[0]), 1) << "once, as it comes up";
    EXPECT_EQ(slider.Description(), L"Sheared 0.03 across, 0.00 down. Leans right. Word drawn.");
}

TEST_F(ShearViewWindow, AClickBesideTheThumbMovesOnePage)
{
    // The thumb stands in the middle of the 251 pixels at position 0; the click lands at three
    // quarters, halfway up.
    HWND trackBar = FTrackBars[1];
    ClickAt(trackBar, {188, 13});
    EXPECT_TRUE(WaitUntil([&] { return Position(trackBar) == 2; })) << Position(trackBar);
    EXPECT_EQ(FocusOf(FWindow), trackBar) << "the slider clicked takes the focus";
}

TEST_F(ShearViewWindow, ResizeMovesThePanelAndCloseBoxEndsTheProgram)
{
    // A client area of 500 x 400: the panel 490 x 325 at (5, 70), the figure's corner at its
    // new centre (5 + 245, 70 + 162).
    RECT frame {0, 0, 500, 400};
    AdjustWindowRectEx(
        &frame, DWORD(GetWindowLongPtrW(FWindow, GWL_STYLE)), FALSE, DWORD(GetWindowLongPtrW(FWindow, GWL_EXSTYLE)));
    SetWindowPos(FWindow, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER);
    RECT client;
    GetClientRect(FWindow, &client);
    EXPECT_EQ(client.right, 500);
    EXPECT_EQ(client.bottom, 400);
    HWND panel = ChildrenOfClass(FWindow, L"TCustomControl").at(0);
    RECT bounds = BoundsInParent(panel);
    EXPECT_EQ(bounds.left, 5);
    EXPECT_EQ(bounds.top, 70);
    EXPECT_EQ(bounds.right - bounds.left, 490);
    EXPECT_EQ(bounds.bottom - bounds.top, 325);
    EXPECT_EQ(WaitForPixel(FWindow, 250 + 2, 232, kFigure), kFigure) << "the corner at the panel's new centre";
    EXPECT_EQ(ClientPixels(FWindow).At(kCentreX + 3, kCentreY), kWhite) << "the old corner is plain white";
    // The sliders keep their place and size.
    RECT slider = BoundsInParent(FTrackBars[0]);
    EXPECT_EQ(slider.right - slider.left, 251);

    // The close box sends the window SC_CLOSE.
    PostMessageW(FWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(FProgram.WaitForExit(), 0);
}

}  // namespace
