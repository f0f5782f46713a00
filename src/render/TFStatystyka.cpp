// The statistics window's controls at their design places and sizes; the skin moves and paints them.
#include "render/TFStatystyka.h"

#include "ui/Keys.h"

namespace bp::render {

namespace {

constexpr int kDesignSide = 224;

}  // namespace

TFStatystyka::TFStatystyka(ui::Application& app)
    : form_(app, "FStatystyka"),
      ImStatystyka(form_.Add<ui::Image>("ImStatystyka")),
      PStatystyka(form_.Add<ui::Panel>("PStatystyka")),
      LStatystyka(form_.Add<ui::Label>("LStatystyka")),
      LStatystykaDane(form_.Add<ui::Label>("LStatystykaDane")),
      BStatystykaClose(form_.Add<ui::Button>("BStatystykaClose")) {
    form_.SetCaption("Statystyka");
    form_.SetBounds(0, 0, kDesignSide, kDesignSide);
    form_.SetColor(ui::colors::kBlack);

    // The picture surface keeps its design size; the skin paints it from the top-left corner.
    ImStatystyka.SetBounds(0, 0, 376, 360);
    PStatystyka.SetBounds(0, 0, kDesignSide, kDesignSide);
    PStatystyka.Hide();

    LStatystyka.SetBounds(9, 13, 200, 15);
    LStatystyka.SetBold(true);
    LStatystyka.SetCaption("   Statystyka");

    LStatystykaDane.SetBounds(23, 36, 190, 120);

    BStatystykaClose.SetBounds(112, 176, 88, 25);
    BStatystykaClose.SetCaption("Zamknij");
    BStatystykaClose.OnClick = [this] { BStatystykaCloseClick(); };

    // Esc and Enter close the window as its button does, so the keyboard alone can go on playing.
    form_.SetKeyPreview(true);
    form_.OnKeyDown = [this](std::uint16_t& key, ui::ShiftState) {
        if (key == ui::vk::kEscape || key == ui::vk::kReturn) {
            key = 0;
            BStatystykaCloseClick();
        }
    };
}

void TFStatystyka::FillStatistics(const StatusValues& values, bool end) {
    LStatystyka.SetCaption(StatisticsTitle(end, values.language));
    LStatystykaDane.SetCaption(StatisticsText(values));
}

void TFStatystyka::ShowModal() {
    form_.ShowModal();
    // The desktop does not hand the focus back by itself when the second window goes.
    ui::Application& app = form_.App();
    if (ui::Form* main = app.MainForm(); main != nullptr && main->Window() != ui::kNoWindow) {
        app.GetBackend().FocusWindow(main->Window());
    }
}

void TFStatystyka::BStatystykaCloseClick() {
    if (OnCloseClick) {
        OnCloseClick();
    }
    form_.Close();
}

}  // namespace bp::render
