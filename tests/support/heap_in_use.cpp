#include "heap_in_use.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count; GCC installs no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace shear::test {

std::size_t HeapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator replaces glibc's, whose statistics then stay empty.
    return __sanitizer_get_current_allocated_bytes();
#else
    // Small blocks from the arenas plus the large ones glibc maps on their own.
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

}  // namespace shear::test
