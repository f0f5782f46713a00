// Loading a skin from a package of the Skins folder: opening it, decoding its pictures, and painting them
// onto the windows' surfaces in the places its description gives.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "shell/SkinLoader.h"
#include "skins/SkinColours.h"
#include "skins/SkinError.h"
#include "skins/SkinLayout.h"
#include "ui/Canvas.h"
#include "ui/Error.h"
#include "ui/Image.h"
#include "ui/Jpeg.h"

namespace bp::shell {

namespace {

void PaintOnto(ui::Form& window, std::string_view surface, const ui::Bitmap& picture) {
    window.Find<ui::Image>(surface).Canvas().Draw(0, 0, picture);
}

// The description sizes each picture's bitmap before the picture replaces it. Only the check matters:
// the picture gives the size in the end, so a valid size is never allocated for nothing, while a size no
// bitmap can have fails the skin as it always has.
void RequireBitmapSize(const skins::SkinDescription& description, std::string_view widthKey,
                       std::string_view heightKey) {
    const std::int32_t height = description.Integer(heightKey);
    const std::int32_t width = description.Integer(widthKey);
    if (width < 0 || height < 0 || width > ui::Bitmap::kMaxSide || height > ui::Bitmap::kMaxSide) {
        throw ui::Error("The skin asks for a picture of " + std::to_string(width) + " x " +
                        std::to_string(height) + " pixels (" + std::string(widthKey) + ", " +
                        std::string(heightKey) + ")");
    }
}

}  // namespace

void LoadJpegFromPackage(skins::TVfsPAK& package, const skins::SkinDescription& description,
                         std::string_view key, ui::Bitmap& bitmap, std::int64_t& pixelsLeft) {
    const auto member = description.Find(key);
    if (!member) {
        throw skins::SkinError("The skin description names no picture for " + std::string(key));
    }
    const auto bytes = package.Extract(*member);
    if (!bytes) {
        throw skins::SkinError("The skin package holds no picture \"" + std::string(*member) + "\"");
    }
    bitmap = ui::DecodeJpeg(*bytes, std::min(pixelsLeft, ui::kMaxPicturePixels));
    pixelsLeft -= static_cast<std::int64_t>(bitmap.Width()) * bitmap.Height();
}

namespace {
// Writable for this user and not marked read-only (which even root should respect).
bool CanWrite(const std::string& path) {
    struct stat st {};
    return ::access(path.c_str(), W_OK) == 0 && ::stat(path.c_str(), &st) == 0 &&
           (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}
}  // namespace

bool SkinLoader::OpenSkinPackage(skins::TVfsPAK& package, skins::SkinDescription& description) const {
    const std::int32_t index = game_.settings.SkinIndex - 1;
    if (index < 0 || index >= static_cast<std::int32_t>(ListaSkor_.size())) {
        return false;
    }
    const std::string path =
        game_.folders.Find("Skins", ListaSkor_[static_cast<std::size_t>(index)].name + ".skv");
    try {
        // A package the player cannot write (one shipped with an installed game) is read as it is.
        if (!package.Open(path, CanWrite(path) ? skins::TVfsPAK::Access::ReadWrite
                                               : skins::TVfsPAK::Access::ReadOnly)) {
            return false;
        }
        const auto info = package.Extract("Info.txt");
        if (!info) {
            return false;
        }
        description = skins::SkinDescription::Parse(std::string(info->begin(), info->end()));
    } catch (const skins::PakError&) {
        return false;
    }
    return true;
}

void SkinLoader::LoadPackageSkin(skins::TVfsPAK& package, const skins::SkinDescription& description) {
    skins::ApplySkinLayout(description, *this);
    std::int64_t pixelsLeft = kSkinPixelBudget;

    ui::Bitmap work;
    LoadJpegFromPackage(package, description, "TloBig", work, pixelsLeft);
    PaintPackageOuterBackground(work);

    RequireBitmapSize(description, "Program.Width", "Program.Height");
    LoadJpegFromPackage(package, description, "Adres", work, pixelsLeft);
    main_.Find<ui::Image>("ImTlo").Picture().PrefaultRows(0, work.Height());
    PaintOnto(main_, "ImTlo", work);

    const core::PixelPos area = game_.boardArea;
    ui::Canvas(bitmaps_.boardBackground)
        .CopyRect(bitmaps_.boardBackground.Bounds(), work,
                  {area.x, area.y, core::kBoardAreaWidth, core::kBoardAreaHeight});

    ui::Bitmap picture;
    RequireBitmapSize(description, "PUstawienia.Width", "PUstawienia.Height");
    LoadJpegFromPackage(package, description, "TloUstawienia", picture, pixelsLeft);
    PaintOnto(main_, "ImUstawienia", picture);
    if (description.Has("TloStatystyka")) {
        LoadJpegFromPackage(package, description, "TloStatystyka", picture, pixelsLeft);
    }
    PaintOnto(statistics_, "ImStatystyka", picture);

    RequireBitmapSize(description, "PStatus.Width", "PStatus.Height");
    LoadJpegFromPackage(package, description, "TloStatus", picture, pixelsLeft);
    PaintOnto(main_, "ImStatus", picture);

    RequireBitmapSize(description, "PUstawieniaPrzyciski.Width", "PUstawieniaPrzyciski.Height");
    LoadJpegFromPackage(package, description, "TloPrzyciski", picture, pixelsLeft);
    for (const char* surface : {"ImPrzyciskiSkory", "ImUstawieniaPrzyciski", "ImKontynuacjaGraczPrzyciski"}) {
        PaintOnto(main_, surface, picture);
    }

    // Each optional panel picture falls back to the one painted just before it: the continuation panel
    // to the menu's, the new-player panel to the continuation panel's.
    LoadJpegFromPackage(package, description, "TloMenu", work, pixelsLeft);
    PaintOnto(main_, "ImMenuDlugie", work);
    if (description.Has("TloKontynuacja")) {
        LoadJpegFromPackage(package, description, "TloKontynuacja", work, pixelsLeft);
    }
    PaintOnto(main_, "ImKontynuacjaGracz", work);
    if (description.Has("TloNewGracz")) {
        LoadJpegFromPackage(package, description, "TloNewGracz", work, pixelsLeft);
    }
    PaintOnto(main_, "ImNowyGracz", work);

    skins::ApplySkinColours(description, *this);

    // Largest first, as the packages have always been read; each sheet takes its picture's size.
    static_assert(render::kTileSizes == std::array<std::int32_t, 4>{15, 18, 21, 24});
    constexpr std::array<std::string_view, 4> kSheetKeys{"P15", "P18", "P21", "P24"};
    for (std::size_t i = kSheetKeys.size(); i-- > 0;) {
        LoadJpegFromPackage(package, description, kSheetKeys[i], bitmaps_.tileSheets[i], pixelsLeft);
    }
}

void SkinLoader::PaintPackageOuterBackground(const ui::Bitmap& picture) {
    auto& outer = main_.Find<ui::Image>("ImTloBig");
    const int w = picture.Width();
    const int h = picture.Height();
    const int windowHeight = main_.Height();
    if (h < windowHeight) {
        outer.SetTiled(picture);  // a small picture is tiled from the top-left corner
        return;
    }
    // A picture at least as tall as the window gives its middle band, repeated in columns.
    outer.SetTiled(CutOut(picture, {0, (h - windowHeight) / 2, w, windowHeight}));
}

}  // namespace bp::shell
