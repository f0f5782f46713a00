// The message loop and the application-wide services built on the back end.
#include "ui/Application.h"

#include <algorithm>
#include <utility>

#include "ui/Error.h"
#include "ui/Form.h"
#include "ui/Timer.h"
#include "ui/Win1250.h"

namespace bp::ui {
namespace {

// Drives the program through one live Application, which this pointer names from the end of its
// constructor until its destructor. Events come from the back end, or first from the queue of held
// ones, and go through Dispatch to a registered handler or to the form that may receive input.
// Each pass of the loop then fires due timers, paints the forms and matches text input to the
// active form. Forms and timers register themselves as plain pointers, so they must be removed
// before they die.
Application* g_current = nullptr;

// Compares addresses only and never looks inside the item, so it may be asked about a pointer
// whose object is already gone.
template <class T>
bool Holds(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T>
void Drop(std::vector<T*>& list, const T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

Application::Application(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
    // Tests the member, because the parameter has been moved from and is null by now.
    if (!backend_)
        throw Error("the application needs a back end");
    // A throw here leaves the pointer to the first application alone, since the destructor does
    // not run for an object whose constructor failed.
    if (g_current != nullptr)
        throw Error("only one application may exist in a process");
    g_current = this;
}

Application::~Application() {
    // Forms and timers may outlive the application, so those still registered are cut loose first.
    // The loops walk the lists themselves, so Detach must not add or remove entries.
    for (Form* form : forms_)
        form->Detach();
    for (Timer* timer : timers_)
        timer->Detach();
    g_current = nullptr;
}

Application* Application::Current() {
    return g_current;
}

// ---- the loop ------------------------------------------------------------------------------------

void Application::Run() {
    if (Form* main = MainForm(); main != nullptr && !main->Visible()) {
        // A main form that fails to show is reported, and the loop starts all the same.
        try {
            main->Show();
        } catch (const std::exception& e) {
            ShowException(e);
        }
    }
    while (!terminated_) {
        ProcessMessages();
        // A handler may have ended the program during the pass; without this test HandleMessage
        // could block waiting for an event that never comes.
        if (terminated_)
            break;
        HandleMessage();
    }
}

bool Application::NextEvent(Event& event) {
    // Held events were taken from the back end earlier than anything still waiting there, so
    // serving them first keeps the order of arrival.
    if (!held_.empty()) {
        event = std::move(held_.front());
        held_.pop_front();
        return true;
    }
    return backend_->PollEvent(event);
}

void Application::ProcessMessages() {
    Event event;
    // Drains all waiting events before timers and painting, so the forms are painted with the
    // effects of both. The loop does not look at terminated_: events already queued are still
    // dispatched after a handler ends the program.
    while (NextEvent(event))
        Dispatch(event);
    FireDueTimers();
    PaintForms();
    UpdateTextInput();
}

// Handles at most one event and may block until it comes. Timers and painting are left to the next
// ProcessMessages.
void Application::HandleMessage() {
    Event event;
    if (!held_.empty()) {
        NextEvent(event);
        Dispatch(event);
        return;
    }
    // The wait is limited by the next timer, so a quiet queue does not delay it. When the wait
    // ends without an event, nothing is dispatched.
    if (backend_->WaitEvent(event, MsUntilNextTimer()))
        Dispatch(event);
}

void Application::Dispatch(const Event& event) {
    // An exception from a handler ends here in a message box, so it ends that one event and not
    // the loop.
    try {
        DispatchUnguarded(event);
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        ShowException(Error("Unknown error"));
    }
    UpdateTextInput();
}

void Application::DispatchUnguarded(const Event& event) {
    // The first switch takes what must work whatever modal window is open: notifications, close
    // requests and repaints. The events that fall through are input and must pass InputTarget.
    switch (event.type) {
        case EventType::User: {
            const auto it = notifications_.find(event.code);
            if (it == notifications_.end())
                return;
            const std::function<void()> handler = it->second;  // a copy survives re-registration
            if (handler)
                handler();
            return;
        }
        case EventType::CloseRequest:
            HandleCloseRequest(event.window);
            return;
        case EventType::Expose:
            if (Form* form = FormOfWindow(event.window))
                form->Invalidate();
            return;
        case EventType::FocusGained:
        case EventType::FocusLost:
            return;
        default:
            break;
    }
    Form* form = InputTarget(event.window);
    if (form == nullptr)
        return;  // input for a window under a modal one is dropped
    switch (event.type) {
        case EventType::MouseDown:
            form->HandleMouseDown(event.button, event.shift, event.x, event.y);
            break;
        case EventType::MouseUp:
            form->HandleMouseUp(event.button, event.shift, event.x, event.y);
            break;
        case EventType::MouseMove:
            form->HandleMouseMove(event.shift, event.x, event.y);
            break;
        case EventType::MouseLeave:
            form->HandleMouseLeave();
            break;
        case EventType::KeyDown:
            form->HandleKeyDown(event.key, event.shift);
            break;
        case EventType::TextInput:
            form->HandleTextInput(event.text);
            break;
        case EventType::FileDrop:
            if (form->OnFileDrop)
                form->OnFileDrop(event.text);
            break;
        default:
            break;
    }
}

Form* Application::FormOfWindow(WindowId window) const {
    if (window == kNoWindow)
        return nullptr;
    for (Form* form : forms_) {
        if (form->Window() == window)
            return form;
    }
    return nullptr;
}

Form* Application::InputTarget(WindowId window) const {
    // While a modal form is open it alone gets input. An event that names no window goes to it
    // too, and otherwise to the main form.
    if (Form* top = TopModal()) {
        return (window == kNoWindow || window == top->Window()) ? top : nullptr;
    }
    Form* form = window == kNoWindow ? MainForm() : FormOfWindow(window);
    return (form != nullptr && form->Visible()) ? form : nullptr;
}

void Application::HandleCloseRequest(WindowId window) {
    // An event without a window finds no form here and is treated as a request to close the whole
    // application.
    Form* form = FormOfWindow(window);
    if (form != nullptr && form != MainForm()) {
        form->Close();
        return;
    }
    // The main window cannot be closed from its title while a modal window is above it; a signal can.
    if (TopModal() != nullptr && window != kNoWindow)
        return;
    // The hook replaces the default closing of the main form, so once set it decides alone whether
    // the program ends.
    if (OnCloseRequest) {
        OnCloseRequest();
    } else if (Form* main = MainForm()) {
        main->Close();
    } else {
        Terminate();
    }
}

void Application::FireDueTimers() {
    // One reading of the clock serves the whole pass, so a timer that falls due while a handler
    // runs waits for the next pass.
    const std::uint64_t now = backend_->TicksMs();
    // Handlers may add or remove timers, which would upset a loop over timers_ itself. Timers
    // added during the pass are not in the copy and wait for the next one.
    const std::vector<Timer*> snapshot = timers_;
    for (Timer* timer : snapshot) {
        // A handler run earlier in this pass may have destroyed or stopped it.
        if (!Holds(timers_, timer) || !timer->Due(now))
            continue;
        try {
            timer->Fire(now);
        } catch (const std::exception& e) {
            ShowException(e);
        }
    }
}

int Application::MsUntilNextTimer() {
    const std::uint64_t now = backend_->TicksMs();
    // Stays -1 when no timer is armed, and WaitEvent receives that value. With the clock at 1000
    // and timers due at 1040 and 990, the waits are 40 and 0, and 0 is returned.
    std::int64_t best = -1;
    for (const Timer* timer : timers_) {
        if (!timer->Armed())
            continue;
        // The times are unsigned, so an overdue timer must be caught before subtracting: 990 -
        // 1000 would wrap to a huge wait.
        const std::int64_t wait =
            timer->DueAt() > now ? static_cast<std::int64_t>(timer->DueAt() - now) : std::int64_t{0};
        if (best < 0 || wait < best)
            best = wait;
    }
    return static_cast<int>(best);
}

void Application::PaintForms() {
    // Painting may create or destroy forms, so the loop walks a copy and checks that each form is
    // still registered before touching it.
    const std::vector<Form*> snapshot = forms_;
    for (Form* form : snapshot) {
        if (!Holds(forms_, form))
            continue;
        try {
            form->PaintDirty();
        } catch (const std::exception& e) {
            ShowException(e);
        }
    }
}

// ---- services ------------------------------------------------------------------------------------

void Application::Minimize() {
    if (Form* main = MainForm(); main != nullptr && main->Window() != kNoWindow) {
        backend_->MinimizeWindow(main->Window());
    }
}

void Application::MessageBox(std::string_view text, std::string_view caption) {
    MessageBoxUtf8(Cp1250ToUtf8(text), Cp1250ToUtf8(caption));
}

void Application::MessageBoxUtf8(std::string_view text, std::string_view caption) {
    // Brings the windows up to date before the box opens over them.
    PaintForms();
    Form* owner = TopModal() != nullptr ? TopModal() : MainForm();
    backend_->MessageBox(owner != nullptr ? owner->Window() : kNoWindow, text, caption);
}

void Application::ShowException(const std::exception& e) {
    std::string text = DescribeException ? DescribeException(e) : std::string();
    if (text.empty()) {
        // Exception texts come from the standard library (UTF-8 paths) as well as from the game
        // (Windows-1250).
        const std::string_view what = e.what();
        // Valid UTF-8 is passed on as it is, and plain ASCII reads the same either way. Polish
        // game text such as the bytes B3 B9 after a "B" is not valid UTF-8, since B3 cannot begin
        // a character, and so it is converted.
        text = IsValidUtf8(what) ? std::string(what) : Cp1250ToUtf8(what);
    }
    Form* owner = TopModal() != nullptr ? TopModal() : MainForm();
    // Goes straight to the back end, not through MessageBoxUtf8, because that paints first.
    // PaintForms reports its own failures here, so a form that throws while painting would bring
    // the program back here again and again.
    backend_->MessageBox(owner != nullptr ? owner->Window() : kNoWindow, text, Cp1250ToUtf8(title_));
}

void Application::Sleep(int ms) {
    PaintForms();
    backend_->Sleep(ms);
}

void Application::SleepSortingInput(int ms, const std::function<bool(const Event&)>& keep) {
    Sleep(ms);
    Event event;
    // Polls the back end directly. NextEvent would return the events just held, and keeping them
    // again would never end.
    while (backend_->PollEvent(event)) {
        // The filter sees every kind of event, close requests and notifications included, and what
        // it refuses is lost. It must keep whatever may not be missed.
        if (keep(event)) {
            held_.push_back(std::move(event));
        }
    }
}

void Application::SetScreenCursor(CursorKind cursor) {
    screenCursor_ = cursor;
    ApplyCursor();
}

void Application::SetControlCursor(CursorKind cursor) {
    controlCursor_ = cursor;
    ApplyCursor();
}

void Application::ApplyCursor() {
    // A screen cursor other than Default overrides the control's cursor. The control's choice is
    // still remembered, and it returns when the screen cursor goes back to Default.
    const CursorKind wanted = screenCursor_ != CursorKind::Default ? screenCursor_ : controlCursor_;
    if (wanted == shownCursor_)
        return;
    shownCursor_ = wanted;
    backend_->SetCursor(wanted);
}

int Application::RegisterNotification(std::function<void()> handler) {
    // Codes only count up and are not reused, so a late event cannot reach a handler registered
    // after it under the same code.
    const int code = nextNotification_++;
    notifications_[code] = std::move(handler);
    return code;
}

// ---- bookkeeping ---------------------------------------------------------------------------------

void Application::AddForm(Form& form) {
    if (!Holds(forms_, &form))
        forms_.push_back(&form);
}

void Application::RemoveForm(Form& form) {
    Drop(forms_, &form);
    // A form removed while modal must leave this stack too, or TopModal would go on returning it.
    Drop(modalStack_, &form);
}

void Application::AddTimer(Timer& timer) {
    if (!Holds(timers_, &timer))
        timers_.push_back(&timer);
}

void Application::RemoveTimer(Timer& timer) {
    Drop(timers_, &timer);
}

void Application::PushModal(Form& form) {
    modalStack_.push_back(&form);
}

void Application::PopModal(Form& form) {
    // Removes the form wherever it stands in the stack, not only from the top.
    Drop(modalStack_, &form);
    // The window below gets the keyboard back; window managers do not always hand it over.
    Form* next = TopModal() != nullptr ? TopModal() : MainForm();
    if (next != nullptr && next->Window() != kNoWindow && next->Visible())
        backend_->FocusWindow(next->Window());
    UpdateTextInput();
}

void Application::UpdateTextInput() {
    Form* active = TopModal() != nullptr ? TopModal() : MainForm();
    const bool wanted = active != nullptr && active->Visible() && active->WantsTextInput();
    // This runs after every event and every pass, so the back end is called only when the answer
    // changes.
    if (wanted == textInput_)
        return;
    textInput_ = wanted;
    if (wanted) {
        backend_->StartTextInput();
    } else {
        backend_->StopTextInput();
    }
}

}  // namespace bp::ui
