// The records view (F2): for the player in play and the set in play, each level's fewest pushes, fewest
// moves and par, one level a line, over the board area in the skin's list colours. A line can be chosen
// with Up and Down; the level reached is marked. With no player in play it is the set's hall of fame: each
// level's fewest pushes and fewest moves of all players, finished ones included, with who made them and
// when.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Game.h"
#include "ui/Control.h"

namespace bp::shell {

struct RecordsLine {
    std::int32_t level = 0;
    std::string fewestPushes;  // "pushes (moves)", or "-" when the level has no result
    std::string fewestMoves;   // "moves (pushes)"
    std::string par;           // pushes, "?" after one not proven; "-" without par
    std::string date;          // yyyy-mm-dd of the fewest-pushes solve
    // The hall of fame's: who made the fewest pushes and the fewest moves, and when the latter was made.
    std::string pushesBy;
    std::string movesBy;
    std::string movesDate;
    bool solved = false;
    bool reached = false;  // the level the player has reached

    friend bool operator==(const RecordsLine&, const RecordsLine&) = default;
};

struct RecordsContent {
    std::string title;               // "Best results - <player> - <set title>", "Hall of fame - <set title>"
    std::vector<RecordsLine> lines;  // empty without a level
    std::string note;                // shown instead of lines when there are none
    bool hallOfFame = false;         // everyone's best, not the player's: nothing to play from it
};

// What the view shows for the game as it stands.
RecordsContent RecordsOf(const core::Game& game);

class RecordsView : public ui::Control {
  public:
    explicit RecordsView(std::string name);

    // Shows the content over the area (its parent's coordinates), the level in play chosen.
    void Open(RecordsContent content, std::int32_t levelInPlay, std::int32_t language, const ui::Rect& area);
    const RecordsContent& Content() const { return content_; }

    // The chosen line's level (0 when there are no lines), and moving the choice by a number of lines.
    std::int32_t ChosenLevel() const;
    void MoveChoice(int by);

  protected:
    void Paint(ui::Canvas& canvas) override;

  private:
    int VisibleLines() const;

    RecordsContent content_;
    std::int32_t language_ = 1;
    int chosen_ = 0;
    int first_ = 0;  // the first line shown
};

}  // namespace bp::shell
