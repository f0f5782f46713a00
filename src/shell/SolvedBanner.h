// The banner shown over the board after a solve: this solve's moves and pushes, the player's best, the
// level's par with a mark when it was met, and the hints taken. Painted by the toolkit in the skin's list
// colours, so it belongs to every skin.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/SolveSummary.h"
#include "ui/Control.h"

namespace bp::shell {

// One line of the banner: a label, the moves and pushes columns, and a remark after them.
struct BannerRow {
    std::string label;
    std::string moves;
    std::string pushes;
    std::string remark;
    bool bold = false;

    friend bool operator==(const BannerRow&, const BannerRow&) = default;
};

// The banner's lines for a summary in a language: the title, the column heads, this solve, the best
// results or the note that anonymous play keeps none, par, and hints when there were any.
std::vector<BannerRow> BannerRows(const core::SolveSummary& summary, std::int32_t language);

// A number, with "?" after a par that is only the best known.
std::string ParText(std::int32_t pushes, bool proven);

// The top of a banner of this height in the area, the board lying in it: in the free band below or above
// the board when one is high enough, so the solved board stays in view; otherwise against the area's
// edge on the side with more room, so that it hides as little of the board as it can.
int BannerTop(int height, const ui::Rect& area, const ui::Rect& board);

class SolvedBanner : public ui::Control {
  public:
    explicit SolvedBanner(std::string name);

    // Takes the rows and sizes itself to them inside the area (its parent's coordinates), centred across
    // it, at the height BannerTop gives.
    void SetRows(std::vector<BannerRow> rows, const ui::Rect& area, const ui::Rect& board);
    const std::vector<BannerRow>& Rows() const { return rows_; }

  protected:
    void Paint(ui::Canvas& canvas) override;

  private:
    std::vector<BannerRow> rows_;
};

}  // namespace bp::shell
