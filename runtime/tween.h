// Tweens of x, y, alpha, scaleX and scaleY. A tween ends exactly on its targets at start +
// duration, then calls back. A new tween of a property replaces the running one of that
// property on that object, going on from the current value; the replaced tween's
// completion never runs. Tweens of an ended object stop silently.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/bound.h"
#include "runtime/display.h"

namespace rt {

class Clock;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack };
double applyEase(Ease e, double t);

struct To {
  Prop prop;
  double value;
};

class Tweens {
 public:
  explicit Tweens(Clock& clock) : clock_(clock) {}
  // Tweens the properties from their current values to the given ones. The completion is
  // bound to the tweened object and, when given, to `owner` as well: it runs only while both
  // live.
  TweenId to(DisplayObject& obj, std::initializer_list<To> targets, double ms,
             Ease ease = Ease::Linear, std::function<void()> done = {});
  TweenId to(DisplayObject& obj, const std::vector<To>& targets, double ms, Ease ease,
             std::function<void()> done);
  TweenId to(DisplayObject& obj, std::initializer_list<To> targets, double ms, Ease ease,
             const DisplayObject* owner, std::function<void()> done);
  TweenId to(DisplayObject& obj, const std::vector<To>& targets, double ms, Ease ease,
             const DisplayObject* owner, std::function<void()> done);
  // Sets the property to `from` first.
  TweenId fromTo(DisplayObject& obj, Prop prop, double from, double value, double ms,
                 Ease ease = Ease::Linear, std::function<void()> done = {});
  void stop(TweenId id);
  bool running(TweenId id) const { return tweens_.count(id) != 0; }
  bool running(const DisplayObject& obj, Prop p) const;
  std::size_t count() const { return tweens_.size(); }

  // Moves every tween to the clock's time (once per displayed frame).
  void step();

 private:
  struct Track {
    Prop prop;
    double from;
    double to;
  };
  struct Tween {
    std::weak_ptr<DisplayObject> obj;
    std::vector<Track> tracks;
    std::int64_t start = 0;
    std::int64_t duration = 0;
    Ease ease = Ease::Linear;
    Bound<> done;
    bool replaced = false;
    TimerId timer = 0;
  };
  void finish(TweenId id);
  void release(TweenId id, Tween& t);

  Clock& clock_;
  TweenId nextId_ = 1;
  std::unordered_map<TweenId, Tween> tweens_;
};

}  // namespace rt
