// Skins read from packages in the Skins folder: the shipped packages painted whole, the optional pictures
// and their stand-ins, the outer background tiled or banded, and every kind of broken package falling
// back to Air with its message and Start.dat recording skin 1.
#include <filesystem>
#include <optional>

#include "../skins/SkinTestSupport.h"
#include "ShellFixture.h"
#include "shell/SkinLoader.h"
#include "skins/SkinDescription.h"
#include "skins/VfsPAK.h"
#include "ui/Image.h"
#include "ui/Jpeg.h"

namespace bp::shell::testing {
namespace {

using skins::testing::Member;
using skins::testing::Package;

// The two messages divide the failures: this one is for a package that cannot be opened or has no
// Info.txt, the next one for a package whose description or pictures turn out to be unusable.
constexpr const char* kOpenMessage = "Błąd: Błąd otwarcia pliku ze danymi o skinie";
constexpr const char* kLoadMessage = "Błąd: Problemy z wczytaniem skórki - błędny opis lub brak pliku";

// The members of a shipped package, read from a copy (the reader locks what it opens).
std::vector<Member> ShippedMembers(const std::string& name, const std::string& scratch) {
    const auto source = std::filesystem::path(BALLPUSH_SOURCE_DIR) / "data" / "Skins" / (name + ".skv");
    // Tests ask for several packages through the same scratch path, so an earlier copy has to be
    // overwritten.
    std::filesystem::copy_file(source, scratch, std::filesystem::copy_options::overwrite_existing);
    skins::TVfsPAK pak;
    // EXPECT and not ASSERT, because an ASSERT returns without a value and so does not compile in
    // a function that returns one.
    EXPECT_TRUE(pak.Open(scratch));
    std::vector<Member> members;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(pak.Names().size()); ++i) {
        const auto bytes = pak.ExtractAt(i);
        members.push_back(
            {pak.Names()[static_cast<std::size_t>(i)], std::string(bytes.begin(), bytes.end())});
    }
    return members;
}

// The member of that name, const or not as the list is.
template <class Members>
auto& MemberNamed(Members& members, const std::string& name) {
    for (auto& m : members) {
        if (m.name == name) {
            return m;
        }
    }
    // There is no element to return a reference to, so a wrong name ends the test with an
    // exception that the framework reports.
    throw std::runtime_error("no member " + name);
}

// Replaces the line of `key` in Info.txt (exact key), or drops it when `line` is empty.
void EditInfo(std::vector<Member>& members, const std::string& key, const std::string& line) {
    std::string& info = MemberNamed(members, "Info.txt").bytes;
    // The newline before the key and the equals sign after it keep the search from stopping inside
    // a longer key or in a value. For the same reason a key on the very first line is not found.
    const std::size_t at = info.find("\n" + key + "=");
    ASSERT_NE(at, std::string::npos) << key;
    // The search stops at the line ending, which therefore stays, and a dropped key leaves an
    // empty line. With the newline at 40 before the 16 characters TloBig=niebo.jpg, end is 57 and
    // 57 - 40 - 1 = 16 characters are replaced. On a last line without an ending, end is npos and
    // replace cuts the count at the end of the text.
    const std::size_t end = info.find_first_of("\r\n", at + 1);
    info.replace(at + 1, end - at - 1, line);
}

std::string Bytes(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// A test takes a shipped package apart into members, edits them, installs the result in the Skins
// folder and starts the program on it; then it compares pixels on the window's surfaces with the
// same pictures decoded straight from the members. Installing has to come before the start,
// because that is when the skin list is built.
class SkinPackageTest : public ShellTest {
  protected:
    std::vector<Member> Shipped(const std::string& name) {
        // The scratch copy lies beside the Skins folder and not in it, so it does not show up as a
        // skin.
        return ShippedMembers(name, folder.File("copy.pak"));
    }
    void Install(const std::string& fileName, const std::vector<Member>& members) {
        WriteBytes(folder.File("Skins/" + fileName), Bytes(Package(members)));
    }
    // Skin numbers count from 1 and the three built-in skins come first, so a single installed
    // package is number 4. The choice goes through Start.dat, which has to be written before the
    // start.
    void StartWithSkin(std::int32_t skin) {
        players::StartRecord record;
        record.skin = skin;
        WriteStart(record);
        Start();
    }
    ui::Bitmap Picture(const std::vector<Member>& members, const std::string& member) {
        const std::string& bytes = MemberNamed(members, member).bytes;
        return ui::DecodeJpeg(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }
    ui::Color SurfacePixel(const std::string& image, int x, int y) {
        return Named<ui::Image>(image).Picture().Pixel(x, y);
    }
    // The statistics have a form of their own, so their picture is looked up there and not on the
    // main window.
    ui::Color StatisticsPixel(int x, int y) {
        return window->Statistics().Form().Find<ui::Image>("ImStatystyka").Picture().Pixel(x, y);
    }
    // Checks the whole fallback: the setting in memory, the record on disk, and the layout,
    // colours and face of Air, so that nothing of the failed package may stay behind.
    void ExpectAirInPlace() {
        EXPECT_EQ(Game().settings.SkinIndex, 1);
        const std::string bytes = ReadBytes(folder.File("Start.dat"));
        // The decoder gets a bare pointer without a length, so a file of the wrong size has to
        // stop the check here, before it is read past its end.
        ASSERT_EQ(bytes.size(), players::kStartRecordSize);
        EXPECT_EQ(players::DecodeStartRecord(reinterpret_cast<const std::uint8_t*>(bytes.data())).skin, 1);
        EXPECT_EQ(Named("PTlo").BoundsRect(), (ui::Rect{112, 98, 800, 572}));
        EXPECT_EQ(Named("LMenuKlik").BoundsRect(), (ui::Rect{18, 121, 94, 20}));
        EXPECT_EQ(Named("LStatus1").FontColor(), (ui::Color{0, 0, 64}));
        EXPECT_EQ(Game().boardArea, (core::PixelPos{175, 110}));
        const ui::Bitmap face = BuiltinPicture("tloSamolot", 800, 572);
        EXPECT_EQ(SurfacePixel("ImTlo", 400, 20), face.Pixel(400, 20));
    }
};

class ShippedPackageTest : public SkinPackageTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ShippedPackageTest, PaintsEverySurfaceFromThePackage) {
    const auto members = Shipped(GetParam());
    Install(GetParam() + ".skv", members);
    StartWithSkin(4);
    // The text after the check is evaluated only when the check fails, and then there is at least
    // one message, so at(0) does not throw on an empty list.
    EXPECT_TRUE(backend->MessageBoxes().empty()) << MessageTexts().at(0);
    // After a fall back to Air the comparisons below would look at the wrong skin, so the test
    // stops here.
    ASSERT_EQ(Game().settings.SkinIndex, 4);

    // The expected sizes and picture names come from the package's own description, which lets the
    // same checks serve each package in the list.
    const auto description = skins::SkinDescription::Parse(MemberNamed(members, "Info.txt").bytes);
    const auto picture = [&](const char* key) {
        // The result of Find is used unchecked, so the key has to exist; the optional statistics
        // picture is therefore asked for with Has first.
        return Picture(members, std::string(*description.Find(key)));
    };
    // The face panel takes the face's size and keeps the corner the design size centred it at.
    EXPECT_EQ(Named("PTlo").BoundsRect(), (ui::Rect{112, 98, description.Integer("Program.Width"),
                                                    description.Integer("Program.Height")}));
    const core::PixelPos area{description.Integer("DoWytarcia.Left"), description.Integer("DoWytarcia.Top")};
    EXPECT_EQ(Game().boardArea, area);

    const ui::Bitmap face = picture("Adres");
    EXPECT_EQ(SurfacePixel("ImTlo", 30, 30), face.Pixel(30, 30));
    EXPECT_EQ(SurfacePixel("ImUstawienia", 40, 40), picture("TloUstawienia").Pixel(40, 40));
    EXPECT_EQ(SurfacePixel("ImStatus", 100, 10), picture("TloStatus").Pixel(100, 10));
    EXPECT_EQ(SurfacePixel("ImUstawieniaPrzyciski", 5, 5), picture("TloPrzyciski").Pixel(5, 5));
    EXPECT_EQ(SurfacePixel("ImMenuDlugie", 50, 50), picture("TloMenu").Pixel(50, 50));
    EXPECT_EQ(SurfacePixel("ImKontynuacjaGracz", 50, 50), picture("TloKontynuacja").Pixel(50, 50));
    EXPECT_EQ(SurfacePixel("ImNowyGracz", 50, 50), picture("TloNewGracz").Pixel(50, 50));
    const char* statistics = description.Has("TloStatystyka") ? "TloStatystyka" : "TloUstawienia";
    EXPECT_EQ(StatisticsPixel(60, 60), picture(statistics).Pixel(60, 60));

    // A game on the board: its tiles come from the package's sheet, and clearing the board brings back
    // the face pixels under the board area.
    OpenMenu();
    ClickOn("LNUstawienia");
    ClickOn("BUstawieniaWprowadz");
    // The next check reads the sheet for 24-pixel tiles, so the tile size has to be settled first.
    ASSERT_EQ(Game().placement.tileSize, 24);
    // Tiles lie side by side in the sheet and the keeper's is the fifth, so its middle is at x = 4
    // * 24 + 12 = 108, y = 12, the same offset that is read inside the cell.
    EXPECT_EQ(Shown(CellPoint(Game().board.keeper, 12, 12)), picture("P24").Pixel(4 * 24 + 12, 12));
    const ui::Point centre{area.x + 307, area.y + 212};
    // The board has to differ from the face at this point first; otherwise the check after
    // clearing would pass even if nothing had been cleared.
    EXPECT_NE(SurfacePixel("ImTlo", centre.x, centre.y), face.Pixel(centre.x, centre.y));
    window->ClearBoardArea();
    EXPECT_EQ(SurfacePixel("ImTlo", centre.x, centre.y), face.Pixel(centre.x, centre.y));
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedPackageTest, ::testing::Values("Night", "Meadow"));

TEST_F(SkinPackageTest, MissingOptionalPicturesStandInForEachOther) {
    auto members = Shipped("Night");
    // Only the lines in the description go; the picture files stay in the package. The new
    // player's page then borrows the continuation picture, and the statistics borrow the settings
    // picture.
    EditInfo(members, "TloNewGracz", "");
    EditInfo(members, "TloStatystyka", "");
    Install("Night.skv", members);
    StartWithSkin(4);
    EXPECT_TRUE(backend->MessageBoxes().empty());
    const ui::Bitmap continuation = Picture(members, "kontynuacja.jpg");
    EXPECT_EQ(SurfacePixel("ImNowyGracz", 50, 50), continuation.Pixel(50, 50));
    EXPECT_EQ(StatisticsPixel(60, 60), Picture(members, "ustawienia.jpg").Pixel(60, 60));

    window.reset();
    app.reset();
    // With this key gone as well, the new player's page has to go two steps down the chain, past
    // the continuation picture to the menu picture.
    EditInfo(members, "TloKontynuacja", "");
    Install("Night.skv", members);
    // A plain start is enough, as the folder still holds the Start.dat that names skin 4.
    Start();
    const ui::Bitmap menu = Picture(members, "menu.jpg");
    EXPECT_EQ(SurfacePixel("ImKontynuacjaGracz", 50, 50), menu.Pixel(50, 50));
    EXPECT_EQ(SurfacePixel("ImNowyGracz", 50, 50), menu.Pixel(50, 50));
}

TEST_F(SkinPackageTest, OuterBackgroundIsTiledOrCutToItsMiddleBand) {
    auto members = Shipped("Night");
    EditInfo(members, "TloBig", "TloBig=pola24.jpg");  // 144 x 24: tiled
    Install("Night.skv", members);
    workArea = {0, 0, 1280, 984};
    StartWithSkin(4);
    const ui::Bitmap small = Picture(members, "pola24.jpg");
    // The point (1157, 963) lies in the ninth tile across and the forty-first down, and falls on
    // (5, 3) of the small picture. That ninth tile is cut by the window edge, since 9 * 144 = 1296
    // is more than 1280.
    EXPECT_EQ(SurfacePixel("ImTloBig", 144 * 8 + 5, 24 * 40 + 3), small.Pixel(5, 3));

    window.reset();
    app.reset();
    EditInfo(members, "TloBig", "TloBig=twarz.jpg");  // 800 x 572 on a window 400 high: its middle rows
    Install("Night.skv", members);
    workArea = {0, 0, 1280, 400};
    Start();
    const ui::Bitmap tall = Picture(members, "twarz.jpg");
    // The rows cut off above are (572 - 400) / 2 = 86, so window row 0 shows picture row 86 and
    // row 399 shows row 485. Across, the picture still repeats: column 810 is column 10 of the
    // second copy.
    EXPECT_EQ(SurfacePixel("ImTloBig", 800 + 10, 0), tall.Pixel(10, (572 - 400) / 2));
    EXPECT_EQ(SurfacePixel("ImTloBig", 3, 399), tall.Pixel(3, (572 - 400) / 2 + 399));
}

TEST_F(SkinPackageTest, BothShippedPackagesAreListedAndChosenInTheSettings) {
    Install("Night.skv", Shipped("Night"));
    Install("Meadow.skv", Shipped("Meadow"));
    Start();
    const auto& names = Named<ui::ListBox>("mUstawieniaSkorka").Items();
    ASSERT_EQ(names.size(), 5u);
    EXPECT_FALSE(Named("PPrzyciskiSkory").Visible());
    const int meadow = static_cast<int>(std::find(names.begin(), names.end(), "Meadow") - names.begin());
    OpenMenu();
    ClickOn("LNUstawienia");
    Named<ui::ListBox>("mUstawieniaSkorka").SetItemIndex(meadow);
    ClickOn("BUstawieniaWprowadz");
    EXPECT_TRUE(backend->MessageBoxes().empty());
    // The list box counts from 0 and the setting from 1, hence the one added.
    EXPECT_EQ(Game().settings.SkinIndex, meadow + 1);
    EXPECT_EQ(Named("PTlo").BoundsRect(), (ui::Rect{112, 98, 900, 640}));
}

// The chosen skin is kept by its name too: packages added before it in the list, or removed, do not change
// it; when the package itself is gone, Air takes its place with the message of a package that cannot be
// opened.
TEST_F(SkinPackageTest, TheChosenSkinStaysChosenWhenPackagesComeAndGo) {
    Install("Night.skv", Shipped("Night"));
    Install("Meadow.skv", Shipped("Meadow"));
    Start();
    const auto& names = Named<ui::ListBox>("mUstawieniaSkorka").Items();
    EXPECT_EQ(std::vector<std::string>(names.begin() + 3, names.end()),
              (std::vector<std::string>{"Meadow", "Night"}));  // packages in the order of their names
    OpenMenu();
    ClickOn("LNUstawienia");
    Named<ui::ListBox>("mUstawieniaSkorka").SetItemIndex(4);
    ClickOn("BUstawieniaWprowadz");
    ASSERT_EQ(Game().settings.SkinIndex, 5);
    EXPECT_EQ(ReadBytes(folder.File("Skin.dat")), "Night\n");
    // Ends the program as a user would leave it, with Start.dat and Skin.dat kept in the folder
    // for the next start.
    TearDown();

    // A package that sorts before it: Night moves down a place, and stays chosen.
    Install("Autumn.skv", Shipped("Meadow"));
    Start();
    EXPECT_TRUE(backend->MessageBoxes().empty());
    // Start.dat still said 5, which is now Meadow's place: Autumn is 4, Meadow 5 and Night 6. The
    // name in Skin.dat therefore has to win over the number.
    EXPECT_EQ(Game().settings.SkinIndex, 6);
    EXPECT_EQ(window->Skins().Skins().at(5).name, "Night");
    TearDown();

    // The chosen package itself is gone.
    std::filesystem::remove(folder.File("Skins/Night.skv"));
    Start();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kOpenMessage});
    ExpectAirInPlace();
    // The fallback replaces the stored name too, so Skin.dat and Start.dat agree on Air.
    EXPECT_EQ(ReadBytes(folder.File("Skin.dat")), "Air\n");
}

TEST_F(SkinPackageTest, ASkinChosenDuringPlayPlacesTheBoardInItsOwnArea) {
    Install("Meadow.skv", Shipped("Meadow"));
    Start();
    EnterNewPlayer("Ola");
    const core::PixelPos airOrigin = Game().placement.boardOrigin;
    OpenMenu();
    ClickOn("LNUstawienia");
    Named<ui::ListBox>("mUstawieniaSkorka").SetItemIndex(3);
    ClickOn("BUstawieniaWprowadz");
    ASSERT_TRUE(backend->MessageBoxes().empty());
    // If both skins had the same area, a board left in its old place would pass the checks below.
    ASSERT_NE(Game().boardArea, core::kDefaultBoardArea);  // Meadow's area lies elsewhere
    const kernel::Board& board = Game().board;
    EXPECT_EQ(Game().placement.boardOrigin,
              core::PlaceBoard(Game().placement.tileSize, board.width, board.height, Game().boardArea));
    EXPECT_NE(Game().placement.boardOrigin, airOrigin);
    EXPECT_TRUE(Game().state.playAllowed);
}

TEST_F(SkinPackageTest, PicturesTakeTheirPixelsFromTheSkinsBudget) {
    Install("Night.skv", Shipped("Night"));
    skins::TVfsPAK package;
    ASSERT_TRUE(package.Open(folder.File("Skins/Night.skv")));
    const auto info = package.Extract("Info.txt");
    ASSERT_TRUE(info.has_value());
    const auto description = skins::SkinDescription::Parse(std::string(info->begin(), info->end()));
    ui::Bitmap sheet;
    std::int64_t left = kSkinPixelBudget;
    // The last argument is read and written: it holds the pixels still allowed, and a loaded
    // picture takes its width times height from it. A 144 x 24 sheet, for instance, takes 3456.
    LoadJpegFromPackage(package, description, "P24", sheet, left);
    const std::int64_t pixels = static_cast<std::int64_t>(sheet.Width()) * sheet.Height();
    ASSERT_GT(pixels, 0);
    EXPECT_EQ(left, kSkinPixelBudget - pixels);
    // One pixel short of the picture: refused before decoding, the bitmap and the budget untouched.
    left = pixels - 1;
    // The odd little size serves as a mark: a bitmap replaced in spite of the refusal would no
    // longer be 3 wide.
    ui::Bitmap untouched(3, 2);
    EXPECT_THROW(LoadJpegFromPackage(package, description, "P24", untouched, left), ui::Error);
    EXPECT_EQ(untouched.Width(), 3);
    EXPECT_EQ(left, pixels - 1);
}

TEST_F(SkinPackageTest, AFaceSmallerThanItsPanelFillsOnlyItsCorner) {
    auto members = Shipped("Night");
    EditInfo(members, "Adres", "Adres=pola15.jpg");  // a 90 x 15 tile sheet as the 800 x 572 face
    Install("Night.skv", members);
    StartWithSkin(4);
    EXPECT_TRUE(backend->MessageBoxes().empty());
    EXPECT_EQ(Game().settings.SkinIndex, 4);
    const ui::Bitmap face = Picture(members, "pola15.jpg");
    ASSERT_EQ(face.Width(), 90);
    EXPECT_EQ(SurfacePixel("ImTlo", 5, 5), face.Pixel(5, 5));
    // This is the last pixel of the 90 x 15 picture, so it is drawn in its own size, right up to
    // its edge, and not stretched over the panel.
    EXPECT_EQ(SurfacePixel("ImTlo", 89, 14), face.Pixel(89, 14));
    EXPECT_EQ(SurfacePixel("ImTlo", 400, 300), ui::colors::kBlack);  // nothing of the picture out here

    // A level on it draws over the black board background, whose source lay outside the picture.
    EnterNewPlayer("Ola");
    EXPECT_TRUE(Game().state.playAllowed);
    OpenMenu();
    ClickOn("LGraczNew");  // clears the board area
    const core::PixelPos area = Game().boardArea;
    EXPECT_EQ(SurfacePixel("ImTlo", area.x + 300, area.y + 200), ui::colors::kBlack);
}

// ---- broken packages -------------------------------------------------------------------------------

struct BrokenCase {
    // Also becomes the test's name, so two labels must still differ once their punctuation and
    // blanks have turned into underscores.
    const char* what;
    std::function<void(std::vector<Member>&)> edit;  // applied to Night's members
    const char* rawFile;                             // written as Night.skv instead, when set
    const char* message;
};

class BrokenPackageTest : public SkinPackageTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenPackageTest, FallsBackToAirWithItsMessage) {
    const BrokenCase& c = GetParam();
    auto members = Shipped("Night");
    if (c.rawFile != nullptr) {
        WriteBytes(folder.File("Skins/Night.skv"), c.rawFile);
    } else {
        c.edit(members);
        auto bytes = Package(members);
        // The directory is out of reach of an edit of the members, so this case changes the packed
        // bytes. It is picked by its label, which has to match the one in the list below;
        // otherwise the package stays whole, Night loads, and the test fails.
        if (std::string(c.what) == "member range beyond the file") {
            // The last directory entry's size is made to reach past the end of the file.
            skins::testing::PutInt32(bytes, bytes.size() - 4, 1 << 30);
        }
        WriteBytes(folder.File("Skins/Night.skv"), Bytes(bytes));
    }
    StartWithSkin(4);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message}) << c.what;
    ExpectAirInPlace();
}

// Does nothing, but can be called: an empty std::function would throw for the case that goes
// through the edit step without changing a member.
const auto kNoEdit = [](std::vector<Member>&) {};

INSTANTIATE_TEST_SUITE_P(
    Kinds, BrokenPackageTest,
    ::testing::Values(
        BrokenCase{"not a package", kNoEdit, "just some text, no archive", kOpenMessage},
        BrokenCase{"no Info.txt",
                   [](std::vector<Member>& m) {
                       std::erase_if(m, [](const Member& x) { return x.name == "Info.txt"; });
                   },
                   nullptr, kOpenMessage},
        BrokenCase{"required picture key absent", [](std::vector<Member>& m) { EditInfo(m, "TloBig", ""); },
                   nullptr, kLoadMessage},
        BrokenCase{"blank before the equals sign",
                   [](std::vector<Member>& m) { EditInfo(m, "TloBig", "TloBig =niebo.jpg"); }, nullptr,
                   kLoadMessage},
        BrokenCase{"blank after an integer",
                   [](std::vector<Member>& m) { EditInfo(m, "Program.Width", "Program.Width=800 "); },
                   nullptr, kLoadMessage},
        BrokenCase{"named member missing",
                   [](std::vector<Member>& m) { EditInfo(m, "TloStatus", "TloStatus=brak.jpg"); }, nullptr,
                   kLoadMessage},
        BrokenCase{"member not a JPEG",
                   [](std::vector<Member>& m) { MemberNamed(m, "pola15.jpg").bytes = "not a picture"; },
                   nullptr, kLoadMessage},
        BrokenCase{"face beyond the bitmap limit",
                   [](std::vector<Member>& m) { EditInfo(m, "Program.Width", "Program.Width=20000"); },
                   nullptr, kLoadMessage},
        BrokenCase{"status size beyond the bitmap limit",
                   [](std::vector<Member>& m) { EditInfo(m, "PStatus.Height", "PStatus.Height=$7FFFFFFF"); },
                   nullptr, kLoadMessage},
        BrokenCase{"colour that is no colour",
                   [](std::vector<Member>& m) { EditInfo(m, "KolorEdita", "KolorEdita=navy"); }, nullptr,
                   kLoadMessage},
        BrokenCase{"member range beyond the file", kNoEdit, nullptr, kLoadMessage},
        BrokenCase{"tiny picture declaring 16384 x 16384 pixels",
                   [](std::vector<Member>& m) {
                       // The frame header's height and width, big-endian, right after its length and
                       // precision.
                       std::string& jpeg = MemberNamed(m, "pola15.jpg").bytes;
                       std::size_t sof = 0;
                       while (
                           !(jpeg[sof] == '\xFF' && (jpeg[sof + 1] == '\xC0' || jpeg[sof + 1] == '\xC2'))) {
                           ++sof;
                       }
                       jpeg.replace(sof + 5, 4, "\x40\x00\x40\x00");
                       // The min keeps a file that is already shorter from being padded with zero
                       // bytes.
                       jpeg.resize(std::min<std::size_t>(jpeg.size(), 304));
                   },
                   nullptr, kLoadMessage}),
    [](const ::testing::TestParamInfo<BrokenCase>& param) {
        std::string name;
        for (const char ch : std::string(param.param.what)) {
            // Test names may hold only letters, digits and underscores, so "no Info.txt" becomes
            // no_Info_txt. The cast is needed because isalnum is undefined for negative char
            // values.
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

TEST_F(SkinPackageTest, APackageListedUnderAnotherExtensionIsLookedForAsSkv) {
    // The list accepts the file because its name ends in skv, and shows it as Night, skin 4.
    // Loading then looks for Night.skv, which is not there, so the program reports a package that
    // cannot be opened.
    Install("Night.askv", Shipped("Night"));
    StartWithSkin(4);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kOpenMessage});
    ExpectAirInPlace();
}

}  // namespace
}  // namespace bp::shell::testing
