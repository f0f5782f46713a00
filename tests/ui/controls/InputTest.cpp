// Mouse and keyboard routing: clicks, capture, disabled controls, key preview, focus, check boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixture.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Image.h"
#include "ui/Keys.h"
#include "ui/Label.h"
#include "ui/ListBox.h"

namespace bp::ui::testing {
namespace {

// Feeds mouse and key events to a form through the headless backend and records what its handlers
// see. An event goes from the backend through the application's message loop to the form, which
// picks the control: by position for the mouse, by focus for keys. Tests therefore call
// ProcessMessages before they check a result. The mouse fixture logs down, up and click from three
// overlapping controls into one list, so order and receiver are checked together; the key fixture
// records what the form's own handler gets.
class InputTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        // Added first and as large as the form, so the labels added later lie over it and it
        // receives what misses them.
        image = &form->Add<Image>("ImTlo");
        image->SetBounds(0, 0, 200, 150);
        left = &form->Add<Label>("LMenuKlik");
        left->SetBounds(10, 10, 40, 20);
        right = &form->Add<Label>("LClose");
        right->SetBounds(100, 10, 40, 20);
        for (Control* c : std::vector<Control*>{image, left, right}) {
            // The pointer c is captured by value: the handlers run long after the loop variable is
            // gone. The name in the entry tells which control got the event.
            c->OnClick = [this, c] { log.push_back("click " + c->Name()); };
            c->OnMouseDown = [this, c](MouseButton, ShiftState, int, int) {
                log.push_back("down " + c->Name());
            };
            c->OnMouseUp = [this, c](MouseButton, ShiftState, int, int) { log.push_back("up " + c->Name()); };
        }
    }

    Image* image = nullptr;
    Label* left = nullptr;
    Label* right = nullptr;
    std::vector<std::string> log;
};

TEST_F(InputTest, AClickNeedsPressAndReleaseOnTheSameControl) {
    struct Case {
        const char* what;
        int releaseX;
        int releaseY;
        std::vector<std::string> expected;
    };
    // The press is at 20, 20, inside LMenuKlik, which covers x from 10 to 50 and y from 10 to 30.
    // So 45, 28 is still on it, while 110, 20 is on LClose. When there is a click, it comes before
    // the up entry.
    const std::vector<Case> cases{
        {"same point", 20, 20, {"down LMenuKlik", "click LMenuKlik", "up LMenuKlik"}},
        {"elsewhere on the control", 45, 28, {"down LMenuKlik", "click LMenuKlik", "up LMenuKlik"}},
        // The pressed control keeps the mouse: the release is its own, but no click.
        {"on another control", 110, 20, {"down LMenuKlik", "up LMenuKlik"}},
        {"on the picture behind", 80, 80, {"down LMenuKlik", "up LMenuKlik"}},
        {"outside the window", 400, -5, {"down LMenuKlik", "up LMenuKlik"}},
    };
    for (const Case& c : cases) {
        log.clear();
        backend->MouseDown(*form, 20, 20);
        backend->MouseUp(*form, c.releaseX, c.releaseY);
        app->ProcessMessages();
        EXPECT_EQ(log, c.expected) << c.what;
    }
}

TEST_F(InputTest, OnlyTheLeftButtonClicks) {
    backend->MouseDown(*form, 20, 20, MouseButton::Right);
    backend->MouseUp(*form, 20, 20, MouseButton::Right);
    app->ProcessMessages();
    // The right button still reports down and up to the control; only the click is missing.
    EXPECT_EQ(log, (std::vector<std::string>{"down LMenuKlik", "up LMenuKlik"}));
}

TEST_F(InputTest, MouseDownCarriesButtonModifiersAndLocalPosition) {
    MouseButton button{};
    ShiftState shift;
    Point at;
    // Replaces the logging handler of this one label, so the log stays empty here.
    right->OnMouseDown = [&](MouseButton b, ShiftState s, int x, int y) {
        button = b;
        shift = s;
        at = {x, y};
    };
    backend->MouseDown(*form, 105, 17, MouseButton::Left, Shift::Alt);
    app->ProcessMessages();
    EXPECT_EQ(button, MouseButton::Left);
    // The pressed button is itself part of the shift state, so Alt with the left button gives two
    // flags.
    EXPECT_EQ(shift, Shift::Alt | Shift::Left);
    // Makes sure that comparison tells states apart: one extra flag must make them unequal.
    EXPECT_NE(shift, ShiftState(Shift::Alt) | Shift::Left | Shift::Ctrl);
    // Positions are relative to the control: 105 - 100 = 5 and 17 - 10 = 7.
    EXPECT_EQ(at, (Point{5, 7}));
}

TEST_F(InputTest, DisabledLabelIgnoresClicksAndShieldsWhatIsBehind) {
    left->SetEnabled(false);
    backend->Click(*form, 20, 20);
    app->ProcessMessages();
    // The picture lies under this point and would log too if the click fell through. The streamed
    // log.front() is evaluated only when the check fails, thus only when the log has an entry.
    EXPECT_TRUE(log.empty()) << log.front();

    left->SetEnabled(true);
    backend->Click(*form, 20, 20);
    app->ProcessMessages();
    // Down, click and up: enabling the label again restores all three.
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(InputTest, HiddenControlsAreNotHit) {
    right->Hide();
    backend->Click(*form, 110, 20);
    app->ProcessMessages();
    // Unlike a disabled control, a hidden one lets the click through to the picture behind it.
    EXPECT_EQ(log, (std::vector<std::string>{"down ImTlo", "click ImTlo", "up ImTlo"}));
}

TEST_F(InputTest, HandCursorFollowsThePointerUnlessTheHourglassOverridesIt) {
    left->SetCursor(CursorKind::Hand);
    backend->MouseMove(*form, 20, 20);
    app->ProcessMessages();
    EXPECT_EQ(backend->Cursor(), CursorKind::Hand);

    // The override takes effect at once, without a message or a mouse move.
    app->SetScreenCursor(CursorKind::Hourglass);
    EXPECT_EQ(backend->Cursor(), CursorKind::Hourglass);
    // Moves off the label while the hourglass is up. When the override ends, the cursor must match
    // the control now under the pointer, so it becomes Default and not the earlier Hand.
    backend->MouseMove(*form, 80, 80);
    app->ProcessMessages();
    EXPECT_EQ(backend->Cursor(), CursorKind::Hourglass);
    app->SetScreenCursor(CursorKind::Default);
    EXPECT_EQ(backend->Cursor(), CursorKind::Default);
}

// ---- keys ----------------------------------------------------------------------------------------

class KeyTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        list = &form->Add<ListBox>("mUstawieniaSkorka");
        list->SetBounds(10, 10, 100, 65);
        for (const char* name : {"Air", "Floor", "Snake"})
            list->Add(name);
        // Starts in the middle of three rows so the selection can move either way.
        list->SetItemIndex(1);
        form->SetKeyPreview(true);
        // The key comes by reference, and setting it to 0 consumes it. It is recorded first, so
        // seen holds the original value even for consumed keys.
        form->OnKeyDown = [this](std::uint16_t& key, ShiftState shift) {
            seen.push_back(key);
            if (key == vk::kLeft || (key == vk::kDown && shift == ShiftState(Shift::Ctrl)))
                key = 0;
        };
        list->SetFocus();
    }

    ListBox* list = nullptr;
    std::vector<std::uint16_t> seen;
};

TEST_F(KeyTest, PreviewSeesKeysFirstAndConsumedKeysReachNoControl) {
    struct Case {
        std::uint16_t key;
        ShiftState shift;
        int selection;
    };
    // The selection carries over from case to case, so the order of the rows matters: it starts at
    // 1 and runs 2, 2, 2, 1, 1, 0, 0.
    const std::vector<Case> cases{
        {vk::kDown, {}, 2},           // passed on: the focused list moves
        {vk::kDown, {}, 2},           // already at the end
        {vk::kDown, Shift::Ctrl, 2},  // consumed by the form
        {vk::kUp, {}, 1},             // passed on
        {vk::kLeft, {}, 1},           // consumed
        {vk::kUp, Shift::Alt, 0},     // modifiers do not stop the list
        {vk::kUp, {}, 0},             // already at the top
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        backend->KeyDown(*form, cases[i].key, cases[i].shift);
        app->ProcessMessages();
        EXPECT_EQ(list->ItemIndex(), cases[i].selection) << "case " << i;
        // The form sees each key exactly once, consumed or not. ASSERT ends the test on a
        // mismatch, before back() is called on what might be an empty vector.
        ASSERT_EQ(seen.size(), i + 1);
        EXPECT_EQ(seen.back(), cases[i].key);
    }
}

TEST_F(KeyTest, KeysGoToTheFocusedControlOnly) {
    auto& other = form->Add<ListBox>("MUstawieniaZestawy");
    other.SetBounds(120, 10, 60, 65);
    other.Add("a");
    other.Add("b");
    other.SetFocus();
    backend->KeyDown(*form, vk::kDown);
    app->ProcessMessages();
    // The first list keeps its row although it comes earlier in the form; focus decides, not
    // order.
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(other.ItemIndex(), 0);

    // A hidden focused control takes no keys.
    other.Hide();
    backend->KeyDown(*form, vk::kDown);
    app->ProcessMessages();
    // A second row exists below, so a delivered key would have moved the selection. The preview
    // still sees the key, which makes two in all.
    EXPECT_EQ(other.ItemIndex(), 0);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(KeyTest, WithoutPreviewTheFormSeesOnlyKeysNoControlTakes) {
    form->SetKeyPreview(false);
    backend->KeyDown(*form, vk::kDown);
    app->ProcessMessages();
    // The focused list took the key, moving from 1 to 2, so the form was not told.
    EXPECT_TRUE(seen.empty());
    // With no focused control nobody takes the key, and it reaches the form's handler even without
    // preview.
    form->FocusControl(nullptr);
    backend->KeyDown(*form, vk::kDown);
    app->ProcessMessages();
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(list->ItemIndex(), 2);
}

// ---- check boxes ---------------------------------------------------------------------------------

TEST_F(InputTest, CheckBoxFlipsItsTickBeforeItsHandlerAndCodeFiresOnlyOnChange) {
    auto& box = form->Add<CheckBox>("ChUstawieniaMuzyka");
    box.SetBounds(150, 100, 13, 13);
    std::vector<bool> seenByHandler;
    // Reads the tick while the handler runs, which proves that the box has already flipped by
    // then.
    box.OnClick = [&] { seenByHandler.push_back(box.Checked()); };

    backend->Click(*form, 155, 105);
    app->ProcessMessages();
    EXPECT_EQ(seenByHandler, std::vector<bool>{true});

    // The click left the box ticked, so this changes nothing and must stay silent. Setting it to
    // false is a real change and runs the handler just as a click does.
    box.SetChecked(true);
    EXPECT_EQ(seenByHandler.size(), 1u) << "setting the same value ran the handler";
    box.SetChecked(false);
    EXPECT_EQ(seenByHandler, (std::vector<bool>{true, false}));

    // A click on a label beside the box changes no tick.
    backend->Click(*form, 20, 20);
    app->ProcessMessages();
    EXPECT_FALSE(box.Checked());
}

TEST_F(InputTest, ButtonHighlightsUnderThePointerAndClicks) {
    auto& button = form->Add<Button>("BWprowadzNowyGracz");
    button.SetBounds(20, 100, 80, 25);
    button.SetColor(Color{20, 20, 120});
    button.SetCaption("OK");
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    // Lets the button be painted before its plain colour is sampled. The point 22, 112 lies two
    // pixels inside its left edge.
    app->ProcessMessages();
    const Color plain = Shown(22, 112);

    backend->MouseMove(*form, 50, 110);
    app->ProcessMessages();
    EXPECT_TRUE(button.Hovered());
    EXPECT_NE(Shown(22, 112), plain);

    backend->Click(*form, 50, 110);
    app->ProcessMessages();
    EXPECT_EQ(clicks, 1);

    // A point outside the button, which reaches to x 100 and y 125. The colour must return to the
    // exact earlier value, not merely change again.
    backend->MouseMove(*form, 150, 140);
    app->ProcessMessages();
    EXPECT_FALSE(button.Hovered());
    EXPECT_EQ(Shown(22, 112), plain);
}

TEST(ButtonColours, CaptionContrastsWithTheFace) {
    EXPECT_EQ(ContrastingText(Color{0, 0, 128}), colors::kWhite);
    EXPECT_EQ(ContrastingText(Color{255, 255, 0}), colors::kBlack);
    // Mid grey settles the middle of the scale: 128 in all three channels counts as light and gets
    // black text, while 128 in green alone is still dark enough for white.
    EXPECT_EQ(ContrastingText(Color{128, 128, 128}), colors::kBlack);
    EXPECT_EQ(ContrastingText(Color{0, 128, 0}), colors::kWhite);
}

}  // namespace
}  // namespace bp::ui::testing
