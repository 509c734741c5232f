#pragma once

// Random flattened paths for the tests that hold the scan converter and the painters fed by it
// to plain rules: figures of one kind of coordinate each (uniform, whole, quarter-pixel, a hair
// from a pixel centre, far away, very far away), now and then a tall sheared sliver.

#include "geometry/flattened_path.h"

#include <cstdint>
#include <random>

namespace gdiplus_test {

gdiplus_engine::FlatPath RandomPath(std::mt19937& random, std::int32_t width, std::int32_t height);

}  // namespace gdiplus_test
