// The records view's content and painting.
#include "shell/RecordsView.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "core/Records.h"
#include "core/Revisit.h"
#include "players/BestResults.h"
#include "shell/SolvedBanner.h"
#include "text/TextTable.h"

namespace bp::shell {

namespace {

// These heights are used by both Paint and VisibleLines, which must agree: if one counts a row the
// other leaves no room for, the lines run into the notes at the bottom.
constexpr int kPadding = 10;
constexpr int kTitleHeight = 22;
constexpr int kLineHeight = 16;
constexpr int kNoteHeight = 15;
// Column left edges and widths: level, fewest pushes, fewest moves, par, date.
constexpr int kColumns[5][2] = {{14, 60}, {90, 140}, {240, 140}, {390, 70}, {470, 120}};
// The hall of fame's: level, fewest pushes, its player and date, fewest moves, its player and date.
constexpr int kHallColumns[7][2] = {{14, 42},  {58, 70},   {130, 112}, {244, 72},
                                    {320, 70}, {392, 112}, {506, 72}};

// Splits a packed decimal date by division: 20240305 gives 2024, then 202403 % 100 = 3, then 5,
// and the padding makes "2024-03-05". Zero or a negative number means no date and gives a dash.
std::string DateText(std::int32_t yyyymmdd) {
    if (yyyymmdd <= 0) {
        return "-";
    }
    const auto two = [](std::int32_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return std::to_string(yyyymmdd / 10000) + "-" + two(yyyymmdd / 100 % 100) + "-" + two(yyyymmdd % 100);
}

// "first (second)": a result's count that ranks it, and the other count in brackets.
std::string Counts(std::int32_t first, std::int32_t second) {
    return std::to_string(first) + " (" + std::to_string(second) + ")";
}

// Builds one line per level of the set, whether or not anyone has a result for it. With no level
// loaded it returns early with a note and no lines, and the title stays without the set's name.
RecordsContent HallOfFame(const core::Game& game, std::int32_t language) {
    RecordsContent content;
    content.hallOfFame = true;
    content.title = std::string(text::Text(text::TextId::HallOfFameTitle, language));
    if (!game.state.levelLoaded || game.state.levelCount < 1) {
        content.note = text::Text(text::TextId::NoLevel, language);
        return content;
    }
    content.title += " - " + game.levelSet.LevelSetTitle;
    for (std::int32_t level = 1; level <= game.state.levelCount; ++level) {
        RecordsLine line;
        line.level = level;
        // Dashes stand in the cells until a result replaces them; the two name cells stay blank.
        line.fewestPushes = line.fewestMoves = line.date = line.movesDate = "-";
        if (const auto best = players::FindBestOfAll(game.records, game.settings.LevelSetName(), level,
                                                     core::SolvesLevelOfSet(game, level))) {
            line.solved = true;
            line.fewestPushes = Counts(best->fewestPushes.pushes, best->fewestPushes.moves);
            line.pushesBy = best->pushesBy;
            line.date = DateText(best->fewestPushes.date);
            // The counts swap places here, as moves rank this result: 40 moves with 12 pushes
            // reads "40 (12)", while the pushes column would put the pushes first.
            line.fewestMoves = Counts(best->fewestMoves.moves, best->fewestMoves.pushes);
            line.movesBy = best->movesBy;
            line.movesDate = DateText(best->fewestMoves.date);
        }
        content.lines.push_back(std::move(line));
    }
    return content;
}

}  // namespace

// With no player in play the view falls back to the hall of fame. Otherwise each level gets a line
// with the player's own results, the par and a mark on the level reached.
RecordsContent RecordsOf(const core::Game& game) {
    const std::int32_t language = game.settings.Language;
    const auto player = core::PlayerInPlay(game);
    if (!player) {
        return HallOfFame(game, language);
    }
    RecordsContent content;
    content.title = std::string(text::Text(text::TextId::RecordsTitle, language)) + " - " + *player;
    if (game.state.levelLoaded) {
        content.title += " - " + game.levelSet.LevelSetTitle;
    }
    if (!game.state.levelLoaded || game.state.levelCount < 1) {
        content.note = text::Text(text::TextId::NoLevel, language);
        return content;
    }
    const levels::ParTable par = core::ParOfSetInPlay(game);
    const std::int32_t reached = core::LevelReached(game);
    for (std::int32_t level = 1; level <= game.state.levelCount; ++level) {
        RecordsLine line;
        line.level = level;
        line.reached = level == reached;
        line.fewestPushes = line.fewestMoves = line.par = line.date = "-";
        // Asked apart from the best result below, so a level without a stored result keeps its
        // dashes whatever this says.
        line.solved = core::SolvedByPlayer(game, level);
        if (const std::optional<players::LevelBest> best = core::BestOfPlayer(game, level)) {
            line.fewestPushes = Counts(best->fewestPushes.pushes, best->fewestPushes.moves);
            line.fewestMoves = Counts(best->fewestMoves.moves, best->fewestMoves.pushes);
            // The player's table has one date column, and it belongs to the result with the fewest
            // pushes, not to the one with the fewest moves.
            line.date = DateText(best->fewestPushes.date);
        }
        // The par table may have no entry for a level; its cell then keeps the dash.
        if (const auto found = par.find(level); found != par.end()) {
            line.par = ParText(found->second.pushes, found->second.proven);
        }
        content.lines.push_back(std::move(line));
    }
    return content;
}

RecordsView::RecordsView(std::string name) : Control(std::move(name)) {
    StartHidden();
}

// Resets the choice and the scroll position, then chooses the line of the level in play, or the
// first line when none matches. The bounds are set before MoveChoice, because the number of
// visible lines depends on the height.
void RecordsView::Open(RecordsContent content, std::int32_t levelInPlay, std::int32_t language,
                       const ui::Rect& area) {
    content_ = std::move(content);
    language_ = language;
    SetBounds(area.left, area.top, area.width, area.height);
    chosen_ = 0;
    first_ = 0;
    for (std::size_t i = 0; i < content_.lines.size(); ++i) {
        if (content_.lines[i].level == levelInPlay) {
            chosen_ = static_cast<int>(i);
        }
    }
    // A move by zero scrolls the chosen line into view: with 19 visible lines and index 29 chosen,
    // the first line shown becomes 11. It returns early on an empty list, so the repaint is asked
    // for again below.
    MoveChoice(0);
    Invalidate();
    Show();
}

// Returns 0 when there are no lines, which is no level's number since levels count from 1.
// Otherwise chosen_ is a valid index, as Open resets it and MoveChoice clamps it.
std::int32_t RecordsView::ChosenLevel() const {
    return content_.lines.empty() ? 0 : content_.lines[static_cast<std::size_t>(chosen_)].level;
}

int RecordsView::VisibleLines() const {
    // Takes off all that Paint draws around the lines: padding, title, headings, two notes and the
    // gaps by the rules. A height of 400 leaves 306 pixels, so 19 lines.
    const int room = Height() - 2 * kPadding - kTitleHeight - kLineHeight - 2 * kNoteHeight - 6;
    // At least one line counts as visible, so that the scrolling in MoveChoice still lands on the
    // chosen line in a very low view.
    return std::max(1, room / kLineHeight);
}

void RecordsView::MoveChoice(int by) {
    const int count = static_cast<int>(content_.lines.size());
    if (count == 0) {
        return;
    }
    // A step past either end stops at the end: from index 20 of 25 lines, ten down gives 24.
    chosen_ = std::clamp(chosen_ + by, 0, count - 1);
    const int shown = VisibleLines();
    if (chosen_ < first_) {
        first_ = chosen_;
    } else if (chosen_ >= first_ + shown) {
        // Scrolls just far enough to make the chosen line the last one shown.
        first_ = chosen_ - shown + 1;
    }
    Invalidate();
}

void RecordsView::Paint(ui::Canvas& canvas) {
    const ui::Rect all = ClientRect();
    const ui::Color back = BackColor();
    const ui::Color ink = FontColor();
    canvas.FillRect(all, back);
    canvas.FrameRect(all, ink);
    canvas.FrameRect({all.left + 2, all.top + 2, all.width - 4, all.height - 4}, ink);

    int y = kPadding;
    canvas.TextRect({kPadding, y, all.width - 2 * kPadding, kTitleHeight}, content_.title, ink, true,
                    ui::TextAlign::Center);
    y += kTitleHeight;
    const auto word = [this](text::TextId id) { return text::Text(id, language_); };
    const bool hall = content_.hallOfFame;
    // The two tables differ in length, so they are viewed through a span; its size then drives the
    // loops over headings and cells.
    const std::span<const int[2]> columns = hall ? std::span<const int[2]>(kHallColumns) : kColumns;
    using text::TextId;
    // The headings, the cells below and the column table go by the same index. A column added to
    // one must be added to the others in the same place, or the loops read past the end.
    const std::vector<std::string_view> heads =
        hall
            ? std::vector<std::string_view>{word(TextId::Level), word(TextId::Pushes), word(TextId::Player),
                                            word(TextId::Date),  word(TextId::Moves),  word(TextId::Player),
                                            word(TextId::Date)}
            : std::vector<std::string_view>{word(TextId::Level), word(TextId::FewestPushes),
                                            word(TextId::FewestMoves), word(TextId::Par), word(TextId::Date)};
    for (std::size_t c = 0; c < columns.size(); ++c) {
        canvas.TextRect({columns[c][0], y, columns[c][1], kLineHeight}, heads[c], ink, true,
                        ui::TextAlign::Left);
    }
    y += kLineHeight;
    canvas.HLine(kPadding, y + 1, all.width - 2 * kPadding, ink);
    y += 4;

    if (content_.lines.empty()) {
        canvas.TextRect({kPadding, y, all.width - 2 * kPadding, kLineHeight * 2}, content_.note, ink, false,
                        ui::TextAlign::Center);
    }
    // Stops at the end of the list or of the visible room, whichever comes first; an empty list
    // draws no lines.
    const int last = std::min(static_cast<int>(content_.lines.size()), first_ + VisibleLines());
    for (int i = first_; i < last; ++i, y += kLineHeight) {
        const RecordsLine& line = content_.lines[static_cast<std::size_t>(i)];
        ui::Color lineInk = ink;
        if (i == chosen_) {
            // The chosen line in the skin's colours swapped.
            canvas.FillRect({kPadding - 4, y, all.width - 2 * kPadding + 8, kLineHeight}, ink);
            lineInk = back;
        }
        const std::string level = (line.reached ? "\xBB " : "   ") + std::to_string(line.level);
        // Pointers spare copying the texts; they point into the line and the local level text,
        // which both last until the row is drawn.
        const std::vector<const std::string*> cells =
            hall ? std::vector<const std::string*>{&level,         &line.fewestPushes, &line.pushesBy,
                                                   &line.date,     &line.fewestMoves,  &line.movesBy,
                                                   &line.movesDate}
                 : std::vector<const std::string*>{&level, &line.fewestPushes, &line.fewestMoves, &line.par,
                                                   &line.date};
        for (std::size_t c = 0; c < columns.size(); ++c) {
            canvas.TextRect({columns[c][0], y, columns[c][1], kLineHeight}, *cells[c], lineInk, line.reached,
                            ui::TextAlign::Left);
        }
    }

    // The notes are placed up from the bottom edge, not down from the last line, so they stay put
    // when the list is short. At height 400 they start at 360.
    const int notes = all.height - kPadding - 2 * kNoteHeight;
    canvas.HLine(kPadding, notes - 3, all.width - 2 * kPadding, ink);
    canvas.TextRect({kPadding, notes, all.width - 2 * kPadding, kNoteHeight}, word(text::TextId::RecordsNote),
                    ink, false, ui::TextAlign::Left);
    canvas.TextRect({kPadding, notes + kNoteHeight, all.width - 2 * kPadding, kNoteHeight},
                    word(hall ? TextId::ViewKeys : TextId::RecordsKeys), ink, false, ui::TextAlign::Left);
}

}  // namespace bp::shell
