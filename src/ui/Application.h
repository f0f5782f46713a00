// The application object: one per process. It owns the back end, knows the forms and timers, runs the
// message loop (re-entrantly, so a handler may pump while an earlier one waits), shows the error box for
// exceptions that leave handlers, and offers the few desktop services the game uses.
#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Backend.h"

namespace bp::ui {

class Form;
class Timer;

class Application {
  public:
    explicit Application(std::unique_ptr<Backend> backend);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application of this process, or nullptr before one is made.
    static Application* Current();

    Backend& GetBackend() { return *backend_; }
    // The caption of error boxes (Windows-1250).
    const std::string& Title() const { return title_; }
    void SetTitle(std::string cp1250) { title_ = std::move(cp1250); }
    Form* MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }

    // ---- the loop ------------------------------------------------------------------------------
    // Shows the main form and handles events and timers until Terminate.
    void Run();
    // Handles every queued event and every due timer, then paints and presents the dirty areas.
    void ProcessMessages();
    // Waits for the next event (handling it) or until the next timer is due.
    void HandleMessage();
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }

    // Runs on a close request from outside (window manager, SIGTERM, SIGINT). Without a handler the
    // main form is closed, which ends the application.
    std::function<void()> OnCloseRequest;

    // ---- services ------------------------------------------------------------------------------
    void Minimize();
    // A modal box with one OK button; texts are Windows-1250.
    void MessageBox(std::string_view text, std::string_view caption);
    // The same box for texts already in UTF-8 (a message with file paths in it).
    void MessageBoxUtf8(std::string_view text, std::string_view caption);
    // Blocks; no event is handled meanwhile (what is already drawn is shown first).
    void Sleep(int ms);
    // Sleeps as Sleep does, then looks at the input that came meanwhile: events `keep` refuses are
    // dropped, the rest are handled in their order before any later event.
    void SleepSortingInput(int ms, const std::function<bool(const Event&)>& keep);
    Rect WorkArea() { return backend_->WorkArea(); }
    // Overrides every control's cursor (the hourglass during long work); Default ends the override.
    void SetScreenCursor(CursorKind cursor);
    CursorKind ScreenCursor() const { return screenCursor_; }
    // Opens a file with the desktop's handler; path is UTF-8.
    void OpenDocument(std::string_view path) { backend_->OpenDocument(path); }
    // The desktop's clipboard as UTF-8 text, and putting text on it (false when refused).
    std::optional<std::string> ClipboardText() { return backend_->ClipboardText(); }
    bool SetClipboardText(std::string_view utf8) { return backend_->SetClipboardText(utf8); }
    // Shows an exception's text in the error box, titled with Title().
    void ShowException(const std::exception& e);
    // Gives the text (UTF-8) the error box shows for an exception, or nothing to show its what().
    std::function<std::string(const std::exception&)> DescribeException;

    // A handler to run on the window thread whenever PostNotification(code) is called (from any
    // thread). Returns the code.
    int RegisterNotification(std::function<void()> handler);
    void PostNotification(int code) { backend_->PostUserEvent(code); }

    // ---- called by forms, timers and controls --------------------------------------------------
    void AddForm(Form& form);
    void RemoveForm(Form& form);
    void AddTimer(Timer& timer);
    void RemoveTimer(Timer& timer);
    void PushModal(Form& form);
    void PopModal(Form& form);
    Form* TopModal() const { return modalStack_.empty() ? nullptr : modalStack_.back(); }
    // The cursor a control asks for under the pointer.
    void SetControlCursor(CursorKind cursor);
    // Starts or stops the back end's text input to match the focused control.
    void UpdateTextInput();
    void Dispatch(const Event& event);

  private:
    void DispatchUnguarded(const Event& event);
    Form* FormOfWindow(WindowId window) const;
    Form* InputTarget(WindowId window) const;
    void HandleCloseRequest(WindowId window);
    void FireDueTimers();
    int MsUntilNextTimer();
    void PaintForms();
    void ApplyCursor();
    bool Registered(const Form* form) const;

    bool NextEvent(Event& event);

    std::unique_ptr<Backend> backend_;
    std::deque<Event> held_;  // events kept by SleepSortingInput, handled before the back end's
    std::string title_ = "ballpush";
    std::vector<Form*> forms_;
    std::vector<Timer*> timers_;
    std::vector<Form*> modalStack_;
    std::map<int, std::function<void()>> notifications_;
    int nextNotification_ = 1;
    bool terminated_ = false;
    bool textInput_ = false;
    CursorKind screenCursor_ = CursorKind::Default;
    CursorKind controlCursor_ = CursorKind::Default;
    CursorKind shownCursor_ = CursorKind::Default;
};

}  // namespace bp::ui
