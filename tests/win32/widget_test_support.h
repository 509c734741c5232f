#pragma once

// The Windows backend's test helpers (tests/vcl/widget_test_helpers.h); pixels are saved as
// name.bmp.

#include "../vcl/widget_test_helpers.h"
