#include "widget_test_support.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "application.h"
#include "backends/win32/control_peer.h"
#include "running_program.h"

namespace vcl::test {

void ShowAndExpose(TForm& form)
{
    form.Show();
    Settle();
}

void Settle()
{
    for (int round = 0; round < 3; ++round)
        Application->ProcessMessages();
}

void PressKey(const TControl& control, Key key)
{
    static constexpr WPARAM kVirtualKeys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_HOME, VK_END};
    auto* peer = vcl::win32::Win32PeerOf(control.Peer());
    if (!peer)
        return;
    // Posted, as the system's input queue delivers them: the control handles them in the loop.
    PostMessageW(peer->Window(), WM_KEYDOWN, kVirtualKeys[int(key)], 1);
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
    while (LONG(end - GetTickCount()) > 0) {
        Application->ProcessMessages();
        Sleep(10);
    }
    Settle();
}

void SaveForInspection(const GdiPixelBuffer& pixels, const char* name)
{
    const char* directory = std::getenv("TEST_OUTPUT_DIR");
    if (!directory || !*directory || !pixels.bits)
        return;
    shear::test::WriteBmp(std::string(directory) + "/" + name + ".bmp", pixels.width, pixels.height,
        [&](int x, int y) { return reinterpret_cast<const std::uint32_t*>(pixels.bits + y * pixels.stride)[x]; });
}

}  // namespace vcl::test
