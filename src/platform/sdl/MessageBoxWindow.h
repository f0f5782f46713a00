// The game's message box: a small modal window with a title strip, the text and one OK button, drawn
// with the toolkit's own canvas and window font. SDL's built-in box needs X core fonts that many
// desktops (and Xvfb) lack, and then shows nothing at all; this one looks the same everywhere.
#pragma once

#include <SDL2/SDL_video.h>

#include <string>
#include <string_view>
#include <vector>

#include "ui/Bitmap.h"
#include "ui/Geometry.h"
#include "ui/Text.h"

namespace bp::platform::sdl {

struct MessageBoxLayout {
    ui::Size size;
    ui::Rect titleBar;
    std::vector<std::string> lines;  // Windows-1250, already wrapped
    ui::Point textOrigin;
    int lineHeight = 0;
    ui::Rect button;
};

// Splits text (Windows-1250) into lines no wider than maxWidth: at line breaks, then between words, and
// inside a word only when the word alone is too wide.
std::vector<std::string> WrapText(ui::Font& font, std::string_view text, int maxWidth);

MessageBoxLayout LayOutMessageBox(ui::Font& font, std::string_view caption, std::string_view text);

void PaintMessageBox(ui::Bitmap& target, const MessageBoxLayout& layout, std::string_view caption,
                     bool buttonPressed);

// Shows the box centred over owner (or over area when there is none) and handles events until it is
// closed by OK, Enter, Esc, Space or a quit request. Input for other windows is dropped meanwhile, as a
// modal box does; quit requests, program events and other windows' notices are queued again afterwards. Texts
// are UTF-8. Raises ui::Error when the window cannot be made.
void RunMessageBox(SDL_Window* owner, const ui::Rect& area, std::string_view captionUtf8,
                   std::string_view textUtf8);

}  // namespace bp::platform::sdl
