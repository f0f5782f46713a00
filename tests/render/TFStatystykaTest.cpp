// The statistics window: its texts and its modal life on the headless back end.
#include <gtest/gtest.h>

#include "platform/headless/HeadlessBackend.h"
#include "render/TFStatystyka.h"
#include "ui/Label.h"

namespace bp::render {
namespace {

using platform::headless::HeadlessBackend;

// Runs the statistics window on a headless back end, which each test hands over to the application
// it builds. The text test only fills the window and reads its labels. The modal tests set OnIdle
// before ShowModal, because that call returns only once the window has closed, so the click or key
// that closes it has to come from inside the loop. They then count the calls of OnCloseClick and
// check that the window is hidden.
TEST(TFStatystykaTest, FillSetsTitleAndSeparateLines) {
    auto owned = std::make_unique<HeadlessBackend>();
    ui::Application app(std::move(owned));
    ui::Form main(app, "FGlowny");
    TFStatystyka statistics(app);
    StatusValues values;
    values.playerName = "Ola";
    statistics.FillStatistics(values, true);
    auto& title = statistics.Form().Find<ui::Label>("LStatystyka");
    auto& data = statistics.Form().Find<ui::Label>("LStatystykaDane");
    EXPECT_EQ(title.Caption(), "   Statystyka - Koniec gry");
    // Position 0 means that the text starts with the player's line; the lines are parted by \r,
    // not \n.
    EXPECT_EQ(data.Caption().find("Player: Ola\rName: "), 0u);
    statistics.FillStatistics(values, false);
    EXPECT_EQ(title.Caption(), "   Statystyka");
}

TEST(TFStatystykaTest, CloseButtonRunsTheOwnersHandlerAndEndsTheModalLoop) {
    auto owned = std::make_unique<HeadlessBackend>();
    // Taken before the move below, which leaves owned empty; the back end itself lives on inside
    // app.
    HeadlessBackend& backend = *owned;
    ui::Application app(std::move(owned));
    ui::Form main(app, "FGlowny");
    main.SetBounds(0, 0, 300, 300);
    main.Show();
    TFStatystyka statistics(app);
    int closes = 0;
    statistics.OnCloseClick = [&] { ++closes; };
    ui::Control& close = statistics.Form().Find<ui::Control>("BStatystykaClose");
    backend.OnIdle = [&] {
        // The button's origin within the form plus 5 each way gives a point inside the button.
        const ui::Point p = close.FormOrigin();
        backend.Click(statistics.Form(), p.x + 5, p.y + 5);
    };
    statistics.ShowModal();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(statistics.Form().Visible());
    EXPECT_EQ(backend.FocusedWindow(), main.Window());
}

TEST(TFStatystykaTest, EscapeAndEnterCloseLikeTheButton) {
    for (const std::uint16_t key : {ui::vk::kEscape, ui::vk::kReturn}) {
        auto owned = std::make_unique<HeadlessBackend>();
        HeadlessBackend& backend = *owned;
        ui::Application app(std::move(owned));
        ui::Form main(app, "FGlowny");
        main.SetBounds(0, 0, 300, 300);
        main.Show();
        TFStatystyka statistics(app);
        int closes = 0;
        statistics.OnCloseClick = [&] { ++closes; };
        int idles = 0;
        backend.OnIdle = [&] {
            // A key that is not a closing one first; should the window not close, the button does it.
            if (++idles == 1) {
                backend.KeyDown(statistics.Form(), ui::vk::Letter('A'), {});
            } else if (idles == 2) {
                backend.KeyDown(statistics.Form(), key, {});
            } else {
                // ADD_FAILURE notes the failure without leaving the lambda, so the click below
                // still ends the modal loop and the test fails instead of hanging.
                ADD_FAILURE() << "key " << key << " did not close the window";
                const ui::Point p = statistics.Form().Find<ui::Control>("BStatystykaClose").FormOrigin();
                backend.Click(statistics.Form(), p.x + 5, p.y + 5);
            }
        };
        statistics.ShowModal();
        EXPECT_EQ(closes, 1) << key;
        EXPECT_FALSE(statistics.Form().Visible());
    }
}

}  // namespace
}  // namespace bp::render
