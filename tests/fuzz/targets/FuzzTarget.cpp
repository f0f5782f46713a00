// The libFuzzer target of one input format, chosen when it is built (BP_FUZZ_FORMAT, an index into
// bp::fuzz::kFormats).
#include <cstddef>
#include <cstdint>

#include "fuzz/entries/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bp::fuzz::RunOne(bp::fuzz::kFormats[BP_FUZZ_FORMAT].format, {data, size});
    return 0;
}
