// Edit fields: the length limit, typing over a selection, Windows-1250 conversion and editing keys.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "ui/Edit.h"
#include "ui/ListBox.h"

namespace bp::ui::testing {
namespace {

// Sends text, keys and clicks through the headless backend to an edit field and checks the text it
// holds afterwards. SetUp fills the field with 6 of its 14 allowed characters and gives it the
// focus, which typing depends on. Type and Press run the message loop before they return, so a
// test can read the result at once.
class EditTest : public FormFixture {
  protected:
    void SetUp() override {
        // Must come first, as it creates the form and the application used below.
        FormFixture::SetUp();
        edit = &form->Add<Edit>("ENowyGracz");
        edit->SetBounds(10, 10, 120, 20);
        edit->SetMaxLength(14);
        edit->SetText("Anonim");
        edit->SetFocus();
        app->ProcessMessages();
    }

    void Type(const std::string& utf8) {
        backend->Type(*form, utf8);
        app->ProcessMessages();
    }
    void Press(std::uint16_t key, ShiftState shift = {}) {
        backend->KeyDown(*form, key, shift);
        app->ProcessMessages();
    }

    Edit* edit = nullptr;
};

TEST_F(EditTest, TypingAfterSelectAllReplacesTheText) {
    edit->SelectAll();
    Type("Jan");
    EXPECT_EQ(edit->Text(), "Jan");
    Type("ek");
    EXPECT_EQ(edit->Text(), "Janek");
}

TEST_F(EditTest, TypingStopsAtTheLengthLimitButCanStillReplaceASelection) {
    Type("12345678901234567890");
    // Input is cut rather than refused as a whole: 14 - 6 leaves room for 8 of the 20 digits. A
    // full field can still replace a selection because the selected text makes room.
    EXPECT_EQ(edit->Text(), "Anonim12345678");
    Type("x");
    EXPECT_EQ(edit->Text(), "Anonim12345678");
    edit->SelectAll();
    Type("y");
    EXPECT_EQ(edit->Text(), "y");
}

TEST_F(EditTest, TextIsKeptInWindows1250AndUnmappableCharactersAreRefused) {
    edit->SelectAll();
    Type(
        "\xC5\x81"
        "ucja \xE6\x97\xA5\xF0\x9F\x98\x80\xC5\xBC");  // "Łucja 日😀ż"
    // A3 and BF are the single bytes for the first and last letters; the two characters without a
    // Windows-1250 code vanish with no substitute, and the space stays.
    EXPECT_EQ(edit->Text(), "\xA3ucja \xBF");
}

TEST_F(EditTest, ControlCharactersAreNotText) {
    edit->SelectAll();
    Type("a\tb\rc\x7F");
    EXPECT_EQ(edit->Text(), "abc");
}

TEST_F(EditTest, BackspaceDeleteAndCaretKeysEdit) {
    // The caret starts behind the last letter, so this removes the m. After Home, Delete takes the
    // A ahead of the caret; Right then steps past the n, and Z lands at position 1.
    Press(vk::kBack);
    EXPECT_EQ(edit->Text(), "Anoni");
    Press(vk::kHome);
    Press(vk::kDelete);
    EXPECT_EQ(edit->Text(), "noni");
    Press(vk::kBack);  // nothing before the caret
    EXPECT_EQ(edit->Text(), "noni");
    Press(vk::kRight);
    Type("Z");
    EXPECT_EQ(edit->Text(), "nZoni");
    Press(vk::Letter('A'), Shift::Ctrl);
    Press(vk::kBack);
    EXPECT_EQ(edit->Text(), "");
}

TEST_F(EditTest, TextInputRunsOnlyWhileTheEditHasTheFocus) {
    EXPECT_TRUE(backend->TextInputActive());
    auto& list = form->Add<ListBox>("MKontynuacjaGracz");
    list.SetBounds(10, 40, 100, 40);
    list.SetFocus();
    // Focus moves switch text input at once, while hiding the edit below is checked after the
    // messages have run.
    EXPECT_FALSE(backend->TextInputActive());
    Type("zzz");
    EXPECT_EQ(edit->Text(), "Anonim");

    edit->SetFocus();
    EXPECT_TRUE(backend->TextInputActive());
    edit->Hide();
    app->ProcessMessages();
    EXPECT_FALSE(backend->TextInputActive()) << "a hidden edit still takes typing";
}

TEST_F(EditTest, PressingAnEditGivesItTheFocus) {
    auto& other = form->Add<Edit>("Other");
    other.SetBounds(10, 50, 100, 20);
    backend->Click(*form, 20, 55);
    // Type also pumps the click sent just before, so the focus must move before the text arrives.
    Type("q");
    EXPECT_TRUE(other.Focused());
    EXPECT_EQ(other.Text(), "q");
    EXPECT_EQ(edit->Text(), "Anonim");
}

}  // namespace
}  // namespace bp::ui::testing
