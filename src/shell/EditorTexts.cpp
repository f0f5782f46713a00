// Wording the editor's proof and the set-less play's status.
#include "shell/EditorTexts.h"

#include <cmath>
#include <cstdio>

#include "text/Message.h"
#include "text/TextTable.h"

namespace bp::shell {
namespace {

using text::Message;
using text::TextId;

// Turns editor and play state into ready lines of text: each is a Message, a text id plus its
// arguments, rendered in the language the caller passes. EditorLines builds the whole column and
// leaves the counts to CountsLine and the solver's answer to VerdictLine. SetlessInfoLines does
// the same job for a level played outside a set. Nothing is stored between calls, so the caller
// has to ask again after a change.
std::string Say(const Message& message, std::int32_t language) {
    return text::Render(message, language);
}

// Two decimals, so 3.14159 becomes "3.14". The buffer size bounds the write: a number too long for
// it is cut short at 31 characters, not written past the end.
std::string Decimal(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

std::string VerdictLine(const editor::LevelProof& proof, std::int32_t language) {
    switch (proof.verdict) {
        case editor::Verdict::Solvable:
            return Say(Message(TextId::EditorSolvable).WithNumber(proof.pushes).WithNumber(proof.moves),
                       language);
        case editor::Verdict::Unsolvable:
            return Say(Message(TextId::EditorUnsolvable), language);
        case editor::Verdict::Undecided:
        case editor::Verdict::Cancelled:
            return Say(Message(TextId::EditorUndecided), language);
        // A wrong count has no verdict wording. It falls through to the empty string, since
        // CountsLine already names the problem.
        case editor::Verdict::CountsWrong:
            break;
    }
    return {};
}

}  // namespace

std::string CountsLine(const editor::LevelProof& proof, std::int32_t language) {
    const editor::LevelCounts& counts = proof.counts;
    switch (proof.problem) {
        case editor::CountsProblem::None:
            // One ball has a text of its own that takes no numbers; from two balls on, both counts
            // are passed in.
            if (counts.balls == 1) {
                return Say(Message(TextId::EditorCountsGoodOne), language);
            }
            return Say(Message(TextId::EditorCountsGood).WithNumber(counts.balls).WithNumber(counts.holes),
                       language);
        case editor::CountsProblem::NoKeeper:
            return Say(Message(TextId::EditorNoKeeper), language);
        case editor::CountsProblem::NoBalls:
            return Say(Message(TextId::EditorNoBalls), language);
        case editor::CountsProblem::BallsAndHolesDiffer:
            return Say(Message(TextId::EditorBallsAndHoles).WithNumber(counts.balls).WithNumber(counts.holes),
                       language);
        case editor::CountsProblem::RoomOpen:
            return Say(Message(TextId::EditorRoomOpen), language);
    }
    return {};
}

std::vector<std::string> EditorLines(const EditorStatus& status, std::int32_t language) {
    std::vector<std::string> lines;
    lines.push_back(Say(Message(TextId::EditorTitle), language));
    lines.push_back(
        Say(Message(TextId::EditorSize).WithNumber(status.width).WithNumber(status.height), language) + ", " +
        Say(Message(TextId::EditorCursor).WithNumber(status.cursor.x).WithNumber(status.cursor.y), language));
    // Tested before the proof, because a finished proof of the drawing can still be present while
    // a fill runs.
    if (status.generating) {
        lines.push_back(Say(Message(TextId::EditorGenerating), language));
    } else if (!status.proof) {
        lines.push_back(Say(Message(TextId::EditorProving), language));
    } else {
        const editor::LevelProof& proof = *status.proof;
        lines.push_back(CountsLine(proof, language));
        // Without this test a wrong count would add the empty string from VerdictLine as a blank
        // row.
        if (proof.verdict != editor::Verdict::CountsWrong) {
            lines.push_back(VerdictLine(proof, language));
        }
        // The share is a fraction shown as a whole percentage: 0.256 times 100 is 25.6, which
        // lround makes 26.
        if (proof.verdict == editor::Verdict::Solvable) {
            lines.push_back(Say(Message(TextId::EditorMeasures)
                                    .WithText(Decimal(proof.depth))
                                    .WithNumber(std::lround(proof.deadShare * 100))
                                    .WithNumber(proof.hiddenTraps),
                                language));
        }
    }
    lines.push_back(Say(Message(TextId::EditorKeys).WithNumber(status.fillBalls), language));
    return lines;
}

std::array<std::string, 3> SetlessInfoLines(bool testPlay, std::int32_t width, std::int32_t height,
                                            std::optional<levels::Par> par, std::int32_t language) {
    std::array<std::string, 3> lines;
    lines[0] = Say(Message(testPlay ? TextId::TestPlayStatus : TextId::FreshPuzzleStatus), language);
    lines[1] = Say(Message(TextId::EditorSize).WithNumber(width).WithNumber(height), language);
    // With no par the third line stays empty, so the caller still gets three lines.
    if (par) {
        lines[2] = std::string(text::Text(TextId::Par, language)) + " " + std::to_string(par->pushes);
    }
    return lines;
}

}  // namespace bp::shell
