// Fixtures shared by the skin tests: package files built byte by byte, a scratch folder, and a window
// stand-in that records what a skin sets on it.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "skins/LayoutTarget.h"

namespace bp::skins::testing {

// Builds package images in memory as a 12-byte header, the member data, then 128-byte directory
// entries, with integers stored low byte first at positions the caller has already allocated.
// Tests either take a consistent image or join header and entries themselves to describe a broken
// one, since the small builders store whatever numbers they are given. The image goes to disk
// through the scratch folder, whose lifetime bounds the files in it. Separately, a layout target
// logs each setter call and keeps the latest values, so a test can check both order and outcome.
inline void PutInt32(std::vector<std::uint8_t>& out, std::size_t at, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        // The value 300, or 0x12C, becomes the bytes 2C 01 00 00; going through unsigned makes -1
        // come out as FF FF FF FF.
        out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

// The magic fills bytes 0 to 3, the directory offset 4 to 7 and its length 8 to 11. A magic longer
// than four characters would be overwritten by the offset.
inline std::vector<std::uint8_t> Header(std::string_view magic, std::int32_t dirOffset,
                                        std::int32_t dirLength) {
    std::vector<std::uint8_t> out(12, 0);
    std::copy(magic.begin(), magic.end(), out.begin());
    PutInt32(out, 4, dirOffset);
    PutInt32(out, 8, dirLength);
    return out;
}

inline std::vector<std::uint8_t> Entry(std::string_view name, std::int32_t offset, std::int32_t size) {
    std::vector<std::uint8_t> out(128, 0);
    // A name of 120 characters or more fills the field with no zero after it; a shorter one is
    // zero-padded.
    std::copy(name.begin(),
              name.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(name.size(), 120)),
              out.begin());
    PutInt32(out, 120, offset);
    PutInt32(out, 124, size);
    return out;
}

struct Member {
    std::string name;
    std::string bytes;
};

// A well-formed package: header, members in order, directory at the end.
inline std::vector<std::uint8_t> Package(const std::vector<Member>& members) {
    std::vector<std::uint8_t> body;
    std::vector<std::uint8_t> directory;
    // Offsets count from the start of the file, so the first member begins right after the 12-byte
    // header.
    std::int32_t offset = 12;
    for (const Member& m : members) {
        body.insert(body.end(), m.bytes.begin(), m.bytes.end());
        // The entry must be made before the offset moves on, because it records where this member
        // starts.
        const auto entry = Entry(m.name, offset, static_cast<std::int32_t>(m.bytes.size()));
        directory.insert(directory.end(), entry.begin(), entry.end());
        offset += static_cast<std::int32_t>(m.bytes.size());
    }
    // After the loop the offset has passed the last member, which is where the directory starts.
    // One member of 3 bytes gives offset 15, length 128 and a file of 143 bytes.
    auto out = Header("PACK", offset, static_cast<std::int32_t>(directory.size()));
    out.reserve(out.size() + body.size() + directory.size());
    out.insert(out.end(), body.begin(), body.end());
    out.insert(out.end(), directory.begin(), directory.end());
    return out;
}

// A fresh folder per test, removed afterwards.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bp-skins-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer and not a constant
        // string.
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchFolder() {
        // Passing an error code makes a failed removal return instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Replaces a file of the same name. The temporary stream closes at the end of its statement,
    // so the bytes are written out before the path is returned.
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        const auto file = path_ / name;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file.string();
    }
    std::vector<std::uint8_t> Read(const std::string& file) const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

  private:
    std::filesystem::path path_;
};

// Records every setting in order, and the latest value of each.
class RecordingTarget : public LayoutTarget {
  public:
    enum class Kind { Property, BoardArea, Font, Background, ButtonFace, Line };
    // One log entry serves every kind of call, so the fields a kind does not use hold fillers:
    // colour calls carry Left and 0.
    struct Call {
        Kind kind;
        std::string control;
        LayoutProperty property;
        int value;
        ui::Color colour;
    };

    int faceLeft = 0;
    int faceTop = 0;
    std::vector<Call> calls;
    std::map<std::pair<std::string, LayoutProperty>, int> properties;
    std::map<std::pair<std::string, Kind>, ui::Color> colours;
    // Stays at -1, -1 until a board area is set.
    std::pair<int, int> boardArea{-1, -1};

    void SetProperty(std::string_view control, LayoutProperty property, int value) override {
        calls.push_back({Kind::Property, std::string(control), property, value, {}});
        properties[{std::string(control), property}] = value;
    }
    int FaceLeft() const override { return faceLeft; }
    int FaceTop() const override { return faceTop; }
    void SetBoardArea(int x, int y) override {
        // The log holds x alone; y can be read from boardArea.
        calls.push_back({Kind::BoardArea, "boardArea", LayoutProperty::Left, x, {}});
        boardArea = {x, y};
    }
    void SetFontColour(std::string_view control, ui::Color colour) override {
        Colour(Kind::Font, control, colour);
    }
    void SetColour(std::string_view control, ui::Color colour) override {
        Colour(Kind::Background, control, colour);
    }
    void SetButtonFace(std::string_view control, ui::Color colour) override {
        Colour(Kind::ButtonFace, control, colour);
    }
    void SetLineColour(std::string_view control, ui::Color colour) override {
        Colour(Kind::Line, control, colour);
    }

    bool Has(const std::string& control, LayoutProperty property) const {
        return properties.count({control, property}) != 0;
    }
    // A missing property fails the test without stopping it, and -1 is returned. Use Has where
    // absence is a valid answer.
    int Get(const std::string& control, LayoutProperty property) const {
        const auto found = properties.find({control, property});
        if (found == properties.end()) {
            ADD_FAILURE() << control << " has no such property set";
            return -1;
        }
        return found->second;
    }
    std::optional<ui::Color> ColourOf(const std::string& control, Kind kind) const {
        const auto found = colours.find({control, kind});
        return found == colours.end() ? std::nullopt : std::optional(found->second);
    }

  private:
    // The key includes the kind, so a control's font and background colours do not overwrite each
    // other.
    void Colour(Kind kind, std::string_view control, ui::Color colour) {
        calls.push_back({kind, std::string(control), LayoutProperty::Left, 0, colour});
        colours[{std::string(control), kind}] = colour;
    }
};

}  // namespace bp::skins::testing
