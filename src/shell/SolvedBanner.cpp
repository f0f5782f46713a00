// Lines and painting of the solved banner.
#include "shell/SolvedBanner.h"

#include <algorithm>

#include "text/Message.h"
#include "text/TextTable.h"

namespace bp::shell {

namespace {

// At the full width of 430 the columns of Paint start at x = 14 for the label, 164 for the moves,
// 224 for the pushes and 296 for the remark, which leaves the remark 430 - 296 - 10 = 124 pixels.
// Widening a column takes that room from the remark.
constexpr int kWidth = 430;
constexpr int kRowHeight = 18;
constexpr int kPadding = 10;
constexpr int kLabelWidth = 150;
constexpr int kNumberWidth = 60;
constexpr int kMargin = 8;  // the least room left between the board and a banner beside it

using text::TextId;

// A text whose one mark is a number.
std::string Filled(TextId id, std::int32_t value, std::int32_t language) {
    return text::Render(text::Message(id).WithNumber(value), language);
}

}  // namespace

std::string ParText(std::int32_t pushes, bool proven) {
    return std::to_string(pushes) + (proven ? "" : "?");
}

std::vector<BannerRow> BannerRows(const core::SolveSummary& summary, std::int32_t language) {
    // Copies the text into a string, since each row owns what it shows.
    const auto word = [language](TextId id) { return std::string(text::Text(id, language)); };
    std::vector<BannerRow> rows;
    // The title has to stay the first row: Paint centres row 0 across the banner and draws nothing
    // but its label.
    rows.push_back({summary.loose ? word(TextId::LooseLevelSolved)
                                  : Filled(TextId::LevelSolved, summary.level, language),
                    "", "", "", true});
    rows.push_back({"", word(TextId::Moves), word(TextId::Pushes), "", true});
    rows.push_back(
        {word(TextId::ThisSolve), std::to_string(summary.moves), std::to_string(summary.pushes), ""});
    // Both results are dereferenced below, so one missing result is enough to give the note
    // instead.
    if (summary.registered && summary.fewestPushes && summary.fewestMoves) {
        const auto best = [&](TextId label, const players::SolveResult& result, bool improved) {
            rows.push_back({word(label), std::to_string(result.moves), std::to_string(result.pushes),
                            improved ? word(TextId::NewBest) : ""});
        };
        // A first solve is the best of both kinds, but "new best" means beating an earlier one.
        const bool before = !summary.outcome.firstSolve;
        best(TextId::FewestPushes, *summary.fewestPushes, before && summary.outcome.fewerPushes);
        best(TextId::FewestMoves, *summary.fewestMoves, before && summary.outcome.fewerMoves);
    } else {
        // With only its label filled, this row is drawn across the columns by Paint.
        rows.push_back({word(TextId::KeptForRegistered), "", "", ""});
    }
    // The moves column stays empty because par counts pushes: an unproven par of 97 shows as
    // "97?".
    if (summary.par) {
        rows.push_back({word(TextId::Par), "", ParText(summary.par->pushes, summary.par->proven),
                        summary.ParMet() ? word(TextId::ParMet) : ""});
    }
    if (summary.hints != 0) {
        rows.push_back({Filled(TextId::Hints, summary.hints, language), "", "", ""});
    }
    return rows;
}

SolvedBanner::SolvedBanner(std::string name) : Control(std::move(name)) {
    StartHidden();
}

void SolvedBanner::SetRows(std::vector<BannerRow> rows, const ui::Rect& area, const ui::Rect& board) {
    rows_ = std::move(rows);
    // Six rows, for instance, give 2 * 10 + 6 * 18 = 128 pixels. The height must be known before
    // BannerTop can choose a band.
    const int height = 2 * kPadding + static_cast<int>(rows_.size()) * kRowHeight;
    const int width = std::min(kWidth, area.width);
    SetBounds(area.left + (area.width - width) / 2, BannerTop(height, area, board), width, height);
    Invalidate();
}

// A banner of 128 needs a band of at least 136. In an area from 0 to 600 with the board from 100
// to 400, the band below is 200 high, so the top is 400 + (200 - 128) / 2 = 436. With the board
// down to 500 both bands are 100, the tie goes to the bottom edge, and the top is 600 - 128 = 472.
int BannerTop(int height, const ui::Rect& area, const ui::Rect& board) {
    const int below = area.Bottom() - board.Bottom();
    const int above = board.top - area.top;
    if (below >= height + kMargin) {
        return board.Bottom() + (below - height) / 2;
    }
    if (above >= height + kMargin) {
        return area.top + (above - height) / 2;
    }
    // No band holds it: against the edge of the area with the wider band, where it hides the fewest rows
    // of the board.
    return below >= above ? area.Bottom() - height : area.top;
}

void SolvedBanner::Paint(ui::Canvas& canvas) {
    const ui::Rect all = ClientRect();
    canvas.FillRect(all, BackColor());
    canvas.FrameRect(all, FontColor());
    // Two pixels in on every side, hence four off each dimension, which makes a double frame.
    canvas.FrameRect({all.left + 2, all.top + 2, all.width - 4, all.height - 4}, FontColor());
    int y = kPadding;
    // The step of y sits in the loop header so that the rows left early by continue still move the
    // next one down.
    for (std::size_t i = 0; i < rows_.size(); ++i, y += kRowHeight) {
        const BannerRow& row = rows_[i];
        const ui::Color ink = FontColor();
        if (i == 0) {
            canvas.TextRect({kPadding, y, all.width - 2 * kPadding, kRowHeight}, row.label, ink, true,
                            ui::TextAlign::Center);
            continue;
        }
        int x = kPadding + 4;
        if (row.moves.empty() && row.pushes.empty() && row.remark.empty()) {
            // A note of its own runs across the columns.
            canvas.TextRect({x, y, all.width - x - kPadding, kRowHeight}, row.label, ink, row.bold,
                            ui::TextAlign::Left);
            continue;
        }
        canvas.TextRect({x, y, kLabelWidth, kRowHeight}, row.label, ink, row.bold, ui::TextAlign::Left);
        x += kLabelWidth;
        canvas.TextRect({x, y, kNumberWidth, kRowHeight}, row.moves, ink, row.bold, ui::TextAlign::Right);
        x += kNumberWidth;
        canvas.TextRect({x, y, kNumberWidth, kRowHeight}, row.pushes, ink, row.bold, ui::TextAlign::Right);
        // The numbers are set to the right, so without these 12 pixels the remark would touch the
        // last digit of the pushes.
        x += kNumberWidth + 12;
        canvas.TextRect({x, y, all.width - x - kPadding, kRowHeight}, row.remark, ink, true,
                        ui::TextAlign::Left);
    }
}

}  // namespace bp::shell
