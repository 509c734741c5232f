#pragma once

#include "control_peer.h"

namespace vcl::qt {

// The window of a windowed control that only holds others: a plain QWidget.
class ContainerPeer final : public WinWidgetPeer<WinControlPeer> {
public:
    explicit ContainerPeer(PeerEvents& events)
        : WinWidgetPeer<WinControlPeer>(events, new WithAccessibleFacts<QWidget>, Qt::StrongFocus, Qt::NoFocus)
    {
    }
};

}  // namespace vcl::qt
