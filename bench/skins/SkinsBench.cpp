// Loading a skin runs once per skin change; these keep the package reading and the layout pass cheap
// next to decoding the pictures.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "skins/SkinColours.h"
#include "skins/SkinDescription.h"
#include "skins/SkinLayout.h"
#include "skins/VfsPAK.h"

namespace {

using namespace bp::skins;

// A package copy of our own: the reader opens for writing and locks.
std::string PackageCopy() {
    // The lambda initialises a static, so the file is copied on the first call only and later
    // calls return the same path. Both benchmarks therefore work on one copy.
    static const std::string copy = [] {
        // The name is fixed, so a copy from an earlier run may still be there; overwrite_existing
        // replaces it where copy_file would otherwise fail.
        const auto target = std::filesystem::temp_directory_path() / "bp-skins-bench-Night.skv";
        std::filesystem::copy_file(std::filesystem::path(BALLPUSH_SOURCE_DIR) / "data/Skins/Night.skv",
                                   target, std::filesystem::copy_options::overwrite_existing);
        return target.string();
    }();
    return copy;
}

// Takes the results of the layout and colour passes and drops them, so the time measured is that
// of working the values out and not of changing a window. It holds no state, so one object can
// serve all iterations.
class NullTarget : public LayoutTarget {
  public:
    void SetProperty(std::string_view, LayoutProperty, int value) override {
        benchmark::DoNotOptimize(value);
    }
    int FaceLeft() const override { return 112; }
    int FaceTop() const override { return 98; }
    void SetBoardArea(int, int) override {}
    void SetFontColour(std::string_view, bp::ui::Color) override {}
    void SetColour(std::string_view, bp::ui::Color) override {}
    void SetButtonFace(std::string_view, bp::ui::Color) override {}
    void SetLineColour(std::string_view, bp::ui::Color) override {}
};

void BM_OpenAndExtractEveryMember(benchmark::State& state) {
    const std::string path = PackageCopy();
    for (auto _ : state) {
        // Built anew in each iteration, so that opening and closing the package are part of the
        // time.
        TVfsPAK pak;
        if (!pak.Open(path) || pak.EntryCount() == 0) {
            state.SkipWithError("the package did not open");
            return;
        }
        // The sum is there for the check below: a run in which all members came out empty is
        // reported as an error instead of as a very fast result.
        std::size_t bytes = 0;
        for (std::int32_t i = 0; i < pak.EntryCount(); ++i) {
            const auto member = pak.ExtractAt(i);
            bytes += member.size();
            benchmark::DoNotOptimize(member.data());
        }
        if (bytes == 0) {
            state.SkipWithError("no member held anything");
            return;
        }
    }
}
BENCHMARK(BM_OpenAndExtractEveryMember);

void BM_ParseAndApplyDescription(benchmark::State& state) {
    // Opening the package and extracting the text stay outside the loop; only parsing and the two
    // apply passes are timed.
    TVfsPAK pak;
    pak.Open(PackageCopy());
    const auto info = pak.Extract("Info.txt").value();
    const std::string text(info.begin(), info.end());
    NullTarget target;
    for (auto _ : state) {
        const SkinDescription description = SkinDescription::Parse(text);
        ApplySkinLayout(description, target);
        ApplySkinColours(description, target);
    }
}
BENCHMARK(BM_ParseAndApplyDescription);

}  // namespace

BENCHMARK_MAIN();
