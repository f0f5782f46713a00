// Bringing fresh memory in before it is written whole. A page of memory costs a page fault the first
// time it is written; on a virtual machine every fault is a trip through the hypervisor, and a
// window-sized bitmap has hundreds of pages. Asking the kernel for all of them in one call costs a
// fraction of that, which shows most in the time to the first frame.
#pragma once

#include <cstddef>

namespace bp::ui {

// Makes the whole pages inside [begin, begin + bytes) present and writable. Contents are unchanged. Where
// the kernel does not know the request (before Linux 5.14) nothing happens, and the pages come in one
// fault at a time as before.
void PrefaultForWriting(void* begin, std::size_t bytes);

}  // namespace bp::ui
