#pragma once

// A one-shot timer of the null window system, where no time passes unless a test says so: it
// records that it waits, and its callback runs when a test lets the time of every waiting
// timer come (ElapseTimers), as a platform's event loop would once the wait is over.

#include <functional>

#include "seam/timer_peer.h"

namespace vcl::null {

class LoopTimer final : public TimerPeer {
public:
    explicit LoopTimer(std::function<void()> elapsed);
    ~LoopTimer() override;
    LoopTimer(const LoopTimer&) = delete;
    LoopTimer& operator=(const LoopTimer&) = delete;

    void Start(int milliseconds) override;
    void Stop() override;

    bool Waiting() const { return FWaiting; }
    // The wait the last Start asked for.
    int Milliseconds() const { return FMilliseconds; }
    // Runs the callback if the timer waits.
    void Elapse();

private:
    std::function<void()> FElapsed;
    bool FWaiting = false;
    int FMilliseconds = 0;
};

// The time of every timer waiting now comes: each runs its callback once.
void ElapseTimers();

}  // namespace vcl::null
