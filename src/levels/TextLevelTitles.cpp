// Giving the text lines around the levels to their levels, by paragraphs and the text's habit.
#include "levels/TextLevelTitles.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace bp::levels {

namespace {

// Decides which level, or the collection as a whole, owns each text line around the row blocks.
// Assigner cuts the gaps between blocks into paragraphs, gives each paragraph one owner, then
// hands out titles first and authors and notes last. The steps share used_, which marks lines
// already taken, so a title does not come back as a note. Their order matters, because each step
// works on what the earlier ones left free. The collection's owner value is negative so that it
// cannot be mistaken for a level index, which starts at 0.
constexpr long kCollection = -1;

// Folds only A to Z, whatever the locale, so "TITLE" matches "Title". The sizes are compared
// first, which also keeps std::equal from reading past the end of b.
bool SameLetters(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Key, comment and plain lines are no break, so they stay in one paragraph with the text lines
// next to them.
bool IsBreak(LineKind kind) {
    return kind == LineKind::Blank || kind == LineKind::Separator || kind == LineKind::Rows;
}

struct Paragraph {
    std::size_t gap = 0;  // gap k lies before level k (from 0); gap n follows the last level
    std::size_t first = 0;
    std::size_t last = 0;
    bool afterLevel = false;   // right below the rows of level gap - 1
    bool beforeLevel = false;  // right above the rows of level gap
    long owner = kCollection;  // a level from 0, or kCollection
};

class Assigner {
  public:
    // The three vectors are held by reference and must outlive the object.
    Assigner(const std::vector<std::string>& lines, const std::vector<LineKind>& kinds,
             const std::vector<RowBlock>& blocks)
        : lines_(lines), kinds_(kinds), blocks_(blocks), used_(lines.size(), false) {}

    // Call it once per object: FindParagraphs appends to paragraphs_ and gapParagraphs_ without
    // clearing them.
    void Run(TextCollection& collection) {
        FindParagraphs();
        const std::size_t n = blocks_.size();
        for (std::size_t i = 0; i < n; ++i) {
            // Gap i lies above level i and gap i + 1 below it. Both searches finish before a title
            // is taken, so the candidate that loses stays free and can still become the
            // collection's title or a note.
            const auto after = FindTitle(i + 1, static_cast<long>(i), true);
            const auto before = FindTitle(i, static_cast<long>(i), false);
            const auto title = titlesAbove_ ? (before ? before : after) : (after ? after : before);
            if (title) {
                collection.levels[i].title = TakeValue(*title);
            }
        }
        // Only gap 0 is looked at. If "Title: Pack" touches the first level from above and "Title:
        // One" follows its rows, the level may take "One"; the paragraph with "Pack" then changes
        // owner as a whole. This must come before the search for the collection's title below,
        // which looks only at paragraphs the collection owns.
        for (std::size_t i = gapParagraphs_[0]; i < gapParagraphs_[1]; ++i) {
            Paragraph& p = paragraphs_[i];
            if (p.owner == 0 && HasFreeTitle(p)) {
                p.owner = kCollection;
            }
        }
        if (const auto title = FindTitle(0, kCollection, true)) {
            collection.title = TakeValue(*title);
        }
        // This waits until gap 0's paragraphs have their final owner, so the first level cannot
        // take a plain line from one that went to the collection. A "Title:" line with nothing
        // after it leaves the title empty too, so such a level also looks for a plain line.
        for (std::size_t i = 0; i < n; ++i) {
            if (collection.levels[i].title.empty()) {
                if (const auto plain = BareTitleAbove(i)) {
                    used_[*plain] = true;
                    collection.levels[i].title = std::string(TrimBlanks(lines_[*plain]));
                }
            }
        }
        for (const Paragraph& p : paragraphs_) {
            std::string& author = p.owner == kCollection
                                      ? collection.author
                                      : collection.levels[static_cast<std::size_t>(p.owner)].author;
            std::vector<std::string>& notes =
                p.owner == kCollection ? collection.notes
                                       : collection.levels[static_cast<std::size_t>(p.owner)].notes;
            for (std::size_t line = p.first; line <= p.last; ++line) {
                if (used_[line]) {
                    continue;
                }
                // An "Author:" line without a value leaves author empty, so the next one is tried.
                // Once an author is set, further "Author:" lines are kept whole as notes.
                if (author.empty() && IsKey(line, "Author")) {
                    author = TakeValue(line);
                } else {
                    notes.emplace_back(TrimBlanks(lines_[line]));
                }
            }
        }
    }

  private:
    const std::vector<std::string>& lines_;
    const std::vector<LineKind>& kinds_;
    const std::vector<RowBlock>& blocks_;
    // One flag per text line, set when the line has become a title or an author.
    std::vector<bool> used_;
    std::vector<Paragraph> paragraphs_;  // in the text's order
    std::vector<std::size_t>
        gapParagraphs_;  // gap k's paragraphs are [gapParagraphs_[k], gapParagraphs_[k + 1])
    bool titlesAbove_ = false;

    std::size_t GapBegin(std::size_t k) const { return k == 0 ? 0 : blocks_[k - 1].last + 1; }
    std::size_t GapEnd(std::size_t k) const { return k == blocks_.size() ? lines_.size() : blocks_[k].first; }

    bool IsKey(std::size_t line, std::string_view key) const {
        return kinds_[line] == LineKind::Key && SameLetters(SplitKeyLine(lines_[line]).key, key);
    }

    std::size_t TitlesIn(const Paragraph& p) const {
        std::size_t count = 0;
        for (std::size_t line = p.first; line <= p.last; ++line) {
            count += IsKey(line, "Title") ? 1 : 0;
        }
        return count;
    }

    bool HasFreeTitle(const Paragraph& p) const {
        for (std::size_t line = p.first; line <= p.last; ++line) {
            if (!used_[line] && IsKey(line, "Title")) {
                return true;
            }
        }
        return false;
    }

    // Works in two passes, because a paragraph that touches both neighbouring levels or neither
    // needs titlesAbove_, which is known only once every gap has been read.
    void FindParagraphs() {
        const std::size_t n = blocks_.size();
        std::size_t titlesRightBelow = 0;
        std::size_t titlesRightAbove = 0;
        for (std::size_t k = 0; k <= n; ++k) {
            gapParagraphs_.push_back(paragraphs_.size());
            const std::size_t begin = GapBegin(k);
            const std::size_t end = GapEnd(k);
            for (std::size_t line = begin; line < end;) {
                if (IsBreak(kinds_[line])) {
                    ++line;
                    continue;
                }
                Paragraph p;
                p.gap = k;
                p.first = line;
                while (line < end && !IsBreak(kinds_[line])) {
                    ++line;
                }
                p.last = line - 1;
                p.afterLevel = k > 0 && p.first == begin;
                p.beforeLevel = k < n && line == end;
                // A paragraph that touches levels on both sides says nothing about the habit, so
                // its titles are not counted for either side.
                if (p.afterLevel && !p.beforeLevel) {
                    titlesRightBelow += TitlesIn(p);
                }
                if (p.beforeLevel && !p.afterLevel) {
                    titlesRightAbove += TitlesIn(p);
                }
                paragraphs_.push_back(p);
            }
        }
        // The closing entry lets the last gap be read as [k], [k + 1] like the others.
        gapParagraphs_.push_back(paragraphs_.size());
        // A tie, 0 to 0 included, counts as titles below the rows.
        titlesAbove_ = titlesRightAbove > titlesRightBelow;
        for (Paragraph& p : paragraphs_) {
            const long above = static_cast<long>(p.gap) - 1;  // the level before the gap
            const long below = static_cast<long>(p.gap);      // the level after it
            // Touching exactly one level settles the owner at once. The branches after this handle
            // paragraphs that touch both or none, and the outer gaps come first because they have
            // a level on one side only.
            if (p.afterLevel != p.beforeLevel) {
                p.owner = p.afterLevel ? above : below;
            } else if (p.gap == 0) {
                p.owner = p.beforeLevel ? below : kCollection;
            } else if (p.gap == n) {
                p.owner = above;
            } else {
                p.owner = titlesAbove_ ? below : above;
            }
        }
    }

    // The first (or last) free "Title:" line of gap k in a paragraph of `owner`.
    std::optional<std::size_t> FindTitle(std::size_t k, long owner, bool first) const {
        std::optional<std::size_t> found;
        for (std::size_t i = gapParagraphs_[k]; i < gapParagraphs_[k + 1]; ++i) {
            const Paragraph& p = paragraphs_[i];
            // The levels above and below a gap both search it, so the owner test keeps one from
            // taking the other's title.
            if (p.owner != owner) {
                continue;
            }
            for (std::size_t line = p.first; line <= p.last; ++line) {
                if (!used_[line] && IsKey(line, "Title")) {
                    found = line;
                    if (first) {
                        return found;
                    }
                }
            }
        }
        return found;
    }

    // Each match overwrites the one before, so the plain line nearest the rows wins. Only the gap
    // above the level is searched, never the one below.
    std::optional<std::size_t> BareTitleAbove(std::size_t level) const {
        std::optional<std::size_t> found;
        for (std::size_t i = gapParagraphs_[level]; i < gapParagraphs_[level + 1]; ++i) {
            const Paragraph& p = paragraphs_[i];
            if (p.owner != static_cast<long>(level)) {
                continue;
            }
            for (std::size_t line = p.first; line <= p.last; ++line) {
                if (!used_[line] && kinds_[line] == LineKind::Plain) {
                    found = line;
                }
            }
        }
        return found;
    }

    std::string TakeValue(std::size_t line) {
        used_[line] = true;
        return std::string(SplitKeyLine(lines_[line]).value);
    }
};

}  // namespace

void AssignTitlesAndNotes(const std::vector<std::string>& lines, const std::vector<LineKind>& kinds,
                          const std::vector<RowBlock>& blocks, TextCollection& collection) {
    Assigner(lines, kinds, blocks).Run(collection);
}

}  // namespace bp::levels
