#include "timer_peer.h"

#include <map>

namespace vcl::win32 {
namespace {

// The system names a thread timer by the identifier it hands out, and tells its procedure only
// that, so the waiting timers are found by it.
std::map<UINT_PTR, LoopTimer*> WaitingTimers;

}  // namespace

LoopTimer::LoopTimer(std::function<void()> elapsed) : FElapsed(std::move(elapsed)) { }

LoopTimer::~LoopTimer() { Stop(); }

void LoopTimer::Start(int milliseconds)
{
    // Given the identifier of a timer that waits, the system starts that one's wait again.
    UINT_PTR id = SetTimer(nullptr, FId, UINT(milliseconds), &LoopTimer::Elapsed);
    if (id != FId)
        Stop();
    FId = id;
    if (FId)
        WaitingTimers[FId] = this;
}

void LoopTimer::Stop()
{
    if (!FId)
        return;
    KillTimer(nullptr, FId);
    WaitingTimers.erase(FId);
    FId = 0;
}

void CALLBACK LoopTimer::Elapsed(HWND, UINT, UINT_PTR id, DWORD)
{
    auto waiting = WaitingTimers.find(id);
    if (waiting == WaitingTimers.end()) {
        KillTimer(nullptr, id);
        return;
    }
    LoopTimer* timer = waiting->second;
    timer->Stop();  // once
    timer->FElapsed();
}

}  // namespace vcl::win32
