#pragma once

#include "control_peer.h"

namespace vcl::null {

// The window of a windowed control that only holds others: its record and nothing more.
class ContainerPeer final : public RecordingWinPeer<WinControlPeer> {
public:
    using RecordingWinPeer<WinControlPeer>::RecordingWinPeer;
};

}  // namespace vcl::null
