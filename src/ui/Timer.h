// A repeating timer on the window thread: OnTimer runs from the message loop when Interval milliseconds
// of the back end's clock have passed, never in the middle of another handler unless that handler pumps.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace bp::ui {

class Application;

class Timer {
  public:
    // Disabled at first, with an interval of 1000 ms.
    Timer(Application& app, std::string name);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& Name() const { return name_; }
    int Interval() const { return interval_; }
    // A new interval counts from now. Zero or less never fires.
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    // Enabling starts a full interval from now.
    void SetEnabled(bool enabled);

    std::function<void()> OnTimer;

    // ---- called by the application -------------------------------------------------------------
    bool Due(std::uint64_t now) const { return enabled_ && interval_ > 0 && now >= due_; }
    std::uint64_t DueAt() const { return due_; }
    bool Armed() const { return enabled_ && interval_ > 0; }
    // Schedules the next tick and runs OnTimer.
    void Fire(std::uint64_t now);
    void Detach() { app_ = nullptr; }

  private:
    void Restart();

    Application* app_;
    std::string name_;
    int interval_ = 1000;
    bool enabled_ = false;
    std::uint64_t due_ = 0;
};

}  // namespace bp::ui
