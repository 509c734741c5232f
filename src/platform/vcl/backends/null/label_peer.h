#pragma once

#include "control_peer.h"

namespace vcl::null {

// A label's window: its caption in the record. Like the Qt backend's, it is an object of the
// accessibility it records.
class LabelPeer final : public RecordingPeer<ControlPeer> {
public:
    using RecordingPeer<ControlPeer>::RecordingPeer;
};

}  // namespace vcl::null
