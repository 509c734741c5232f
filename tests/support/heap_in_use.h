#pragma once

// How many bytes the process holds on its heap right now: what the allocator has handed out
// and not yet taken back (under AddressSanitizer, what its allocator has handed out).

#include <cstddef>

namespace shear::test {

std::size_t HeapInUse();

}  // namespace shear::test
