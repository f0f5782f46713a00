// The skin list and the skin loader: makes the tile sheets, places the main window over the work area,
// paints every picture surface of both windows from the skin's pictures, cuts the board background and
// fills the tile sheets. It is also what the skin layout applies itself to, finding controls by name.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"
#include "render/TileSheets.h"
#include "skins/LayoutTarget.h"
#include "skins/SkinDescription.h"
#include "skins/VfsPAK.h"
#include "text/TextId.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace bp::shell {

// A skin of the list: a built-in name or a package's file name without extension.
struct _Skora {
    std::string name;
    friend bool operator==(const _Skora&, const _Skora&) = default;
};
using _ListaSkor = std::vector<_Skora>;

class SkinLoader : public skins::LayoutTarget {
  public:
    SkinLoader(ui::Application& app, ui::Form& mainWindow, ui::Form& statisticsWindow,
               render::SkinBitmaps& bitmaps, core::Game& game);

    // The built-in skins, then the shipped packages, then the player's own (each in listing order), so
    // that adding or removing a package of one's own moves no shipped skin; also fills the settings
    // panel's skin list and shows its arrows when the list is longer than five.
    void BuildSkinList();
    // Makes the skin of this name (as Skin.dat keeps it) SkinIndex, wherever the list now holds it. A name
    // the list no longer holds leaves an index past the list, which LoadSkin reports as a package that
    // cannot be opened and replaces by Air. An empty name leaves Start.dat's number as it is.
    void ChooseSkinByName(const std::string& name);
    // Writes Start.dat and the chosen skin's name beside it. Raises DataFileError.
    void SaveStartFile();
    // Gives the main window the work area, centres the face panel in it and loads skin SkinIndex.
    void PlaceMainWindow();
    // Loads skin SkinIndex. A skin that cannot be loaded is reported once and replaced by Air, which is
    // then recorded in the start file.
    void LoadSkin();

    // Opens the package of skin SkinIndex and reads its Info.txt into the description. False when the
    // number names no package of the list, or the file cannot be opened, is no package or has no Info.txt.
    bool OpenSkinPackage(skins::TVfsPAK& package, skins::SkinDescription& description) const;

    const _ListaSkor& Skins() const { return ListaSkor_; }
    std::int32_t SkinCount = 3;

    // ---- LayoutTarget: controls of either window by name ---------------------------------------
    void SetProperty(std::string_view control, skins::LayoutProperty property, int value) override;
    int FaceLeft() const override;
    int FaceTop() const override;
    void SetBoardArea(int x, int y) override;
    void SetFontColour(std::string_view control, ui::Color colour) override;
    void SetColour(std::string_view control, ui::Color colour) override;
    void SetButtonFace(std::string_view control, ui::Color colour) override;
    void SetLineColour(std::string_view control, ui::Color colour) override;

  private:
    void LoadBuiltinSkin(skins::BuiltinSkin skin);
    void LoadPackageSkin(skins::TVfsPAK& package, const skins::SkinDescription& description);
    void PaintOuterBackground(const ui::Bitmap& strip);
    // A copy of the face's top-left corner as large as the largest of the named panels' pictures.
    ui::Bitmap FaceCorner(const ui::Bitmap& face, std::initializer_list<std::string_view> panels) const;
    void PaintPackageOuterBackground(const ui::Bitmap& picture);
    void FallBackToAir(text::TextId message);
    ui::Control& ControlNamed(std::string_view name) const;

    ui::Application& app_;
    ui::Form& main_;
    ui::Form& statistics_;
    render::SkinBitmaps& bitmaps_;
    core::Game& game_;
    _ListaSkor ListaSkor_;
};

// Decodes a built-in picture and draws it at the bitmap's top-left corner, keeping the bitmap's size.
// Raises ui::Error when the program holds no such picture.
void LoadJpegFromResource(std::string_view name, ui::Bitmap& bitmap);

// The most pixels all the pictures of one skin package may have together (twice 4096 x 4096); each
// picture is held to ui::kMaxPicturePixels as well.
inline constexpr std::int64_t kSkinPixelBudget = 2 * 4096LL * 4096;

// Decodes the package member that the description names under `key` into the bitmap, which takes the
// picture's size, and takes its pixels from pixelsLeft. Raises an error when the key is absent, the
// member missing or not a JPEG picture, or when the picture's header declares more pixels than are
// left (checked before anything is decoded).
void LoadJpegFromPackage(skins::TVfsPAK& package, const skins::SkinDescription& description,
                         std::string_view key, ui::Bitmap& bitmap, std::int64_t& pixelsLeft);

// A copy of part of a picture; what lies outside the picture is black.
ui::Bitmap CutOut(const ui::Bitmap& picture, const ui::Rect& part);

// Half of a difference rounded to the nearest integer, halves to the even neighbour.
int HalfRoundedToEven(int difference);

}  // namespace bp::shell
