/*
 * Drives controls through their real Win32 windows and reads back what those windows show, so
 * tests compare the system's state with what the toolkit was told. A control leads to its peer and
 * the peer to its window handle, which takes the messages and the queries. Helpers that act on a
 * window run the message loop through Settle before they return. The readers don't pump messages,
 * so a test that changes something another way should settle before reading. The throwing readers
 * raise std::runtime_error where there is nothing to read, while the input helpers do nothing
 * without a peer.
 */
#include "widget_test_support.h"

#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <iterator>
#include <stdexcept>
#include <string>

#include <commctrl.h>

#include "accessible_client.h"
#include "application.h"
#include "backends/win32/control_peer.h"
#include "backends/win32/label_peer.h"
#include "label.h"
#include "running_program.h"
#include "track_bar.h"

namespace vcl::test {
namespace {

HWND WindowOf(const TControl& control)
{
    auto* peer = vcl::win32::Win32PeerOf(control.Peer());
    if (!peer)
        throw std::runtime_error("the control has no window");
    return peer->Window();
}

UnicodeString FromWide(const wchar_t* text, std::size_t length)
{
    // On Windows wchar_t is a 16-bit UTF-16 unit like char16_t, so the text is reinterpreted
    // without conversion.
    return UnicodeString(reinterpret_cast<const char16_t*>(text), length);
}

// A text the accessible object gives, empty where it gives none.
template<class Getter>
UnicodeString ReadText(Getter get)
{
    BSTR text = nullptr;
    UnicodeString read;
    // S_FALSE also means no text, so only S_OK counts. The string is freed below in either case,
    // as SysFreeString accepts null.
    if (get(&text) == S_OK && text)
        read = FromWide(text, SysStringLen(text));
    SysFreeString(text);
    return read;
}

}  // namespace

void ShowAndExpose(TForm& form)
{
    form.Show();
    Settle();
}

void Settle()
{
    // Handling one message can post another, so later rounds pick up what earlier ones caused.
    for (int round = 0; round < 3; ++round)
        Application->ProcessMessages();
}

void PressKey(const TControl& control, Key key)
{
    // Indexed by the value of Key, so the order here must match its enumerators.
    static constexpr WPARAM kVirtualKeys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_HOME, VK_END};
    auto* peer = vcl::win32::Win32PeerOf(control.Peer());
    if (!peer)
        return;
    // Posted, as the system's input queue delivers them: the control handles them in the loop.
    PostMessageW(peer->Window(), WM_KEYDOWN, kVirtualKeys[int(key)], 1);
    // Repeat count 1 with bits 30 and 31 set: the key was down before and is now being released.
    PostMessageW(peer->Window(), WM_KEYUP, kVirtualKeys[int(key)], LPARAM(0xC0000001u));
    Settle();
}

void ResizeByUser(TForm& form, int clientWidth, int clientHeight)
{
    auto* peer = vcl::win32::Win32PeerOf(form.Peer());
    if (!peer)
        return;
    // The frame the system draws stays as it is around the new client area.
    RECT frame;
    RECT client;
    GetWindowRect(peer->Window(), &frame);
    GetClientRect(peer->Window(), &client);
    // A client rectangle starts at 0, 0, so its right edge is its width. A 216 wide window with a
    // 200 wide client has 16 of frame; asking for 300 gives 316.
    int width = clientWidth + int(frame.right - frame.left) - int(client.right);
    int height = clientHeight + int(frame.bottom - frame.top) - int(client.bottom);
    SetWindowPos(peer->Window(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Settle();
}

bool RequestClose(TForm& form)
{
    auto* peer = vcl::win32::Win32PeerOf(form.Peer());
    if (!peer)
        return false;
    SendMessageW(peer->Window(), WM_CLOSE, 0, 0);
    Settle();
    return !IsWindowVisible(peer->Window());
}

// Real time passes here: the settling time and a little more.
void SettleDescriptions()
{
    const DWORD end = GetTickCount() + DWORD(TControl::kAccessibleSettleMilliseconds + 100);
    // The signed difference survives the tick counter's wrap: with end at 50 and the counter at
    // 0xFFFFFFF0, 66 ms remain.
    while (LONG(end - GetTickCount()) > 0) {
        Application->ProcessMessages();
        Sleep(10);
    }
    Settle();
}

ShownWindow ShownWindowOf(const TWinControl& control)
{
    HWND window = WindowOf(control);
    ShownWindow shown;
    RECT place;
    if (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) {
        GetWindowRect(window, &place);
        // Converts the rectangle's two corners from screen to parent client coordinates. A
        // top-level window reports its client area instead, starting at 0, 0.
        MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    } else {
        GetClientRect(window, &place);
    }
    shown.bounds = {int(place.left), int(place.top), int(place.right), int(place.bottom)};
    // False also when the window itself is shown but an ancestor is hidden.
    shown.visible = IsWindowVisible(window);
    // Captions longer than 255 characters are cut to fit.
    wchar_t text[256] {};
    int length = GetWindowTextW(window, text, int(std::size(text)));
    shown.caption = FromWide(text, std::size_t(length));
    return shown;
}

// A label has no window: its parent's window draws its caption in its font.
ShownLabel ShownLabelOf(const TLabel& label)
{
    auto* peer = dynamic_cast<const vcl::win32::LabelPeer*>(label.Peer());
    if (!peer)
        throw std::runtime_error("the label has no peer");
    LOGFONTW font {};
    GetObjectW(peer->Font(), sizeof font, &font);
    return {peer->Caption(), FromWide(font.lfFaceName, wcsnlen(font.lfFaceName, LF_FACESIZE)), int(font.lfHeight)};
}

ShownTrackBar ShownTrackBarOf(const TTrackBar& track)
{
    HWND window = WindowOf(track);
    auto ask = [window](UINT message) { return int(SendMessageW(window, message, 0, 0)); };
    ShownTrackBar shown;
    shown.min = ask(TBM_GETRANGEMIN);
    shown.max = ask(TBM_GETRANGEMAX);
    shown.position = ask(TBM_GETPOS);
    shown.lineSize = ask(TBM_GETLINESIZE);
    shown.pageSize = ask(TBM_GETPAGESIZE);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    shown.orientation = style & TBS_VERT ? trVertical : trHorizontal;
    // The system's trackbar always has Min at the left or the top.
    shown.minFirst = true;
    // Its tick marks: one at each end, and those between them, which TBM_GETPTICS lists.
    const int ticks = ask(TBM_GETNUMTICS);
    if (!(style & TBS_NOTICKS) && ticks >= 2) {
        shown.tickSides = style & TBS_BOTH ? tmBoth : style & TBS_TOP ? tmTopLeft : tmBottomRight;
        const auto* between = reinterpret_cast<const DWORD*>(SendMessageW(window, TBM_GETPTICS, 0, 0));
        // The listed ticks exclude both ends, so the first one minus Min is the interval: range 0
        // to 10 with ticks at 0, 5 and 10 gives 5. With the end ticks alone, the interval is the
        // whole range, 10.
        shown.tickInterval = ticks > 2 && between ? int(between[0]) - shown.min : shown.max - shown.min;
    }
    return shown;
}

AccessibleReading ReadAccessible(const TControl& control)
{
    // Declared before the client so that it is destroyed after it.
    shear::test::ComApartment apartment;
    shear::test::AccessibleClient client(WindowOf(control));
    IAccessible* object = client.Object();
    if (!object)
        throw std::runtime_error("the control's window has no accessible object");
    return {ReadText([&](BSTR* text) { return object->get_accName(shear::test::Self(), text); }),
        ReadText([&](BSTR* text) { return object->get_accDescription(shear::test::Self(), text); })};
}

void SaveForInspection(const GdiPixelBuffer& pixels, const char* name)
{
    const char* directory = std::getenv("TEST_OUTPUT_DIR");
    if (!directory || !*directory || !pixels.bits)
        return;
    // The stride counts bytes, so the row offset is added before the cast to 32-bit pixels.
    shear::test::WriteBmp(std::string(directory) + "/" + name + ".bmp", pixels.width, pixels.height,
        [&](int x, int y) { return reinterpret_cast<const std::uint32_t*>(pixels.bits + y * pixels.stride)[x]; });
}

}  // namespace vcl::test
