#pragma once

// A one-shot timer of the event loop: a single-shot QTimer.

#include <QTimer>

#include <functional>

#include "seam/timer_peer.h"

namespace vcl::qt {

class LoopTimer final : public TimerPeer {
public:
    explicit LoopTimer(std::function<void()> elapsed);

    void Start(int milliseconds) override { FTimer.start(milliseconds); }
    void Stop() override { FTimer.stop(); }

private:
    QTimer FTimer;
    std::function<void()> FElapsed;
};

}  // namespace vcl::qt
