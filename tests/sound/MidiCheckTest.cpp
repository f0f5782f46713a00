// The music check of a track file that is no ordinary file of sensible size: it is refused at once with
// its reason, before the library is handed the path, and nothing waits on a FIFO or reads a device.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "sound/MidiCheck.h"

namespace bp::sound {
namespace {

TEST(MidiCheck, AnythingButAnOrdinaryFileOfSensibleSizeIsRefusedWithItsReason) {
    std::string pattern = (std::filesystem::temp_directory_path() / "bp-midi-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
        text::TextId reason;
    } cases[] = {
        {"a FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }, text::TextId::MusicNotOrdinary},
        {"a device", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
         text::TextId::MusicNotOrdinary},
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); },
         text::TextId::ReasonIsFolder},
        {"too large",
         [](const std::string& p) {
             std::ofstream(p, std::ios::binary) << "MThd";
             std::filesystem::resize_file(p, kMaxMusicFileSize + 1);
         },
         text::TextId::ReasonFileTooLarge},
        {"missing", [](const std::string&) {}, text::TextId::ReasonNoSuchFile},
    };
    for (const auto& c : cases) {
        const std::string path = (folder / "Track.mid").string();
        std::filesystem::remove_all(path);
        c.make(path);
        ::alarm(20);  // a read that waited would never come back
        EXPECT_EQ(MidiFault(path), c.reason) << c.what;
        ::alarm(0);
        std::filesystem::remove_all(path);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace bp::sound
