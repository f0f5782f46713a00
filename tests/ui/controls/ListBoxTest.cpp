// List boxes: sorted insertion, selection that scrolls into view, and pressing on items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixture.h"
#include "ui/ListBox.h"
#include "ui/Panel.h"

namespace bp::ui::testing {
namespace {

// Checks where a list box puts its items and which one it selects, first on bare lists called
// directly, then on a list in a panel on a form, where simulated input is queued and takes effect
// in ProcessMessages. The selection belongs to an item, so its index changes when sorting or
// inserting moves that item, and the top index moves only as far as showing the selection needs.
// The press tests record the selection from inside the mouse handler, which makes the order of
// selecting and notifying visible.
TEST(ListBoxOrder, SortedListKeepsAscendingOrderWithoutRegardToCase) {
    ListBox list("MKontynuacjaGracz");
    list.SetSorted(true);
    // Windows-1250: \xA3 is 'Ł', \x9C is 'ś'.
    for (const char* name : {"zenek", "Ola", "\xA3ukasz", "ala", "Lech", "Basia",
                             "Ma\x9C"
                             "ka",
                             "Masza", "ala"}) {
        list.Add(name);
    }
    // Comparing raw bytes would fail here: \xA3 is greater than any ASCII letter and would put
    // that name last, and capitals would come before "ala". The list must place it between L and M
    // instead.
    const std::vector<std::string> expected{"ala",
                                            "ala",
                                            "Basia",
                                            "Lech",
                                            "\xA3ukasz",
                                            "Masza",
                                            "Ma\x9C"
                                            "ka",
                                            "Ola",
                                            "zenek"};
    EXPECT_EQ(list.Items(), expected);
}

TEST(ListBoxOrder, ItemsHandedOverWholeEndInTheOrderAddingGives) {
    // Equal-weight names of different bytes and exact duplicates: their order must match too.
    const std::vector<std::string> names{"ola", "Ola", "ala", "zenek", "\xA3ukasz", "Ala", "ola", "Lech", ""};
    for (const bool sorted : {true, false}) {
        ListBox oneByOne("a");
        ListBox whole("b");
        oneByOne.SetSorted(sorted);
        whole.SetSorted(sorted);
        for (const std::string& name : names)
            oneByOne.Add(name);
        // An item and a selection are put in first, so the checks below prove that SetItems
        // replaces the old content and resets the index to -1.
        whole.Add("dropped");
        whole.SetItemIndex(0);
        whole.SetItems(names);
        EXPECT_EQ(whole.Items(), oneByOne.Items()) << sorted;
        EXPECT_EQ(whole.ItemIndex(), -1);
    }
}

TEST(ListBoxOrder, UnsortedListKeepsInsertionOrderAndSortingLaterKeepsTheSelection) {
    ListBox list("mUstawieniaSkorka");
    for (const char* name : {"Snake", "Air", "Floor"})
        list.Add(name);
    // Selects "Snake" at index 0. Sorting moves it behind "Air" and "Floor", so the same item must
    // then be found at index 2.
    list.SetItemIndex(0);
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"Snake", "Air", "Floor"}));
    list.SetSorted(true);
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"Air", "Floor", "Snake"}));
    EXPECT_EQ(list.ItemIndex(), 2);
}

TEST(ListBoxSelection, SettingTheIndexScrollsItIntoView) {
    ListBox list("MUstawieniaZestawy");
    list.SetBounds(0, 0, 150, 3 * ListBox::kItemHeight + 5);  // three whole items fit
    for (int i = 0; i < 10; ++i)
        list.Add("set" + std::to_string(i));
    struct Case {
        int set;
        int index;
        int top;
    };
    // The cases share one list and run in order, so each expected top depends on the scroll
    // position left by the case before. With three whole rows, moving down to item 5 gives top 5 -
    // 3 + 1 = 3, while 8 stays put because top 7 already shows 7 to 9.
    const std::vector<Case> cases{
        {1, 1, 0},               // already in view
        {5, 5, 3},               // below: becomes the last visible
        {9, 9, 7},   {8, 8, 7},  // in view: no scrolling
        {2, 2, 2},               // above: becomes the first visible
        {-1, -1, 2},             // nothing selected, nothing scrolled
        {10, -1, 2},             // out of range selects nothing
        {-7, -1, 2},
    };
    for (const Case& c : cases) {
        list.SetItemIndex(c.set);
        EXPECT_EQ(list.ItemIndex(), c.index) << "set " << c.set;
        EXPECT_EQ(list.TopIndex(), c.top) << "set " << c.set;
    }
    // Ten items have indices 0 to 9. SetItemIndex turns 10 into no selection, but reading an item
    // at that index throws.
    EXPECT_THROW(list.Item(10), Error);
}

TEST(ListBoxSelection, InsertingBeforeTheSelectionKeepsTheSameItemSelected) {
    ListBox list("MKontynuacjaGracz");
    list.SetSorted(true);
    list.Add("Marek");
    list.SetItemIndex(0);
    // "Adam" sorts before "Marek" and pushes it from index 0 to 1. A selection kept as a bare
    // number would now point at "Adam".
    list.Add("Adam");
    EXPECT_EQ(list.Item(list.ItemIndex()), "Marek");
    list.Clear();
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(list.Count(), 0);
}

// Fixture with a sorted list of five names, 39 pixels high, so exactly three 13-pixel rows fit.
// The panel is narrower than the list (100 against 150), and the presses at x = 30 fall inside
// both.
class ListPressTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        auto& holder = form->Add<Panel>("PPodListaGraczy");
        holder.SetBounds(20, 20, 100, 39);
        list = &holder.Add<ListBox>("MKontynuacjaGracz");
        list->SetBounds(0, 0, 150, 39);
        list->SetSorted(true);
        for (const char* name : {"Ewa", "Adam", "Olek", "Kuba", "Zosia"})
            list->Add(name);
        // Sorted order is Adam, Ewa, Kuba, Olek, Zosia, so this selects Adam. It runs before
        // OnClick is attached, which keeps the click count at zero when a test starts.
        list->SetItemIndex(0);
        list->OnMouseDown = [this](MouseButton b, ShiftState s, int, int) {
            presses.push_back({b, s, list->ItemIndex()});
        };
        list->OnClick = [this] { ++clicks; };
    }

    struct Press {
        MouseButton button;
        ShiftState shift;
        // The index as the handler saw it at the time of the press; reading it after the pump
        // could not show whether selecting came first.
        int selectionSeen;
    };
    ListBox* list = nullptr;
    std::vector<Press> presses;
    int clicks = 0;
};

TEST_F(ListPressTest, LeftPressSelectsBeforeTheHandlerOtherButtonsDoNot) {
    // Items are 13 pixels high from the list's top at y = 20.
    backend->MouseDown(*form, 30, 20 + 13 + 5, MouseButton::Left, Shift::Alt);
    // The left press lands at y = 38, and (38 - 20) / 13 gives row 1, Ewa. The right and middle
    // presses at y = 51 hit row 2, so a wrongly moved selection would show as index 2.
    backend->MouseUp(*form, 30, 20 + 13 + 5);
    backend->MouseDown(*form, 30, 20 + 26 + 5, MouseButton::Right);
    backend->MouseUp(*form, 30, 20 + 26 + 5, MouseButton::Right);
    backend->MouseDown(*form, 30, 20 + 26 + 5, MouseButton::Middle);
    backend->MouseUp(*form, 30, 20 + 26 + 5, MouseButton::Middle);
    app->ProcessMessages();

    ASSERT_EQ(presses.size(), 3u);
    EXPECT_EQ(presses[0].selectionSeen, 1);
    // The pressed button is itself part of the shift state, added to the Alt passed in.
    EXPECT_EQ(presses[0].shift, Shift::Alt | Shift::Left);
    EXPECT_EQ(presses[1].selectionSeen, 1);
    EXPECT_EQ(presses[1].button, MouseButton::Right);
    EXPECT_EQ(presses[2].selectionSeen, 1);
    EXPECT_EQ(list->Item(list->ItemIndex()), "Ewa");
    EXPECT_EQ(clicks, 1) << "only the left press is a selection by the user";
}

TEST_F(ListPressTest, PressOnAnEmptyListSelectsNothing) {
    list->Clear();
    backend->MouseDown(*form, 30, 25);
    app->ProcessMessages();
    ASSERT_EQ(presses.size(), 1u);
    // The mouse handler still runs without items, but it sees no selection and no click is
    // reported.
    EXPECT_EQ(presses[0].selectionSeen, -1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ListPressTest, ScrolledListMapsPressesToTheItemsInView) {
    list->SetItemIndex(4);  // Zosia; three items fit, so Kuba, Olek and Zosia show
    ASSERT_EQ(list->TopIndex(), 2);
    // y = 22 is 2 pixels into the first visible row, so the result is top index 2 plus row 0, not
    // item 0.
    backend->MouseDown(*form, 30, 22);
    app->ProcessMessages();
    EXPECT_EQ(list->Item(list->ItemIndex()), "Kuba");
}

TEST_F(ListPressTest, UpAndDownMoveTheSelectionOfTheFocusedListAndReportIt) {
    list->SetFocus();
    // Starting at index 0, four presses reach the last item and two more have nowhere to go. This
    // gives index 4 and four clicks, with no wrap to the start.
    for (int i = 0; i < 6; ++i)
        backend->KeyDown(*form, vk::kDown);
    app->ProcessMessages();
    EXPECT_EQ(list->ItemIndex(), 4);
    EXPECT_EQ(list->TopIndex(), 2) << "the selection moved out of view";
    EXPECT_EQ(clicks, 4) << "a key that moves nothing reports nothing";
    backend->KeyDown(*form, vk::kUp);
    app->ProcessMessages();
    EXPECT_EQ(list->ItemIndex(), 3);
}

}  // namespace
}  // namespace bp::ui::testing
