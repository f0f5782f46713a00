// The toolkit demo window: builds its controls, closes on Esc and reports input line by line.
#include "app/DemoWindow.h"

#include <ostream>
#include <string>

#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/Image.h"
#include "ui/Keys.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Win1250.h"

namespace bp::app {

namespace {

constexpr ui::Color kText{230, 230, 235};

// Names are appended in the fixed order Shift, Alt, Ctrl, each with its own leading plus, so the
// result can directly follow a key code: 65 with Ctrl and Shift held reads "65+Shift+Ctrl". With
// none of the three held it is empty.
std::string ShiftNames(ui::ShiftState shift) {
    std::string names;
    if (shift.Has(ui::Shift::Shift))
        names += "+Shift";
    if (shift.Has(ui::Shift::Alt))
        names += "+Alt";
    if (shift.Has(ui::Shift::Ctrl))
        names += "+Ctrl";
    return names;
}

ui::Bitmap Gradient(int width, int height) {
    ui::Bitmap picture(width, height);
    // The canvas is a temporary that ends with this statement, so nothing still refers to the
    // bitmap when it is returned.
    ui::Canvas(picture).GradientRect(picture.Bounds(), DemoWindow::kGradientTop, DemoWindow::kGradientBottom);
    return picture;
}

}  // namespace

// The handlers set here and in the two build methods capture this, so the object must stay at its
// address while its forms can raise events. The report stream is held by reference and must
// outlive the window.
DemoWindow::DemoWindow(ui::Application& app, const std::string& programFolder, std::ostream& report)
    : form_(app, "FDemo"), dialog_(app, "FDemoDialog"), report_(report) {
    form_.SetCaption("ballpush");
    form_.SetColor(kBackground);
    form_.SetKeyPreview(true);
    form_.OnKeyDown = [this](std::uint16_t& key, ui::ShiftState shift) { KeyPressed(key, shift); };
    form_.OnShow = [this] { Say("shown"); };
    Build(app.WorkArea(), programFolder);
    BuildDialog(app.WorkArea());
}

void DemoWindow::Build(const ui::Rect& area, const std::string& programFolder) {
    form_.SetBounds(area.left, area.top, area.width, area.height);

    auto& picture = form_.Add<ui::Image>("ImGradient");
    picture.SetBounds(20, 20, 320, 120);
    picture.SetPicture(Gradient(320, 120));

    auto& title = form_.Add<ui::Label>("LTitle");
    title.SetBounds(360, 20, 400, 20);
    title.SetFontColor(kText);
    title.SetBold(true);
    title.SetCaption("ballpush: toolkit demo (Esc ends it)");

    // Kept in a member because KeyPressed rewrites it. The pointer is null until this line, so no
    // key may reach the form before Build has run.
    lastKey_ = &form_.Add<ui::Label>("LLastKey");
    lastKey_->SetBounds(360, 50, 400, 20);
    lastKey_->SetFontColor(kText);
    lastKey_->SetCaption("Last key: none");

    auto& folder = form_.Add<ui::Label>("LFolder");
    folder.SetBounds(360, 80, 600, 20);
    folder.SetFontColor(kText);
    // File names are UTF-8 on this desktop; labels speak the game's code page.
    folder.SetCaption("Program folder: " + ui::Utf8ToCp1250(programFolder));

    auto& button = form_.Add<ui::Button>("BHello");
    button.SetBounds(20, 160, 120, 28);
    button.SetColor({70, 110, 200});
    button.SetCaption("Say hello");
    // Capturing the local reference by reference is sound after Build returns: it refers to the
    // control itself, which must live as long as its handler can run.
    button.OnClick = [this, &button] {
        ++clicks_;
        button.SetCaption("Clicked " + std::to_string(clicks_) + "x");
        Say("click BHello");
    };

    auto& modal = form_.Add<ui::Button>("BModal");
    modal.SetBounds(360, 160, 140, 28);
    modal.SetColor({70, 110, 200});
    modal.SetCaption("Modal window");
    modal.OnClick = [this] { OpenDialog(); };

    auto& name = form_.Add<ui::Edit>("EName");
    // Centred on the buttons of the same row: 163 plus half of 22 gives 174, as does 160 plus half
    // of 28.
    name.SetBounds(160, 163, 180, 22);
    name.SetMaxLength(14);
    name.SetColor(ui::colors::kWhite);
    name.SetText("Player");

    auto& sound = form_.Add<ui::CheckBox>("ChSound");
    sound.SetBounds(20, 205, 200, 18);
    sound.SetColor(kBackground);
    sound.SetFontColor(kText);
    sound.SetCaption("Sound effects");
    sound.OnClick = [this, &sound] { Say(sound.Checked() ? "check on" : "check off"); };

    auto& list = form_.Add<ui::ListBox>("MList");
    list.SetBounds(20, 240, 320, 8 * ui::ListBox::kItemHeight + 4);
    list.SetColor(ui::colors::kWhite);
    for (const char* item : {"Air", "Floor", "Snake", "Level set one", "Level set two"})
        list.Add(item);
    // The first item is selected before OnClick is set, so this handler cannot report the starting
    // selection as input.
    list.SetItemIndex(0);
    list.OnClick = [this, &list] { Say("select " + std::to_string(list.ItemIndex())); };
}

// Only prepares the dialog; OpenDialog shows this same form again on each click of the modal
// button.
void DemoWindow::BuildDialog(const ui::Rect& area) {
    constexpr int kWidth = 320;
    constexpr int kHeight = 130;
    dialog_.SetCaption("ballpush dialog");
    dialog_.SetColor({60, 70, 100});
    // Half of the spare space goes on each side, added to the area's own corner because that need
    // not be 0, 0. A 1280 x 800 area at the origin puts the dialog at 480, 335.
    dialog_.SetBounds(area.left + (area.width - kWidth) / 2, area.top + (area.height - kHeight) / 2, kWidth,
                      kHeight);
    dialog_.SetKeyPreview(true);
    dialog_.OnKeyDown = [this](std::uint16_t& key, ui::ShiftState) {
        if (key != ui::vk::kEscape)
            return;
        // The key is passed by reference, so the caller sees 0 and can tell it was used up here.
        // Other keys leave the handler unchanged.
        key = 0;
        dialog_.Close();
    };
    dialog_.OnShow = [this] { Say("modal shown"); };

    auto& text = dialog_.Add<ui::Label>("LDialog");
    text.SetBounds(20, 25, 280, 20);
    text.SetFontColor(kText);
    text.SetCaption("A modal window: OK or Esc closes it.");

    auto& ok = dialog_.Add<ui::Button>("BDialogOk");
    ok.SetBounds(120, 80, 80, 26);
    ok.SetColor({200, 200, 210});
    ok.SetCaption("OK");
    // OK ends the dialog through a modal result, where Esc calls Close; OpenDialog reports
    // whichever number ShowModal then returns.
    ok.OnClick = [this] { dialog_.SetModalResult(ui::kModalOk); };
}

void DemoWindow::OpenDialog() {
    // Does not return until the dialog is closed, so "modal shown" comes before the closing line
    // in the report.
    const int result = dialog_.ShowModal();
    Say("modal closed " + std::to_string(result));
}

void DemoWindow::KeyPressed(std::uint16_t& key, ui::ShiftState shift) {
    // Built before the key can be zeroed below, so Esc is also shown and reported with its real
    // code.
    const std::string text = std::to_string(key) + ShiftNames(shift.Keys());
    lastKey_->SetCaption("Last key: " + text);
    Say("key " + text);
    if (key == ui::vk::kEscape) {
        key = 0;
        form_.Close();
    }
}

void DemoWindow::Say(const std::string& line) {
    // endl flushes every line, so a script reading through a pipe gets it at once rather than when
    // a buffer fills.
    report_ << line << std::endl;
}

}  // namespace bp::app
