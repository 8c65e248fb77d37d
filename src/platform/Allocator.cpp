#include "platform/Allocator.h"

#include <malloc.h>

namespace platform {

void configureAllocator() {
#ifdef M_MMAP_THRESHOLD
    // Up to 64 MiB comes from the heap (a 2:3 capture is 10 MB, an atlas page 16 MB), and up to
    // 256 MiB of freed memory stays with the process rather than going back to the system.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

void trimAllocator() {
#if defined(M_TRIM_THRESHOLD) && !defined(__EMSCRIPTEN__)  // the browser's heap never shrinks
    malloc_trim(0);
#endif
}

}  // namespace platform
