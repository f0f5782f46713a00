// The words of the editor's column: each count problem and each answer of the solver, in both languages.
#include <gtest/gtest.h>

#include "shell/EditorTexts.h"

namespace bp::shell {
namespace {

// Checks the editor's wording against one fixed proof, in which only the problem and the verdict
// vary from case to case. EditorLines builds the whole column from a status, CountsLine words the
// counts alone, and SetlessInfoLines gives the three status texts of a level outside a set.
// Language 1 is English and 0 is Polish, whose letters are expected as single Windows-1250 bytes.
editor::LevelProof ProofWith(editor::CountsProblem problem, editor::Verdict verdict) {
    editor::LevelProof proof;
    // One keeper, 3 balls, 2 holes, room closed. The counts stay the same even for problems they
    // don't show, as the wording follows the problem field and nothing is counted again.
    proof.counts = {1, 3, 2, true};
    proof.problem = problem;
    proof.verdict = verdict;
    proof.pushes = 17;
    proof.moves = 60;
    proof.depth = 1.5;
    // Shown as a whole percentage: 0.214 becomes "21 %".
    proof.deadShare = 0.214;
    proof.hiddenTraps = 4;
    return proof;
}

TEST(EditorTextsTest, CountsAndAnswersInBothLanguages) {
    struct Case {
        editor::CountsProblem problem;
        editor::Verdict verdict;
        std::vector<std::string> english;  // the lines after the title and the size
        std::string polishCounts;
    };
    const std::vector<Case> cases{
        {editor::CountsProblem::None,
         editor::Verdict::Solvable,
         {"1 keeper, 3 balls, 2 holes, room closed", "Proven: fewest pushes 17 (60 moves)",
          "Depth 1.50, dead floor 21 %, hidden traps 4"},
         "1 tragarz, kule: 3, do\xB3ki: 2, pok\xF3j zamkni\xEAty"},
        {editor::CountsProblem::None,
         editor::Verdict::Unsolvable,
         {"1 keeper, 3 balls, 2 holes, room closed", "Proven unsolvable"},
         "1 tragarz, kule: 3, do\xB3ki: 2, pok\xF3j zamkni\xEAty"},
        {editor::CountsProblem::None,
         editor::Verdict::Undecided,
         {"1 keeper, 3 balls, 2 holes, room closed", "Not decided within the time"},
         "1 tragarz, kule: 3, do\xB3ki: 2, pok\xF3j zamkni\xEAty"},
        {editor::CountsProblem::NoKeeper,
         editor::Verdict::CountsWrong,
         {"No keeper: place one with @"},
         "Brak tragarza: postaw go klawiszem @"},
        {editor::CountsProblem::NoBalls,
         editor::Verdict::CountsWrong,
         {"No balls: place them with $"},
         "Brak kul: stawiaj je klawiszem $"},
        {editor::CountsProblem::BallsAndHolesDiffer,
         editor::Verdict::CountsWrong,
         {"Balls: 3, holes: 2 \x96 they must be as many"},
         "Kule: 3, do\xB3ki: 2 \x96 ma by\xE6 tyle samo"},
        {editor::CountsProblem::RoomOpen,
         editor::Verdict::CountsWrong,
         {"The room is open: the keeper can walk out"},
         "Pok\xF3j jest otwarty: tragarz mo\xBF"
         "e z niego wyj\x9C\xE6"},
    };
    for (const Case& c : cases) {
        // Width 12, height 10, cursor at 3, 4, the proof, 5 balls for a generated puzzle, and no
        // generating under way.
        EditorStatus status{12, 10, {3, 4}, ProofWith(c.problem, c.verdict), 5, false};
        const std::vector<std::string> lines = EditorLines(status, 1);
        // The three extra lines are the title, the size and the closing key help, so a solvable
        // level has 3 + 3 = 6 lines and one with wrong counts 1 + 3 = 4.
        ASSERT_EQ(lines.size(), c.english.size() + 3);
        EXPECT_EQ(lines[0], "Level editor");
        EXPECT_EQ(lines[1], "Size 12 \xD7 10, Cursor 3, 4");
        for (std::size_t i = 0; i < c.english.size(); ++i) {
            EXPECT_EQ(lines[i + 2], c.english[i]);
        }
        // The literal is split after \x96 because a hex escape takes in every hex digit that
        // follows, and the 8 would become part of it.
        EXPECT_EQ(lines.back(),
                  "Enter: test play, Ctrl+S: save, Ctrl+G: puzzle (5 balls, keys 2\x96"
                  "8), Esc: leave");
        EXPECT_EQ(CountsLine(*status.proof, 0), c.polishCounts);
    }
}

TEST(EditorTextsTest, OneBallIsCountedInTheSingular) {
    editor::LevelProof proof = ProofWith(editor::CountsProblem::None, editor::Verdict::Solvable);
    proof.counts = {1, 1, 1, true};
    // English changes the noun with the number; the Polish line below puts the number after a
    // fixed label, so it reads the same way for 1 as for 3.
    EXPECT_EQ(CountsLine(proof, 1), "1 keeper, 1 ball, 1 hole, room closed");
    EXPECT_EQ(CountsLine(proof, 0), "1 tragarz, kule: 1, do\xB3ki: 1, pok\xF3j zamkni\xEAty");
}

TEST(EditorTextsTest, ProvingAndGeneratingReplaceTheAnswer) {
    // With no proof yet, the line where the counts would stand says that proving is under way.
    EditorStatus status{10, 8, {1, 1}, std::nullopt, 4, false};
    EXPECT_EQ(EditorLines(status, 1)[2], "Proving...");
    // The proof is still absent here, so this also shows that generating takes precedence over
    // proving.
    status.generating = true;
    EXPECT_EQ(EditorLines(status, 0)[2], "Szukam zagadki...");
}

TEST(EditorTextsTest, StatusBarOfALevelOutsideASet) {
    EXPECT_EQ(
        SetlessInfoLines(true, 9, 7, levels::Par{11, true}, 1),
        (std::array<std::string, 3>{"Test play: Esc returns to the editor", "Size 9 \xD7 7", "Par 11"}));
    // Without a par the third text is empty, but the array keeps its three places. False in the
    // first argument gives the puzzle's heading in place of the test play one.
    EXPECT_EQ(SetlessInfoLines(false, 9, 7, std::nullopt, 0),
              (std::array<std::string, 3>{"\x8Cwie\xBF"
                                          "a zagadka",
                                          "Rozmiar 9 \xD7 7", ""}));
}

}  // namespace
}  // namespace bp::shell
