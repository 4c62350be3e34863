// The virtual clock: one-shot and interval timers on the one thread, due in time order
// and, at equal times, in creation order. A timer with an owner never runs once the owner
// has ended or been destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

#include "runtime/bound.h"
#include "runtime/display.h"

namespace rt {

class Clock {
 public:
  // Microseconds since the start of the run.
  std::int64_t nowUs() const { return now_; }
  double now() const { return static_cast<double>(now_) / 1000.0; }

  // `owner` may be null: the timer lives for the run.
  TimerId after(const DisplayObject* owner, double ms, std::function<void()> fn);
  // Ticks at start + k * period. A restart is a new timer with a fresh period.
  TimerId every(const DisplayObject* owner, double ms, std::function<void()> fn);
  // Stopping 0, a stopped or an unknown handle does nothing.
  void stop(TimerId id);
  bool running(TimerId id) const;

  // Due time of the earliest timer, or -1 when none is pending.
  std::int64_t nextDue() const;
  // Runs the earliest timer if it is due at or before `limitUs`; moves the clock to its
  // due time first. Returns false when nothing was due.
  bool runNext(std::int64_t limitUs);
  // Moves the clock forward (never back).
  void advanceTo(std::int64_t us) {
    if (us > now_) now_ = us;
  }
  std::size_t pendingCount() const { return timers_.size(); }

 private:
  struct Timer {
    std::int64_t start = 0;
    std::int64_t period = 0;  // 0 for one-shot
    std::int64_t ticks = 0;
    std::uint64_t order = 0;
    std::int64_t due = 0;
    Bound<> fn;
  };
  TimerId add(const DisplayObject* owner, double ms, bool repeat, std::function<void()> fn);
  static std::int64_t toUs(double ms);

  std::int64_t now_ = 0;
  TimerId nextId_ = 1;
  std::uint64_t nextOrder_ = 1;
  std::unordered_map<TimerId, Timer> timers_;
  std::map<std::pair<std::int64_t, std::uint64_t>, TimerId> queue_;
};

}  // namespace rt
