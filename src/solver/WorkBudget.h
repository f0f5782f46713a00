// The time and the cancel flag a solve runs under, looked at while the work goes on. The inner loops
// count their work in units (about one cell visited or one table entry read), and the clock is read
// once enough units have passed: often enough that a crowded 40 x 40 board, where a single position
// can take long, still stops within a small part of a second, and rarely enough that the clock costs
// nothing on small boards. The flag is cheap and is looked at on every call.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>

namespace bp::solver {

class WorkBudget {
  public:
    using Clock = std::chrono::steady_clock;

    enum class Stop { No, Cancelled, OutOfTime };

    WorkBudget(Clock::time_point deadline, const std::atomic<bool>* cancel)
        : deadline_(deadline), cancel_(cancel) {}

    // Counts `units` of work done; true once the work must stop. Stays true after that.
    bool Spend(std::size_t units) {
        if (stop_ != Stop::No) {
            return true;
        }
        if (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed)) {
            stop_ = Stop::Cancelled;
            return true;
        }
        sinceClock_ += units;
        if (sinceClock_ < kUnitsBetweenClockReads) {
            return false;
        }
        sinceClock_ = 0;
        if (Clock::now() > deadline_) {
            stop_ = Stop::OutOfTime;
        }
        return stop_ != Stop::No;
    }

    Stop stopped() const { return stop_; }
    Clock::time_point deadline() const { return deadline_; }

  private:
    // About ten microseconds of the solver's inner loops.
    static constexpr std::size_t kUnitsBetweenClockReads = 4096;

    Clock::time_point deadline_;
    const std::atomic<bool>* cancel_;
    std::size_t sinceClock_ = kUnitsBetweenClockReads;  // the first call reads the clock
    Stop stop_ = Stop::No;
};

}  // namespace bp::solver
