// Layout, painting and the modal loop of the game's own message box.
#include "platform/sdl/MessageBoxWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <memory>

#include "platform/sdl/SurfaceCopy.h"
#include "ui/Canvas.h"
#include "ui/Control.h"
#include "ui/Error.h"
#include "ui/Win1250.h"

namespace bp::platform::sdl {

namespace {

// Shows a message with one OK button in a borderless SDL window and returns when it is closed.
// RunMessageBox converts the texts, has them wrapped and measured by LayOutMessageBox, creates the
// window and hands it to BoxLoop, which paints with PaintMessageBox and reads SDL's event queue.
// Painting and hit testing share one MessageBoxLayout, so the button reacts where it is drawn.
// User events, quit requests and window events of other windows are set aside in deferred_ and
// pushed back at the end.
constexpr int kMargin = 14;
constexpr int kMaxTextWidth = 460;
constexpr int kMinWidth = 240;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr ui::Color kFrame{64, 64, 64};
constexpr ui::Color kButtonTop{250, 250, 250};
constexpr ui::Color kButtonBottom{200, 198, 192};
constexpr char kOk[] = "OK";

int TextWidth(ui::Font& font, std::string_view text, bool bold = false) {
    return text.empty() ? 0 : font.Measure(text, bold).width;
}

// Breaks one over-long word into pieces that fit, one character at a time.
void SplitWord(ui::Font& font, std::string_view word, int maxWidth, std::vector<std::string>& lines) {
    std::string piece;
    // Cutting between bytes is right because RunMessageBox passes CP1250, where one byte is one
    // character; UTF-8 could be cut inside a character.
    for (char c : word) {
        // Without the test for an empty piece, a first character wider than maxWidth would put an
        // empty line before itself.
        if (!piece.empty() && TextWidth(font, piece + c) > maxWidth) {
            lines.push_back(piece);
            piece.clear();
        }
        piece.push_back(c);
    }
    // At least one piece is added for any word, which WrapParagraph relies on when it takes
    // lines.back().
    lines.push_back(piece);
}

// Puts as many words on a line as fit. Runs of spaces shrink to one, and a paragraph without words
// still adds one empty line, so blank lines in a message survive.
void WrapParagraph(ui::Font& font, std::string_view paragraph, int maxWidth,
                   std::vector<std::string>& lines) {
    std::string line;
    std::size_t start = 0;
    // The end is included so that start always passes it: after the last word, end is the size and
    // start becomes size + 1.
    while (start <= paragraph.size()) {
        const std::size_t end = std::min(paragraph.find(' ', start), paragraph.size());
        const std::string_view word = paragraph.substr(start, end - start);
        start = end + 1;
        if (word.empty())
            continue;
        const std::string joined = line.empty() ? std::string(word) : line + ' ' + std::string(word);
        if (TextWidth(font, joined) <= maxWidth) {
            line = joined;
            continue;
        }
        if (!line.empty())
            lines.push_back(line);
        line.clear();
        if (TextWidth(font, word) <= maxWidth) {
            line = std::string(word);
        } else {
            SplitWord(font, word, maxWidth, lines);
            // The last piece becomes the current line again so that later words can join it. With
            // room for four equally wide characters, "abcdefghij k" gives "abcd", "efgh" and "ij
            // k".
            line = lines.back();
            lines.pop_back();
        }
    }
    lines.push_back(line);
}

struct WindowCloser {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

// Centres the box over its owner, or over the area when there is none: an owner at left 100 and
// 800 wide puts a box 300 wide at 100 + 250 = 350.
ui::Rect PlaceOver(SDL_Window* owner, const ui::Rect& area, ui::Size size) {
    ui::Rect over = area;
    if (owner != nullptr) {
        SDL_GetWindowPosition(owner, &over.left, &over.top);
        SDL_GetWindowSize(owner, &over.width, &over.height);
    }
    int left = over.left + (over.width - size.width) / 2;
    int top = over.top + (over.height - size.height) / 2;
    // Keep it on the desktop even when the owner lies partly off it.
    left = std::clamp(left, area.left, std::max(area.left, area.Right() - size.width));
    // The inner max matters for a box taller than the area: std::clamp needs an upper bound not
    // below the lower one, and the box then starts at the area's top.
    top = std::clamp(top, area.top, std::max(area.top, area.Bottom() - size.height));
    return {left, top, size.width, size.height};
}

// One showing of the box. It keeps a pointer to the window and a reference to the layout, so both
// must outlive it.
class BoxLoop {
  public:
    BoxLoop(SDL_Window* window, const MessageBoxLayout& layout, std::string caption)
        : window_(window),
          layout_(layout),
          caption_(std::move(caption)),
          frame_(layout.size.width, layout.size.height) {}

    void Run() {
        Show();
        SDL_Event e;
        // SDL_WaitEvent gives 0 on an error, which ends the box too instead of looping on.
        while (!done_ && SDL_WaitEvent(&e) != 0)
            Handle(e);
        // Closed by a close request: what was queued behind it was meant for the box, or is kept.
        if (quitRequested_) {
            // Draining the queue puts later events behind the quit request in deferred_, so they
            // go back in the order they came.
            while (SDL_PollEvent(&e) != 0)
                Handle(e);
        }
        // They go back only after the loops; pushed back earlier, the same events would be read
        // here again and again.
        for (SDL_Event& kept : deferred_)
            SDL_PushEvent(&kept);
    }

  private:
    void Show() {
        PaintMessageBox(frame_, layout_, caption_, pressed_);
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        // This paint is skipped, but the loop goes on, so a key can still close the box.
        if (surface == nullptr)
            return;
        CopyToSurface(frame_, frame_.Bounds(), *surface);
        SDL_UpdateWindowSurface(window_);
    }

    bool Mine(std::uint32_t windowId) const { return windowId == SDL_GetWindowID(window_); }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_KEYDOWN:
                // Keys count whichever window they name, so the box can be closed even when the
                // focus stayed with its owner.
                KeyDown(e.key.keysym.sym);
                return;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                Button(e.button);
                return;
            case SDL_WINDOWEVENT:
                WindowEvent(e);
                return;
            case SDL_QUIT:
                // A close request from the system closes the box too, then goes on to the game.
                deferred_.push_back(e);
                quitRequested_ = true;
                done_ = true;
                return;
            default:
                // The program's own events (music notices and the like) must not be lost.
                if (e.type >= SDL_USEREVENT)
                    deferred_.push_back(e);
                return;
        }
    }

    void KeyDown(SDL_Keycode key) {
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE)
            done_ = true;
    }

    void Button(const SDL_MouseButtonEvent& b) {
        // Clicks on other windows are dropped, not deferred, which keeps the player from working
        // the game behind the box.
        if (!Mine(b.windowID) || b.button != SDL_BUTTON_LEFT)
            return;
        const bool onButton = layout_.button.Contains({b.x, b.y});
        if (b.type == SDL_MOUSEBUTTONDOWN) {
            pressed_ = onButton;
        } else {
            // Press and release must both lie on the button; moving off it before letting go
            // cancels the click.
            done_ = pressed_ && onButton;
            pressed_ = false;
        }
        Show();
    }

    void WindowEvent(const SDL_Event& e) {
        if (Mine(e.window.windowID)) {
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED)
                Show();
            if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                done_ = true;
            // The box's own events are not deferred, as they would name a window already gone when
            // the game reads them.
            return;
        }
        // The owner keeps its last picture in its surface; it is shown again now and told later.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            // SDL gives null for an id whose window no longer exists.
            if (SDL_Window* other = SDL_GetWindowFromID(e.window.windowID))
                SDL_UpdateWindowSurface(other);
        }
        deferred_.push_back(e);
    }

    SDL_Window* window_;
    const MessageBoxLayout& layout_;
    std::string caption_;
    ui::Bitmap frame_;
    bool pressed_ = false;
    bool done_ = false;
    bool quitRequested_ = false;
    std::vector<SDL_Event> deferred_;
};

}  // namespace

// Each line break ends a paragraph, which is then wrapped by itself. The result has at least one
// line, and a break at the very end adds an empty one.
std::vector<std::string> WrapText(ui::Font& font, std::string_view text, int maxWidth) {
    // Texts of the game join their lines with CR alone as well as with LF or CR LF.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        WrapParagraph(font, text.substr(start, end - start), maxWidth, lines);
        start = end + 1;
        // Takes CR LF as one break: in "a\r\nb" end is 1, start becomes 2 and then 3, so no empty
        // line comes between.
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n')
            ++start;
    }
    return lines;
}

MessageBoxLayout LayOutMessageBox(ui::Font& font, std::string_view caption, std::string_view text) {
    MessageBoxLayout layout;
    layout.lines = WrapText(font, text, kMaxTextWidth);
    layout.lineHeight = font.LineHeight(false);

    // The caption is measured in bold, as it is painted. It is not wrapped, so a long one can make
    // the box wider than kMaxTextWidth allows the text.
    int textWidth = TextWidth(font, caption, true);
    for (const std::string& line : layout.lines)
        textWidth = std::max(textWidth, TextWidth(font, line));
    const int width = std::max(kMinWidth, textWidth + 2 * kMargin);
    const int titleHeight = font.LineHeight(true) + 10;
    const int textHeight = static_cast<int>(layout.lines.size()) * layout.lineHeight;

    // The bar stays one pixel inside the box to leave the frame visible. With a text width of 300
    // the box is 328 wide, the bar 326, and the button starts at (328 - 75) / 2 = 126.
    layout.titleBar = {1, 1, width - 2, titleHeight};
    layout.textOrigin = {kMargin, 1 + titleHeight + kMargin};
    layout.button = {(width - kButtonWidth) / 2, layout.textOrigin.y + textHeight + kMargin, kButtonWidth,
                     kButtonHeight};
    layout.size = {width, layout.button.Bottom() + kMargin};
    return layout;
}

void PaintMessageBox(ui::Bitmap& target, const MessageBoxLayout& layout, std::string_view caption,
                     bool buttonPressed) {
    ui::Canvas canvas(target);
    const ui::Rect all{0, 0, layout.size.width, layout.size.height};
    canvas.FillRect(all, ui::kButtonFace);
    canvas.FrameRect(all, kFrame);
    canvas.FillRect(layout.titleBar, ui::kHighlight);
    // The bar starts at 1, so an offset of kMargin - 1 puts the caption at 14, in line with the
    // text below.
    canvas.TextRect(layout.titleBar.Offset(kMargin - 1, 0), caption, ui::kHighlightText, true,
                    ui::TextAlign::Left);
    int y = layout.textOrigin.y;
    for (const std::string& line : layout.lines) {
        canvas.TextOut(layout.textOrigin.x, y, line, ui::colors::kBlack);
        y += layout.lineHeight;
    }
    // Swapping the two shades makes a pressed button look sunken.
    canvas.GradientRect(layout.button, buttonPressed ? kButtonBottom : kButtonTop,
                        buttonPressed ? kButtonTop : kButtonBottom);
    canvas.FrameRect(layout.button, kFrame);
    canvas.TextRect(layout.button, kOk, ui::colors::kBlack, false, ui::TextAlign::Center);
}

void RunMessageBox(SDL_Window* owner, const ui::Rect& area, std::string_view captionUtf8,
                   std::string_view textUtf8) {
    const std::string caption = ui::Utf8ToCp1250(captionUtf8);
    const MessageBoxLayout layout = LayOutMessageBox(ui::Font::Window(), caption, ui::Utf8ToCp1250(textUtf8));
    const ui::Rect place = PlaceOver(owner, area, layout.size);
    // SDL wants a zero-terminated UTF-8 title, so the caption is copied unconverted here, while
    // the painted one is CP1250.
    const std::string title(captionUtf8);
    // Created hidden so that it is tied to its owner before it first appears.
    std::unique_ptr<SDL_Window, WindowCloser> window(
        SDL_CreateWindow(title.c_str(), place.left, place.top, place.width, place.height,
                         SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN));
    if (!window)
        throw ui::Error(std::string("Cannot create the message box: ") + SDL_GetError());
    if (owner != nullptr)
        SDL_SetWindowModalFor(window.get(), owner);
    SDL_ShowWindow(window.get());
    SDL_RaiseWindow(window.get());
    SDL_SetWindowInputFocus(window.get());
    // Blocks until the box is closed; the window is destroyed afterwards, when the unique_ptr goes
    // out of scope.
    BoxLoop(window.get(), layout, caption).Run();
}

}  // namespace bp::platform::sdl
