// The real back end of the toolkit: SDL2 windows drawn through their window surfaces, SDL input turned
// into toolkit events, and the desktop services (cursors, message box, opening documents).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/sdl/ChildProcesses.h"
#include "ui/Backend.h"

struct SDL_Window;
struct SDL_Cursor;
struct SDL_Surface;
union SDL_Event;

namespace bp::platform::sdl {

class SdlBackend final : public ui::Backend {
  public:
    // One per process (SDL itself is process-wide). Starts SDL's video and event subsystems. Raises ui::Error
    // with SDL's reason when there is no display to open (for example DISPLAY unset).
    SdlBackend();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    ui::WindowId CreateWindow(std::string_view title, const ui::Rect& bounds, bool modal) override;
    void DestroyWindow(ui::WindowId window) override;
    void ShowWindow(ui::WindowId window, bool visible) override;
    void MoveWindow(ui::WindowId window, const ui::Rect& bounds) override;
    void FocusWindow(ui::WindowId window) override;
    void MinimizeWindow(ui::WindowId window) override;
    void Present(ui::WindowId window, const ui::Bitmap& framebuffer,
                 std::span<const ui::Rect> rects) override;

    bool PollEvent(ui::Event& event) override;
    bool WaitEvent(ui::Event& event, int timeoutMs) override;
    void PostUserEvent(int code) override;
    std::uint64_t TicksMs() override;
    void Sleep(int ms) override;

    void StartTextInput() override;
    void StopTextInput() override;

    ui::Rect WorkArea() override;
    void SetCursor(ui::CursorKind cursor) override;
    void MessageBox(ui::WindowId owner, std::string_view text, std::string_view caption) override;
    void OpenDocument(std::string_view path) override;
    void OnDisplayLost(std::function<int()> lastWords) override;
    std::optional<std::string> ClipboardText() override;
    bool SetClipboardText(std::string_view utf8) override;

    // Large screens: every window is drawn by the toolkit at 1x and shown scale times larger with
    // nearest-neighbour pixels; window bounds, the work area and mouse positions are in the toolkit's
    // pixels, the real ones divided by scale. Set it before the first window is made; 1 to 4.
    void SetScale(int scale);
    int Scale() const { return scale_; }
    // The work area in the screen's own pixels.
    ui::Rect ScreenWorkArea();

  private:
    struct Window {
        SDL_Window* handle = nullptr;
        // The surface last drawn into; a different one (after a resize) starts empty and needs the
        // whole framebuffer.
        SDL_Surface* surface = nullptr;
        bool needsWholeFrame = true;
    };

    Window* Find(ui::WindowId id);
    // Turns one SDL event into a toolkit event; false for events the toolkit does not hear about.
    bool Translate(const SDL_Event& in, ui::Event& out);
    bool TranslateWindowEvent(const SDL_Event& in, ui::Event& out);

    // Real pixels to the toolkit's, rounding down also for positions left of or above the window.
    int ToToolkit(int real) const;

    int scale_ = 1;
    std::map<ui::WindowId, Window> windows_;
    ui::WindowId mainWindow_ = ui::kNoWindow;
    std::uint32_t userEventType_ = 0;
    // Buttons held, tracked from the events themselves so each event carries the state of its moment.
    std::uint32_t buttonsHeld_ = 0;
    std::map<ui::CursorKind, SDL_Cursor*> cursors_;
    ChildProcesses children_;
};

// The folder of the running executable with a trailing '/', where the game's data lies beside it.
// Raises ui::Error when the system cannot tell.
std::string ProgramFolder();

}  // namespace bp::platform::sdl
