// Label painting, one text line under another.
#include "ui/Label.h"

#include <vector>

#include "ui/Text.h"

namespace bp::ui {
namespace {

// The game joins lines with a bare CR; files may bring CR LF or LF.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        // The pieces are views into text, not copies, so they hold only while the caller's string
        // stays unchanged; Paint passes caption_ itself.
        lines.push_back(text.substr(start, i - start));
        // CR LF counts as one break; without this skip the LF would add an empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Whatever follows the last break is a line too, even an empty one: "A\r" gives "A" and "".
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

void Label::SetCaption(std::string cp1250) {
    if (cp1250 == caption_)
        return;
    caption_ = std::move(cp1250);
    Invalidate();
}

void Label::SetAlignment(TextAlign align) {
    if (align == alignment_)
        return;
    alignment_ = align;
    Invalidate();
}

void Label::SetBold(bool bold) {
    if (bold == bold_)
        return;
    bold_ = bold;
    Invalidate();
}

void Label::SetTransparent(bool on) {
    if (on == transparent_)
        return;
    transparent_ = on;
    Invalidate();
}

void Label::Paint(Canvas& canvas) {
    if (!transparent_)
        canvas.FillRect(ClientRect(), BackColor());
    if (caption_.empty())
        return;
    const Color color = Enabled() ? FontColor() : kGrayText;
    const int lineHeight = Font::Window().LineHeight(bold_);
    int y = 0;
    for (std::string_view line : SplitLines(caption_)) {
        // Only a line starting at or below the bottom edge ends the loop. With a height of 30 and
        // lines of 13, those at 0, 13 and 26 are drawn.
        if (y >= Height())
            break;
        canvas.TextRect({0, y, Width(), lineHeight}, line, color, bold_, alignment_);
        y += lineHeight;
    }
}

}  // namespace bp::ui
