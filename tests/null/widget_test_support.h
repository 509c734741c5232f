#pragma once

// The null backend's test helpers (tests/vcl/widget_test_helpers.h; pixels are saved as
// name.png), and the records the backend keeps of each window.

#include "../vcl/widget_test_helpers.h"
#include "backends/null/peer_record.h"

namespace vcl::test {

// What the control's window was told; throws std::runtime_error when it has none.
const vcl::null::PeerRecord& RecordOf(const TControl& control);

}  // namespace vcl::test
