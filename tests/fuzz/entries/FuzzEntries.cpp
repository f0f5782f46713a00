// The readers under fuzzing. File-based readers get their input through files in a private scratch
// folder (on /dev/shm when there is one), written afresh for every input.
#include "fuzz/entries/FuzzEntries.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/Game.h"
#include "core/Host.h"
#include "core/Moves.h"
#include "fuzz/entries/SolverFuzz.h"
#include "levels/LevelReader.h"
#include "levels/LevelSetError.h"
#include "players/DataFileError.h"
#include "players/PlayerRegistry.h"
#include "players/StartFile.h"
#include "skins/LayoutTarget.h"
#include "skins/SkinColours.h"
#include "skins/SkinDescription.h"
#include "skins/SkinError.h"
#include "skins/SkinLayout.h"
#include "skins/VfsPAK.h"
#include "sound/MidiCheck.h"
#include "ui/Error.h"
#include "ui/Jpeg.h"

namespace bp::fuzz {

namespace {

namespace fs = std::filesystem;

// A smaller picture budget than the game's keeps each run short; the checks and the decoding are the same.
constexpr std::int64_t kFuzzPictureBudget = 1024 * 1024;

// Feeds one input to the reader that RunOne picks by format, and checks what the reader leaves
// behind. Errors a reader may throw for bad input are caught; a broken rule goes through Require
// to Broken, which prints it and aborts, so the fuzzer sees a crash. Readers that take a path
// share one scratch folder for the whole process, each with a fixed file name that the next input
// replaces. Several go a step further with what they read, such as trying moves on the board or
// writing the records back and loading them again.
[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "fuzz: broken invariant: %s\n", what);
    std::abort();
}

// Stays active in builds with NDEBUG, where assert would vanish.
void Require(bool holds, const char* what) {
    if (!holds) {
        Broken(what);
    }
}

class Scratch {
  public:
    Scratch() {
        // On Linux /dev/shm is held in memory, which makes a file for every input cheap.
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "ballpush-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            Broken("no scratch folder");
        }
        // The '/' is part of the stored name because Write and the callers join file names to it
        // by plain concatenation.
        folder_ = pattern + "/";
        for (const char* sub : {"Levels", "Skins", "Voice"}) {
            fs::create_directories(folder_ + sub);
        }
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    const std::string& Folder() const { return folder_; }
    std::string Write(const std::string& name, std::span<const std::uint8_t> data) const {
        const std::string path = folder_ + name;
        std::error_code ec;
        // Clears whatever holds the name, even a folder, so nothing of the former input can reach
        // this run.
        fs::remove_all(path, ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        return path;
    }

  private:
    std::string folder_;
};

const Scratch& TheScratch() {
    // Made at first use and removed at a normal exit. abort runs no destructors, so after a broken
    // invariant the folder stays behind with the input in it.
    static const Scratch scratch;
    return scratch;
}

void LevelSet(std::span<const std::uint8_t> data) {
    // The first byte picks the level and whether the header is read, as the two kinds of level start do.
    const std::int32_t level = data.empty() ? 1 : 1 + (data[0] & 0x03);
    // The two low bits give levels 1 to 4 and a set top bit skips the header: a first byte of 0x82
    // means level 3 without the header. An empty input means level 1 with it.
    const bool readHeader = data.empty() || (data[0] & 0x80) == 0;
    // subspan(1) is undefined on an empty span, so empty data is passed as it is.
    const std::string path = TheScratch().Write("Levels/Fuzz.slc", data.empty() ? data : data.subspan(1));
    kernel::Board board;
    levels::LevelSet set;
    std::int32_t count = 0;
    levels::LoadOutcome outcome = levels::LoadOutcome::Ignored;
    try {
        outcome = levels::LoadLevel(path, level, readHeader, {board, set, count});
    } catch (const levels::LevelSetError&) {
        // LevelSetError is the reader's ordinary refusal. Any other exception leaves this function
        // and ends the run as a failure.
        return;
    }
    // Only a placed level promises a board that the checks below can hold to.
    if (outcome != levels::LoadOutcome::Placed) {
        return;
    }
    Require(board.width >= 1 && board.width <= kernel::kGridSize, "level width");
    Require(board.height >= 1 && board.height <= kernel::kGridSize, "level height");
    Require(board.keeper.x >= 1 && board.keeper.x <= board.width, "keeper column inside the width");
    Require(board.keeper.y >= 1 && board.keeper.y <= board.height, "keeper row inside the height");
    // Comes after the range checks, so the cell is looked up only at a position known to lie on
    // the board.
    Require(board.Code(board.keeper) == kernel::CellCode::Keeper, "keeper cell");
    // The answers do not matter; the calls only have to get through on any board the reader
    // accepts.
    for (const kernel::Direction d : {kernel::Direction::Left, kernel::Direction::Up,
                                      kernel::Direction::Right, kernel::Direction::Down}) {
        (void)core::CanMove(board, d);
    }
}

void Players(std::span<const std::uint8_t> data) {
    players::PlayerRegistry registry;
    registry.filePath = TheScratch().Write("Players.dat", data);
    try {
        players::LoadPlayers(registry);
    } catch (const players::DataFileError&) {
        // Size is the one accepted reason for a refusal; a smaller file must load whatever its
        // bytes are.
        Require(data.size() > players::kMaxPlayersFileSize, "only an oversized file is refused");
        return;
    }
    // Whole records count and a rest is reported: 120 bytes give 2 records with 16 bytes over, so
    // the damage notice must be set.
    Require(registry.players.size() == data.size() / players::kPlayerRecordSize, "one record per 52 bytes");
    Require(registry.damagedFileNotice == (data.size() % players::kPlayerRecordSize != 0), "damage notice");
    for (const players::PlayerRecord& record : registry.players) {
        Require(record.name.size() <= players::kPlayerNameCapacity, "name within its capacity");
        Require(record.levelSet.size() <= players::kPlayerSetCapacity, "set within its capacity");
    }
    // What is written back reads back the same.
    const auto before = registry.players;
    Require(players::SavePlayers(registry), "rewrite");
    // Loads into the same registry, which is why before is a copy. This load stands outside the
    // try, so a refusal of the file just written ends the run as a failure.
    players::LoadPlayers(registry);
    Require(registry.players == before, "records survive a rewrite");
}

void Start(std::span<const std::uint8_t> data) {
    TheScratch().Write("Start.dat", data);
    players::Settings settings{TheScratch().Folder()};
    try {
        (void)players::ReadStartFile(settings, TheScratch().Folder());
    } catch (const players::DataFileError&) {
        Broken("an ordinary Start.dat is never refused");
    }
    // These ranges must hold whichever outcome the read reported, since that outcome is dropped
    // above.
    Require(settings.SkinIndex >= 1, "skin from 1");
    Require(settings.Language == 0 || settings.Language == 1, "language 0 or 1");
    players::WriteStartFile(settings, TheScratch().Folder());
    // A second Settings object, so that equal values can only come from the file or from the
    // defaults, and the Applied outcome rules out a read that was passed over.
    players::Settings again{TheScratch().Folder()};
    Require(players::ReadStartFile(again, TheScratch().Folder()) == players::StartFileOutcome::Applied,
            "written record reads back");
    // The record holds only kStartSetCapacity characters of the name, so the name is cut to that
    // length before comparing.
    Require(again.LevelSetName() == settings.LevelSetName().substr(0, players::kStartSetCapacity),
            "set name survives");
    Require(again.SkinIndex == settings.SkinIndex && again.Language == settings.Language, "values survive");
}

// Takes every call a skin makes on the window and checks nothing.
class NullTarget final : public skins::LayoutTarget {
  public:
    void SetProperty(std::string_view, skins::LayoutProperty, int) override {}
    // The two getters have to answer something; fixed values make the same input take the same
    // path each time.
    int FaceLeft() const override { return 112; }
    int FaceTop() const override { return 98; }
    void SetBoardArea(int, int) override {}
    void SetFontColour(std::string_view, ui::Color) override {}
    void SetColour(std::string_view, ui::Color) override {}
    void SetButtonFace(std::string_view, ui::Color) override {}
    void SetLineColour(std::string_view, ui::Color) override {}
};

void SkinInfo(std::span<const std::uint8_t> data) {
    try {
        // The view covers the raw input without a copy or a closing zero, so its length is the
        // only mark of where the text ends.
        const auto description = skins::SkinDescription::Parse(
            std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
        NullTarget target;
        skins::ApplySkinLayout(description, target);
        skins::ApplySkinColours(description, target);
    } catch (const skins::SkinError&) {
    } catch (const ui::Error&) {
    }
}

// Opens the input as a package, extracts every entry by its index, then passes Info.txt on to
// SkinInfo, so one input can reach the layout and colour code too. A PakError from any entry ends
// the run there, before Info.txt is tried.
void SkinPackage(std::span<const std::uint8_t> data) {
    const std::string path = TheScratch().Write("Skins/Fuzz.skv", data);
    try {
        skins::TVfsPAK package;
        if (!package.Open(path)) {
            return;
        }
        const std::int32_t count = static_cast<std::int32_t>(package.Names().size());
        for (std::int32_t i = 0; i < count; ++i) {
            (void)package.ExtractAt(i);
        }
        if (const auto info = package.Extract("Info.txt")) {
            SkinInfo(*info);
        }
    } catch (const skins::PakError&) {
    }
}

void Jpeg(std::span<const std::uint8_t> data) {
    try {
        const ui::Bitmap picture = ui::DecodeJpeg(data, kFuzzPictureBudget);
        // Widened before multiplying, so that a large width and height cannot overflow int and
        // slip under the budget.
        Require(static_cast<std::int64_t>(picture.Width()) * picture.Height() <= kFuzzPictureBudget,
                "picture within the budget");
    } catch (const ui::Error&) {
    }
    // Straight onto a bitmap of its own size: wider, taller or smaller pictures are cut to it.
    ui::Bitmap target(37, 23);
    // Has its own try, so the second way of decoding runs even when the first one threw.
    try {
        ui::DecodeJpegOnto(data, target, kFuzzPictureBudget);
    } catch (const ui::Error&) {
    }
    // Checked after a failed decode as well: neither a picture of another size nor an error
    // halfway may change the bitmap's size.
    Require(target.Width() == 37 && target.Height() == 23, "the bitmap keeps its size");
}

// The verdict is dropped and nothing is caught: MidiFault has to report a bad file by its result,
// and an exception from it counts as a failure.
void Midi(std::span<const std::uint8_t> data) {
    (void)sound::MidiFault(TheScratch().Write("Voice/Fuzz.mid", data));
}

}  // namespace

// Without a default case, compilers that check switches over enums can point out a Format added
// later but not handled here.
void RunOne(Format format, std::span<const std::uint8_t> data) {
    switch (format) {
        case Format::LevelSet:
            return LevelSet(data);
        case Format::Players:
            return Players(data);
        case Format::Start:
            return Start(data);
        case Format::SkinPackage:
            return SkinPackage(data);
        case Format::SkinInfo:
            return SkinInfo(data);
        case Format::Jpeg:
            return Jpeg(data);
        case Format::Midi:
            return Midi(data);
        case Format::Solver:
            return SolvePuzzleBytes(data);
    }
}

}  // namespace bp::fuzz
