#pragma once

// A one-shot timer of the message loop: a thread timer of the system (SetTimer without a
// window), whose WM_TIMER the loop dispatches to its timer procedure.

#include <functional>

#include "gdi.h"
#include "seam/timer_peer.h"

namespace vcl::win32 {

class LoopTimer final : public TimerPeer {
public:
    explicit LoopTimer(std::function<void()> elapsed);
    ~LoopTimer() override;
    LoopTimer(const LoopTimer&) = delete;
    LoopTimer& operator=(const LoopTimer&) = delete;

    void Start(int milliseconds) override;
    void Stop() override;

private:
    static void CALLBACK Elapsed(HWND, UINT, UINT_PTR id, DWORD);

    std::function<void()> FElapsed;
    UINT_PTR FId = 0;  // the system's timer while it waits; 0 otherwise
};

}  // namespace vcl::win32
