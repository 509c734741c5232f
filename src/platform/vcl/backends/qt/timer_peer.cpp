#include "timer_peer.h"

namespace vcl::qt {

LoopTimer::LoopTimer(std::function<void()> elapsed) : FElapsed(std::move(elapsed))
{
    FTimer.setSingleShot(true);
    // The timer is the connection's context: the connection ends with it.
    QObject::connect(&FTimer, &QTimer::timeout, &FTimer, [this] { FElapsed(); });
}

}  // namespace vcl::qt
