// Timer bookkeeping; the application decides when a timer is due and calls Fire.
#include "ui/Timer.h"

#include <utility>

#include "ui/Application.h"

namespace bp::ui {

Timer::Timer(Application& app, std::string name) : app_(&app), name_(std::move(name)) {
    app.AddTimer(*this);
}

Timer::~Timer() {
    if (app_ != nullptr)
        app_->RemoveTimer(*this);
}

void Timer::SetInterval(int ms) {
    interval_ = ms;
    Restart();
}

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Restart();
}

void Timer::Restart() {
    if (app_ != nullptr && interval_ > 0) {
        due_ = app_->GetBackend().TicksMs() + static_cast<std::uint64_t>(interval_);
    }
}

void Timer::Fire(std::uint64_t now) {
    due_ = now + static_cast<std::uint64_t>(interval_);
    if (OnTimer)
        OnTimer();
}

}  // namespace bp::ui
