// Edits of the drawn level: setting and erasing cells, the one keeper, growing and shrinking every side,
// strokes, and undo and redo.
#include <gtest/gtest.h>

#include <functional>

#include "editor/EditModel.h"
#include "editor/EditorTestSupport.h"

namespace bp::editor {
namespace {

using kernel::Direction;
using testing::BoardOf;
using testing::EditorRows;

// One row of the table. Each edit runs on a fresh model made from the start rows, then both its
// result and the final board are compared. Many edits join extra checks on the cursor, the keeper
// or the history into the returned value, so a mismatch there shows up as a wrong result. Where
// false is expected, the expected rows equal the start rows, since a refused edit must leave the
// board alone.
struct EditCase {
    const char* name;
    std::vector<std::string> start;
    std::function<bool(EditModel&)> edit;  // returns what the last operation returned
    bool accepted;
    std::vector<std::string> expected;
};

const std::vector<EditCase>& EditCases() {
    static const std::vector<EditCase> cases{
        {"typed ball lands under the cursor, which stays",
         {"####", "#  #", "####"},
         [](EditModel& m) {
             // From (1,1) the two moves bring the cursor to (2,2), the top left floor cell inside
             // the walls.
             m.MoveCursor(Direction::Right);
             m.MoveCursor(Direction::Down);
             const bool typed = m.Type('$');
             return typed && m.cursor() == kernel::CellPos{2, 2};
         },
         true,
         {"####", "#$ #", "####"}},
        {"space erases a ball on a hole to floor",
         {"####", "#* #", "####"},
         [](EditModel& m) {
             // One erase clears ball and hole together; no '.' stays behind.
             return m.SetCell({2, 2}, ' ');
         },
         true,
         {"####", "#  #", "####"}},
        {"minus makes a wall outside",
         {"####", "#  #", "####"},
         [](EditModel& m) {
             return m.SetCell({1, 1}, '-');
         },
         true,
         {"-###", "#  #", "####"}},
        {"every text character sets its piece",
         {"#####", "#   #", "#####"},
         [](EditModel& m) {
             // The chain stops at the first refusal, so true means that all three pieces were
             // accepted.
             return m.SetCell({2, 2}, '.') && m.SetCell({3, 2}, '*') && m.SetCell({4, 2}, '+');
         },
         true,
         {"#####", "#.*+#", "#####"}},
        {"unknown character changes nothing",
         {"####", "#  #", "####"},
         [](EditModel& m) {
             return m.SetCell({2, 2}, 'x');
         },
         false,
         {"####", "#  #", "####"}},
        {"the same piece again is no edit",
         {"####", "#$ #", "####"},
         [](EditModel& m) {
             // Joined with "or" because false is expected: the call must report no edit, and
             // nothing may have been added to the undo history either.
             return m.SetCell({2, 2}, '$') || m.CanUndo();
         },
         false,
         {"####", "#$ #", "####"}},
        {"cell beyond the room is refused",
         {"####", "#  #", "####"},
         [](EditModel& m) {
             // The room is 4 cells wide and cells count from 1, so x = 5 is the first column
             // outside it.
             return m.SetCell({5, 2}, '#');
         },
         false,
         {"####", "#  #", "####"}},
        {"a second keeper moves the first, leaving its hole",
         {"#####", "#+  #", "#####"},
         [](EditModel& m) {
             // The first keeper stands on a hole ('+'), so its old cell must become '.' and not
             // plain floor, and the board's keeper position must follow to (4,2).
             return m.SetCell({4, 2}, '@') && m.board().keeper == kernel::CellPos{4, 2};
         },
         true,
         {"#####", "#. @#", "#####"}},
        {"overwriting the keeper leaves none",
         {"####", "#@ #", "####"},
         [](EditModel& m) {
             return m.SetCell({2, 2}, '#') && !m.HasKeeper();
         },
         true,
         {"####", "## #", "####"}},
        {"a drag paints a line as one edit",
         {"#####", "#   #", "#   #", "#####"},
         [](EditModel& m) {
             // Everything between the begin and the end of the stroke forms a single undo entry.
             // One undo therefore removes both the line and the ball and leaves nothing more to
             // undo, which is why the expected rows are the start rows.
             m.BeginStroke();
             m.SetLine({2, 2}, {4, 3}, '#');
             m.SetCell({2, 3}, '$');
             m.EndStroke();
             m.Undo();
             return !m.CanUndo();
         },
         true,
         {"#####", "#   #", "#   #", "#####"}},
        {"grow left shifts the room and the cursor",
         {"##", "@#"},
         [](EditModel& m) {
             // A new left column moves every x up by one: the cursor goes from (2,2) to (3,2), the
             // keeper from (1,2) to (2,2). In the rows expected here and in the growing cases
             // below, an edge cell that is wall stays wall at the new edge, while an edge cell
             // that is not wall gets '-' beyond it.
             m.PlaceCursor({2, 2});
             return m.Grow(Direction::Left) && m.cursor() == kernel::CellPos{3, 2} &&
                    m.board().keeper == kernel::CellPos{2, 2};
         },
         true,
         {"###", "-@#"}},
        {"grow up",
         {"##", "@#"},
         [](EditModel& m) { return m.Grow(Direction::Up); },
         true,
         {"##", " #", "@#"}},
        {"grow right",
         {"##", "@#"},
         [](EditModel& m) { return m.Grow(Direction::Right); },
         true,
         {"###", "@ #"}},
        {"grow down",
         {"##", "@#"},
         [](EditModel& m) { return m.Grow(Direction::Down); },
         true,
         {"##", "@#", "-#"}},
        {"a walled room grows with its walls, and only the walls move",
         {"-####", "-#@.#", "-#$ #", "-####"},
         [](EditModel& m) { return m.Grow(Direction::Right) && m.Grow(Direction::Down); },
         true,
         {"-#####", "-#@. #", "-#$  #", "-#   #", "-#####"}},
        {"shrink left drops the column and its keeper",
         {"@$#", "###"},
         [](EditModel& m) { return m.Shrink(Direction::Left) && !m.HasKeeper(); },
         true,
         {"$#", "##"}},
        {"shrink up", {"@$#", "###"}, [](EditModel& m) { return m.Shrink(Direction::Up); }, true, {"###"}},
        {"shrink right pulls the cursor in",
         {"@$#", "###"},
         [](EditModel& m) {
             // The cursor is put on the column about to be dropped; with width 2 left, it has to
             // end at (2,2).
             m.PlaceCursor({3, 2});
             return m.Shrink(Direction::Right) && m.cursor() == kernel::CellPos{2, 2};
         },
         true,
         {"@$", "##"}},
        {"shrink down",
         {"@$#", "###"},
         [](EditModel& m) { return m.Shrink(Direction::Down); },
         true,
         {"@$#"}},
        {"a single cell does not shrink",
         {"@"},
         [](EditModel& m) { return m.Shrink(Direction::Right); },
         false,
         {"@"}},
        {"forty cells do not grow",
         {std::string(40, '#')},
         [](EditModel& m) { return m.Grow(Direction::Left); },
         false,
         {std::string(40, '#')}},
        {"undo and redo every kind of edit",
         {"####", "#  #", "####"},
         [](EditModel& m) {
             // Three edits and three undos lead back to the start board. The single redo then
             // brings back only the keeper, so the grow and the shrink are still waiting and redo
             // remains possible.
             m.SetCell({2, 2}, '@');
             m.Grow(Direction::Right);
             m.Shrink(Direction::Up);
             m.Undo();
             m.Undo();
             m.Undo();
             m.Redo();
             return m.CanRedo();
         },
         true,
         {"####", "#@ #", "####"}},
        {"an edit after undo drops the redo",
         {"####", "#  #", "####"},
         [](EditModel& m) {
             m.SetCell({2, 2}, '$');
             m.Undo();
             // This edit differs from the undone one, so the board shows whether the old ball came
             // back: only the '.' may be there after the refused redo.
             m.SetCell({3, 2}, '.');
             return !m.Redo();
         },
         true,
         {"####", "# .#", "####"}},
    };
    return cases;
}

TEST(EditModelTest, EditOperations) {
    for (const EditCase& c : EditCases()) {
        // All cases share the two expectations below, so the case name in the failure output is
        // what tells them apart.
        SCOPED_TRACE(c.name);
        EditModel model(BoardOf(c.start));
        // The edit itself runs inside this expectation, so it must come before the board is read.
        // A failure does not end the loop, and the remaining cases still run.
        EXPECT_EQ(c.edit(model), c.accepted);
        EXPECT_EQ(EditorRows(model.board()), c.expected);
    }
}

TEST(EditModelTest, NewRoomIsWalledWithTheCursorOnItsCorner) {
    const EditModel model = EditModel::WalledRoom();
    EXPECT_EQ(model.board().width, 10);
    EXPECT_EQ(model.board().height, 8);
    EXPECT_EQ(model.cursor(), (kernel::CellPos{1, 1}));
    // Rows are indexed from 0 here, whereas board cells start at (1,1).
    EXPECT_EQ(EditorRows(model.board())[0], "##########");
    EXPECT_EQ(EditorRows(model.board())[1], "#        #");
    EXPECT_FALSE(model.Changed());
}

TEST(EditModelTest, ChangedFollowsUndoBackToTheOpenedBoardAndRevisionsOnlyGrow) {
    EditModel model(BoardOf({"###", "#@#", "###"}));
    // Kept as the base for comparison: revisions are checked relative to it, not against a fixed
    // starting number.
    const std::uint64_t opened = model.revision();
    model.MoveCursor(Direction::Left);  // moving the cursor is no edit
    EXPECT_FALSE(model.Changed());
    EXPECT_EQ(model.revision(), opened);
    // The typed piece must differ from the wall under the cursor, because setting the same piece
    // again is no edit.
    ASSERT_TRUE(model.Type('-'));
    EXPECT_TRUE(model.Changed());
    model.Undo();
    EXPECT_FALSE(model.Changed());
    // The edit and its undo each have to raise the revision, giving at least opened + 2, even
    // though the board is back to what was opened. An equal board therefore does not mean an equal
    // revision.
    EXPECT_GT(model.revision(), opened + 1);
}

}  // namespace
}  // namespace bp::editor
