// What loading a skin costs: LoadSkin for each built-in skin and each shipped package, beside decoding the
// same JPEG pictures alone. Loading should cost little more than the decoding it cannot avoid.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/HeadlessBackend.h"
#include "shell/BuiltinSkins.h"
#include "shell/TFGlowny.h"
#include "skins/SkinDescription.h"
#include "skins/VfsPAK.h"
#include "ui/Application.h"
#include "ui/Jpeg.h"
#include "ui/Resources.h"

namespace {

using namespace bp;

// Times whole skin loads against plain JPEG decoding of the same skins' pictures, as pairs named
// LoadSkin/Air and DecodeOnly/Air. The main function registers the pairs at run time, since each
// decode benchmark needs its pictures gathered first; that gathering stays outside the timing. The
// load benchmarks share one started window, which reads its skins from one temporary program
// folder. Both are function-local statics made on first use, and the folder, finished before the
// window that asks for its path, is removed only after that window is destroyed.
const char* const kPackages[] = {"Night", "Meadow"};

// A program folder holding the shipped packages, removed at the end of the run.
class ProgramFolder {
  public:
    ProgramFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ballpush-skinbench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
            std::filesystem::create_directories(path_ / "Skins");
            std::filesystem::create_directories(path_ / "Levels");
            for (const char* name : kPackages) {
                // Each name in kPackages needs a file of that name in the source tree, so "Night"
                // is copied from data/Skins/Night.skv.
                const std::string file = std::string(name) + ".skv";
                std::filesystem::copy_file(
                    std::filesystem::path(BALLPUSH_SOURCE_DIR) / "data" / "Skins" / file,
                    path_ / "Skins" / file);
            }
        }
    }
    ~ProgramFolder() {
        // With an error code the removal reports a failure here instead of throwing, and an
        // exception leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;
    // The path is set only when mkdtemp succeeds, so an empty path means there is no folder.
    bool Ready() const { return !path_.empty(); }
    std::string Path() const { return path_.string() + "/"; }

  private:
    std::filesystem::path path_;
};

ProgramFolder& Folder() {
    static ProgramFolder folder;
    return folder;
}

// The window after start-up, with the skin list built; one for the whole run.
struct StartedWindow {
    StartedWindow()
        : app(std::make_unique<platform::headless::HeadlessBackend>()), window(app, Folder().Path(), sound) {
        window.Form().Show();
        // Handles the events that showing the window raised, so they are not left over for a timed
        // loop.
        app.ProcessMessages();
    }
    // The declaration order matters: window is constructed from app and sound, so both must come
    // before it, and it is destroyed before them.
    ui::Application app;
    shell::SilentSound sound;
    shell::TFGlowny window;
};

StartedWindow& Window() {
    static StartedWindow started;
    return started;
}

// The list position of a skin by name: built-in skins first, then the packages in folder order.
std::int32_t SkinNumber(const std::string& name) {
    const auto& skins = Window().window.Skins().Skins();
    for (std::size_t i = 0; i < skins.size(); ++i) {
        if (skins[i].name == name) {
            // Positions count from 1, so the first skin gives 1 and the 0 returned below can only
            // mean that the name is not in the list.
            return static_cast<std::int32_t>(i) + 1;
        }
    }
    return 0;
}

void BM_LoadSkin(benchmark::State& state, const std::string& name) {
    if (!Folder().Ready()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    // The first call builds the window, start-up included, so it has to happen before the loop
    // starts the clock.
    auto& started = Window();
    const std::int32_t number = SkinNumber(name);
    started.window.Game().settings.SkinIndex = number;
    for (auto _ : state) {
        started.window.Skins().LoadSkin();
    }
    // LoadSkin takes no argument and works from SkinIndex; an index that changed during the loop
    // means another skin was timed, so the result is reported as an error.
    if (started.window.Game().settings.SkinIndex != number) {
        state.SkipWithError("the skin fell back to Air");
    }
}

// The JPEG data a skin's LoadSkin decodes, in memory.
std::vector<std::vector<std::uint8_t>> BuiltinPictures(skins::BuiltinSkin skin) {
    const shell::BuiltinSkinData& data = shell::BuiltinSkin(skin);
    std::vector<std::string_view> names = {data.outerBackground, data.face, data.settings, data.status,
                                           data.buttons,         data.menu, data.newPlayer};
    names.insert(names.end(), data.tileSheets.begin(), data.tileSheets.end());
    std::vector<std::vector<std::uint8_t>> pictures;
    for (const std::string_view name : names) {
        const auto bytes = ui::FindResource(name);
        // A name without a resource is skipped, so the decode figure covers just the pictures
        // found.
        if (bytes) {
            pictures.emplace_back(bytes->begin(), bytes->end());
        }
    }
    return pictures;
}

// Opens a copy of the package placed beside the Skins folder, then collects pictures in two steps:
// Info.txt maps a key to a member name, and that member's bytes are extracted. Keys or members
// that are absent are skipped. If the package does not open, the list is empty and the decode
// benchmark has nothing to do.
std::vector<std::vector<std::uint8_t>> PackagePictures(const std::string& name) {
    const std::string copy = Folder().Path() + name + ".copy";
    std::filesystem::copy_file(Folder().Path() + "Skins/" + name + ".skv", copy,
                               std::filesystem::copy_options::overwrite_existing);
    skins::TVfsPAK pak;
    std::vector<std::vector<std::uint8_t>> pictures;
    if (!pak.Open(copy)) {
        return pictures;
    }
    const auto info = pak.Extract("Info.txt");
    const auto description = skins::SkinDescription::Parse(std::string(info->begin(), info->end()));
    for (const char* key : {"TloBig", "Adres", "TloUstawienia", "TloStatystyka", "TloStatus", "TloPrzyciski",
                            "TloMenu", "TloKontynuacja", "TloNewGracz", "P24", "P21", "P18", "P15"}) {
        if (const auto member = description.Find(key)) {
            if (auto bytes = pak.Extract(*member)) {
                pictures.push_back(std::move(*bytes));
            }
        }
    }
    return pictures;
}

// One iteration decodes the whole set of pictures, which makes its time comparable with one
// LoadSkin call. The benchmark library keeps its own copy of the registered arguments, so the
// reference stays valid after RegisterAll returns.
void BM_DecodeOnly(benchmark::State& state, const std::vector<std::vector<std::uint8_t>>& pictures) {
    for (auto _ : state) {
        for (const auto& picture : pictures) {
            benchmark::DoNotOptimize(ui::DecodeJpeg(picture));
        }
    }
}

void RegisterAll() {
    const std::pair<const char*, skins::BuiltinSkin> builtins[] = {{"Air", skins::BuiltinSkin::Air},
                                                                   {"Floor", skins::BuiltinSkin::Floor},
                                                                   {"Snake", skins::BuiltinSkin::Snake}};
    for (const auto& [name, skin] : builtins) {
        const std::string label(name);
        benchmark::RegisterBenchmark(("LoadSkin/" + label).c_str(), BM_LoadSkin, label)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("DecodeOnly/" + label).c_str(), BM_DecodeOnly, BuiltinPictures(skin))
            ->Unit(benchmark::kMillisecond);
    }
    for (const char* name : kPackages) {
        const std::string label(name);
        benchmark::RegisterBenchmark(("LoadSkin/" + label).c_str(), BM_LoadSkin, label)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("DecodeOnly/" + label).c_str(), BM_DecodeOnly, PackagePictures(label))
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Must come after Initialize, which takes the library's own options out of argv, and before
    // the run, which sees only benchmarks already registered.
    RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
