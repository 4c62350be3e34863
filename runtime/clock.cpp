/*
 * Keeps pending timers in two tables that change together: one finds a timer by id, the other
 * sorts ids by due time and creation order. runNext takes the head of the queue, moves the clock
 * to its due time and runs at most one callback.
 */
#include "runtime/clock.h"

#include <cmath>

namespace rt {

std::int64_t Clock::toUs(double ms) {
  if (!std::isfinite(ms) || ms < 0) return 0;
  return static_cast<std::int64_t>(std::llround(ms * 1000.0));
}

TimerId Clock::add(const DisplayObject* owner, double ms, bool repeat, std::function<void()> fn) {
  if (owner && owner->ended()) return 0;
  TimerId id = nextId_++;
  if (nextId_ == 0) nextId_ = 1;
  Timer t;
  t.start = now_;
  // A period of 0 marks a one-shot, so an interval gets at least 1000 us: 0.2 ms becomes 1000, not
  // 200.
  t.period = repeat ? std::max<std::int64_t>(toUs(ms), 1000) : 0;
  t.order = nextOrder_++;
  t.due = now_ + (repeat ? t.period : toUs(ms));
  t.fn = Bound<>(owner, std::move(fn));
  queue_.emplace(std::make_pair(t.due, t.order), id);
  timers_.emplace(id, std::move(t));
  return id;
}

TimerId Clock::after(const DisplayObject* owner, double ms, std::function<void()> fn) {
  return add(owner, ms, false, std::move(fn));
}

TimerId Clock::every(const DisplayObject* owner, double ms, std::function<void()> fn) {
  return add(owner, ms, true, std::move(fn));
}

void Clock::stop(TimerId id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  queue_.erase({it->second.due, it->second.order});
  timers_.erase(it);
}

bool Clock::running(TimerId id) const {
  return timers_.count(id) != 0;
}

std::int64_t Clock::nextDue() const {
  return queue_.empty() ? -1 : queue_.begin()->first.first;
}

bool Clock::runNext(std::int64_t limitUs) {
  while (!queue_.empty()) {
    auto qit = queue_.begin();
    if (qit->first.first > limitUs) return false;
    TimerId id = qit->second;
    queue_.erase(qit);
    auto it = timers_.find(id);
    if (it == timers_.end()) continue;
    Timer& t = it->second;
    advanceTo(t.due);
    if (!t.fn.live()) {  // the owner is gone: the timer dies silently
      timers_.erase(it);
      continue;
    }
    // The copy and the rescheduling or erasing come before the call, so the callback may stop its
    // own timer. Due times count from the start: start 0 and period 40000 give 80000 after the
    // first tick, without drift.
    Bound<> fn = t.fn;
    if (t.period > 0) {
      ++t.ticks;
      t.due = t.start + (t.ticks + 1) * t.period;
      queue_.emplace(std::make_pair(t.due, t.order), id);
    } else {
      timers_.erase(it);
    }
    fn();  // holds the owner for the call
    return true;
  }
  return false;
}

}  // namespace rt
