// Every kept fuzz input (seeds and minimized findings under tests/fuzz/corpus/<format>/) goes through the
// same entry point as under the fuzzer, so a mended finding stays mended. A crash or a broken invariant
// ends the test program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <vector>

#include "fuzz/entries/FuzzEntries.h"

namespace bp::fuzz {

// The format's name in test output instead of the object's bytes.
void PrintTo(const FormatName& format, std::ostream* os) {
    *os << format.name;
}

namespace {

namespace fs = std::filesystem;

class CorpusReplay : public ::testing::TestWithParam<FormatName> {};

TEST_P(CorpusReplay, EveryKeptInputIsReadWithoutFault) {
    const fs::path folder =
        fs::path(BALLPUSH_SOURCE_DIR) / "tests/fuzz/corpus" / std::string(GetParam().name);
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << "no seed for " << GetParam().name;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        RunOne(GetParam().format, bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, CorpusReplay, ::testing::ValuesIn(kFormats),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace bp::fuzz
