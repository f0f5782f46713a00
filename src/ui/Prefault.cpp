// Prefaulting through madvise(MADV_POPULATE_WRITE).
#include "ui/Prefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace bp::ui {

void PrefaultForWriting(void* begin, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    static const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(begin);
    // Only whole pages: the partial ones at either end may hold someone else's data, and come in with
    // a single fault each anyway.
    const std::uintptr_t first = (start + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t last = (start + bytes) / pageSize * pageSize;
    if (last > first) {
        // A failure only means the pages come in one at a time.
        (void)madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
    }
#else
    (void)begin;
    (void)bytes;
#endif
}

}  // namespace bp::ui
