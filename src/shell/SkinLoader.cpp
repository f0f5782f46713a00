// Building the skin list, placing the main window, choosing between a built-in skin and a package, and
// loading the built-in skins.
#include "shell/SkinLoader.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "players/SkinName.h"
#include "players/StartFile.h"
#include "shell/BuiltinSkins.h"
#include "shell/MainWindowDesign.h"
#include "shell/ShownText.h"
#include "skins/SkinColours.h"
#include "skins/SkinLayout.h"
#include "ui/Canvas.h"
#include "ui/Error.h"
#include "ui/Image.h"
#include "ui/Jpeg.h"
#include "ui/ListBox.h"
#include "ui/Resources.h"

namespace bp::shell {

namespace {

constexpr int kStripWidth = 50;
constexpr int kStripHeight = 1024;
constexpr int kSettingsSide = 224;
constexpr int kButtonsWidth = 42;
constexpr int kButtonsHeight = 22;
constexpr int kShownSkinRows = 5;

void PaintOnto(ui::Form& window, std::string_view surface, const ui::Bitmap& picture) {
    window.Find<ui::Image>(surface).Canvas().Draw(0, 0, picture);
}

void ResetToBlack(ui::Bitmap& bitmap, int width, int height) {
    bitmap.Resize(width, height);
    bitmap.Fill(ui::colors::kBlack);
}

// When the surface is first shown: a copy of base with the named built-in pictures decoded over its
// top-left corner one after the other, cut to base's size, drawn at the surface's top-left corner.
// Panels that stay hidden never decode their pictures, and the first frame comes sooner.
void DrawLayersLater(ui::Image& surface, std::shared_ptr<const ui::Bitmap> base,
                     std::initializer_list<std::string_view> layers) {
    const ui::Rect area = base->Bounds();
    surface.DrawLater(
        area, [base = std::move(base), names = std::vector<std::string_view>(layers)](ui::Bitmap& picture) {
            ui::Bitmap work = *base;
            for (const std::string_view name : names) {
                LoadJpegFromResource(name, work);
            }
            ui::Canvas(picture).Draw(0, 0, work);
        });
}

}  // namespace

void LoadJpegFromResource(std::string_view name, ui::Bitmap& bitmap) {
    const auto data = ui::FindResource(name);
    if (!data) {
        throw ui::Error("the program holds no picture \"" + std::string(name) + "\"");
    }
    ui::DecodeJpegOnto(*data, bitmap);
}

ui::Bitmap CutOut(const ui::Bitmap& picture, const ui::Rect& part) {
    ui::Bitmap cut(part.width, part.height);
    ui::Canvas(cut).CopyRect(cut.Bounds(), picture, part);
    return cut;
}

int HalfRoundedToEven(int difference) {
    const int half = difference / 2;  // toward zero
    if (difference % 2 == 0) {
        return half;
    }
    // Exactly halfway between half and its neighbour away from zero: take the even one.
    const int away = difference > 0 ? half + 1 : half - 1;
    return half % 2 == 0 ? half : away;
}

SkinLoader::SkinLoader(ui::Application& app, ui::Form& mainWindow, ui::Form& statisticsWindow,
                       render::SkinBitmaps& bitmaps, core::Game& game)
    : app_(app), main_(mainWindow), statistics_(statisticsWindow), bitmaps_(bitmaps), game_(game) {}

void SkinLoader::BuildSkinList() {
    auto& list = main_.Find<ui::ListBox>("mUstawieniaSkorka");
    ListaSkor_.clear();
    list.Clear();
    for (int i = 0; i < kBuiltinSkinCount; ++i) {
        const std::string name(BuiltinSkin(static_cast<skins::BuiltinSkin>(i)).name);
        ListaSkor_.push_back({name});
        list.Add(name);
    }
    // "*.*" then "*skv": every file whose extension ends in "skv".
    for (const std::string& name : game_.folders.ListShippedFirst("Skins", "*.**skv")) {
        if (name == "." || name == "..") {
            continue;
        }
        ListaSkor_.push_back({name});
        list.Add(name);
        ++SkinCount;
    }
    main_.Find<ui::Control>("PPrzyciskiSkory").SetVisible(SkinCount > kShownSkinRows);
}

void SkinLoader::ChooseSkinByName(const std::string& name) {
    if (name.empty()) {
        return;
    }
    const auto found = std::find(ListaSkor_.begin(), ListaSkor_.end(), _Skora{name});
    game_.settings.SkinIndex = static_cast<std::int32_t>(found - ListaSkor_.begin()) + 1;
}

void SkinLoader::SaveStartFile() {
    const std::string& folder = game_.folders.UserFolder();
    players::WriteStartFile(game_.settings, folder);
    const std::int32_t index = game_.settings.SkinIndex;
    if (index >= 1 && index <= static_cast<std::int32_t>(ListaSkor_.size())) {
        players::WriteSkinName(ListaSkor_[static_cast<std::size_t>(index - 1)].name, folder);
    }
}

void SkinLoader::PlaceMainWindow() {
    const ui::Rect area = app_.WorkArea();
    main_.SetBounds(area.left, area.top, area.width, area.height);
    auto& face = main_.Find<ui::Control>("PTlo");
    face.SetBounds(HalfRoundedToEven(area.width - face.Width()),
                   HalfRoundedToEven(area.height - face.Height()), face.Width(), face.Height());
    // Until a skin places it, the statistics window stands in the middle of the face.
    statistics_.SetBounds(area.left + face.Left() + (face.Width() - statistics_.Width()) / 2,
                          area.top + face.Top() + (face.Height() - statistics_.Height()) / 2,
                          statistics_.Width(), statistics_.Height());
    LoadSkin();
}

void SkinLoader::LoadSkin() {
    // Every load starts from a black board background. It and the surfaces' pictures are kept from one
    // load to the next: handing megabytes back to the system and faulting them in again cost more than
    // all the decoding.
    ++bitmaps_.skinLoads;
    ResetToBlack(bitmaps_.boardBackground, core::kBoardAreaWidth, core::kBoardAreaHeight);
    main_.Find<ui::Image>("ImTloBig").SetBounds(0, 0, main_.Width(), main_.Height());

    const std::int32_t index = game_.settings.SkinIndex;
    if (index >= 1 && index <= kBuiltinSkinCount) {
        LoadBuiltinSkin(static_cast<skins::BuiltinSkin>(index - 1));
        return;
    }
    skins::TVfsPAK package;
    skins::SkinDescription description;
    if (!OpenSkinPackage(package, description)) {
        FallBackToAir(text::TextId::ClassicSkinOpenError);
        return;
    }
    bool loaded = true;
    try {
        LoadPackageSkin(package, description);
    } catch (const std::exception&) {
        // Whatever the package got wrong, the player sees one message and a whole Air skin instead.
        loaded = false;
    }
    if (!loaded) {
        FallBackToAir(text::TextId::ClassicSkinLoadError);
    }
}

void SkinLoader::LoadBuiltinSkin(skins::BuiltinSkin skin) {
    const BuiltinSkinData& data = BuiltinSkin(skin);
    skins::ApplySkinLayout(skin, *this);
    game_.boardArea = core::kDefaultBoardArea;

    ui::Bitmap strip(kStripWidth, kStripHeight);
    LoadJpegFromResource(data.outerBackground, strip);
    PaintOuterBackground(strip);

    // The face is decoded straight onto its surface (every built-in face is exactly the face's size), and
    // the board background is cut from it before anything is drawn over it.
    auto& face = main_.Find<ui::Image>("ImTlo");
    face.Picture().PrefaultRows(0, kFaceHeight);
    LoadJpegFromResource(data.face, face.Picture());
    face.PictureChanged({0, 0, kFaceWidth, kFaceHeight});
    const core::PixelPos area = game_.boardArea;
    ui::Canvas(bitmaps_.boardBackground)
        .CopyRect(bitmaps_.boardBackground.Bounds(), face.Picture(),
                  {area.x, area.y, core::kBoardAreaWidth, core::kBoardAreaHeight});

    ui::Bitmap status(data.statusWidth, data.statusHeight);
    LoadJpegFromResource(data.status, status);
    PaintOnto(main_, "ImStatus", status);

    const auto settings = std::make_shared<const ui::Bitmap>(kSettingsSide, kSettingsSide);
    DrawLayersLater(main_.Find<ui::Image>("ImUstawienia"), settings, {data.settings});
    DrawLayersLater(statistics_.Find<ui::Image>("ImStatystyka"), settings, {data.settings});

    const auto buttons = std::make_shared<const ui::Bitmap>(kButtonsWidth, kButtonsHeight);
    for (const char* surface : {"ImPrzyciskiSkory", "ImUstawieniaPrzyciski", "ImKontynuacjaGraczPrzyciski"}) {
        DrawLayersLater(main_.Find<ui::Image>(surface), buttons, {data.buttons});
    }

    // The panel pictures go over the face's top-left corner, the new player's over the menu's; each panel
    // is only as large as its own picture. The corner is copied now, while it still shows only the face.
    const auto corner = std::make_shared<const ui::Bitmap>(
        FaceCorner(face.Picture(), {"ImMenuDlugie", "ImKontynuacjaGracz", "ImNowyGracz"}));
    DrawLayersLater(main_.Find<ui::Image>("ImMenuDlugie"), corner, {data.menu});
    DrawLayersLater(main_.Find<ui::Image>("ImKontynuacjaGracz"), corner, {data.menu});
    DrawLayersLater(main_.Find<ui::Image>("ImNowyGracz"), corner, {data.menu, data.newPlayer});

    skins::ApplySkinColours(skin, *this);

    for (std::size_t i = 0; i < render::kTileSizes.size(); ++i) {
        const std::int32_t t = render::kTileSizes[i];
        ui::Bitmap& sheet = bitmaps_.tileSheets[i];
        if (sheet.Width() != t * render::kTilesPerSheet || sheet.Height() != t) {
            sheet = ui::Bitmap(t * render::kTilesPerSheet, t);
        }
        LoadJpegFromResource(data.tileSheets[i], sheet);
    }
}

ui::Bitmap SkinLoader::FaceCorner(const ui::Bitmap& face,
                                  std::initializer_list<std::string_view> panels) const {
    int width = 0;
    int height = 0;
    for (const std::string_view panel : panels) {
        const ui::Size size = main_.Find<ui::Image>(panel).PictureSize();
        width = std::max(width, size.width);
        height = std::max(height, size.height);
    }
    return CutOut(face, {0, 0, std::min(width, kFaceWidth), std::min(height, kFaceHeight)});
}

void SkinLoader::PaintOuterBackground(const ui::Bitmap& strip) {
    auto& outer = main_.Find<ui::Image>("ImTloBig");
    const int height = main_.Height();
    if (height > kStripHeight) {
        outer.SetTiled({});  // the built-in strips are not tall enough; the window's black shows
        return;
    }
    // The strip's middle band, repeated in columns.
    outer.SetTiled(CutOut(strip, {0, (kStripHeight - height) / 2, kStripWidth, height}));
}

void SkinLoader::FallBackToAir(text::TextId message) {
    ShowMessageBox(app_, game_.settings.Language, text::TextId::ClassicErrorTitle, text::Message(message));
    game_.settings.SkinIndex = 1;
    LoadSkin();
    SaveStartFile();
}

// ---- LayoutTarget -------------------------------------------------------------------------------

ui::Control& SkinLoader::ControlNamed(std::string_view name) const {
    if (name == main_.Name()) {
        return main_;
    }
    if (name == statistics_.Name()) {
        return statistics_;
    }
    if (ui::Control* found = main_.FindChild(name)) {
        return *found;
    }
    if (ui::Control* found = statistics_.FindChild(name)) {
        return *found;
    }
    throw ui::Error("the skin layout names no control of the game: \"" + std::string(name) + "\"");
}

void SkinLoader::SetProperty(std::string_view control, skins::LayoutProperty property, int value) {
    ui::Control& target = ControlNamed(control);
    using enum skins::LayoutProperty;
    switch (property) {
        case Left:
            target.SetLeft(value);
            break;
        case Top:
            target.SetTop(value);
            break;
        case Width:
        case ClientWidth:  // borderless: the client area is the whole window
            target.SetWidth(value);
            break;
        case Height:
        case ClientHeight:
            target.SetHeight(value);
            break;
    }
}

int SkinLoader::FaceLeft() const {
    // The statistics window is placed on the screen, the face panel inside the main window.
    return main_.Left() + main_.Find<ui::Control>("PTlo").Left();
}

int SkinLoader::FaceTop() const {
    return main_.Top() + main_.Find<ui::Control>("PTlo").Top();
}

void SkinLoader::SetBoardArea(int x, int y) {
    game_.boardArea = {x, y};
}

void SkinLoader::SetFontColour(std::string_view control, ui::Color colour) {
    ControlNamed(control).SetFontColor(colour);
}

void SkinLoader::SetColour(std::string_view control, ui::Color colour) {
    ControlNamed(control).SetColor(colour);
}

void SkinLoader::SetButtonFace(std::string_view control, ui::Color colour) {
    ControlNamed(control).SetColor(colour);
}

void SkinLoader::SetLineColour(std::string_view control, ui::Color colour) {
    ControlNamed(control).SetColor(colour);
}

}  // namespace bp::shell
