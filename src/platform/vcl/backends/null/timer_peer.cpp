#include "timer_peer.h"

#include <algorithm>
#include <vector>

namespace vcl::null {
namespace {

std::vector<LoopTimer*> TheTimers;

}  // namespace

LoopTimer::LoopTimer(std::function<void()> elapsed) : FElapsed(std::move(elapsed)) { TheTimers.push_back(this); }

LoopTimer::~LoopTimer() { std::erase(TheTimers, this); }

void LoopTimer::Start(int milliseconds)
{
    FWaiting = true;
    FMilliseconds = milliseconds;
}

void LoopTimer::Stop() { FWaiting = false; }

void LoopTimer::Elapse()
{
    if (!FWaiting)
        return;
    FWaiting = false;
    FElapsed();
}

void ElapseTimers()
{
    // A callback may start, stop, make or destroy timers: the ones waiting now are taken first,
    // and each is looked for again before it runs.
    std::vector<LoopTimer*> waiting;
    for (LoopTimer* timer : TheTimers)
        if (timer->Waiting())
            waiting.push_back(timer);
    for (LoopTimer* timer : waiting)
        if (std::find(TheTimers.begin(), TheTimers.end(), timer) != TheTimers.end())
            timer->Elapse();
}

}  // namespace vcl::null
