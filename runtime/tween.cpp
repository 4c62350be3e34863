/*
 * Moves object properties over time, measured in the clock's microseconds. The to() overloads end
 * in one that records start values, claims a tweenOf slot on the object for each property and sets
 * a timer. From then on step() writes the values in between, and finish(), run by that timer,
 * writes the targets and calls back.
 */
#include "runtime/tween.h"

#include <cmath>

#include "runtime/clock.h"

namespace rt {

double applyEase(Ease e, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3);
    // Overshoots before settling: t = 0.5 gives about 1.088, so a move from 0 to 100 is then near
    // 108.8.
    case Ease::OutBack: {
      const double c1 = 1.70158, c3 = c1 + 1;
      return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2);
    }
  }
  return t;
}

TweenId Tweens::to(DisplayObject& obj, std::initializer_list<To> targets, double ms, Ease ease,
                   std::function<void()> done) {
  return to(obj, std::vector<To>(targets), ms, ease, nullptr, std::move(done));
}

TweenId Tweens::to(DisplayObject& obj, const std::vector<To>& targets, double ms, Ease ease,
                   std::function<void()> done) {
  return to(obj, targets, ms, ease, nullptr, std::move(done));
}

TweenId Tweens::to(DisplayObject& obj, std::initializer_list<To> targets, double ms, Ease ease,
                   const DisplayObject* owner, std::function<void()> done) {
  return to(obj, std::vector<To>(targets), ms, ease, owner, std::move(done));
}

TweenId Tweens::to(DisplayObject& obj, const std::vector<To>& targets, double ms, Ease ease,
                   const DisplayObject* owner, std::function<void()> done) {
  // 0 doubles as "no tween" in tweenOf, since real ids start at 1; `done` is dropped unrun.
  if (obj.ended() || (owner && owner->ended())) return 0;
  TweenId id = nextId_++;
  Tween t;
  t.obj = obj.weak_from_this();
  t.start = clock_.nowUs();
  // Whole microseconds: 1.5 ms becomes 1500. Zero, negative, infinite or NaN lengths become 0, and
  // the timer alone then sets the targets.
  t.duration = std::isfinite(ms) && ms > 0 ? static_cast<std::int64_t>(std::llround(ms * 1000)) : 0;
  t.ease = ease;
  if (done) t.done = Bound<>(owner ? owner : &obj, std::move(done));
  for (const To& target : targets) {
    int p = static_cast<int>(target.prop);
    // A running tween of this property is replaced: it loses the property and, with it,
    // its completion.
    if (TweenId old = obj.tweenOf[p]; old != 0) {
      auto it = tweens_.find(old);
      if (it != tweens_.end()) {
        // A tween of x and y that loses x still carries y to its target; this flag makes finish()
        // skip its callback.
        it->second.replaced = true;
        std::erase_if(it->second.tracks, [&](const Track& tr) { return tr.prop == target.prop; });
        if (it->second.tracks.empty()) {
          clock_.stop(it->second.timer);
          tweens_.erase(it);
        }
      }
    }
    t.tracks.push_back({target.prop, obj.get(target.prop), target.value});
    obj.tweenOf[p] = id;
  }
  t.timer =
      clock_.after(&obj, static_cast<double>(t.duration) / 1000.0, [this, id] { finish(id); });
  tweens_.emplace(id, std::move(t));
  return id;
}

TweenId Tweens::fromTo(DisplayObject& obj, Prop prop, double from, double value, double ms,
                       Ease ease, std::function<void()> done) {
  // Must come before to(), which reads the object's current value as the start.
  obj.set(prop, from);
  return to(obj, {To{prop, value}}, ms, ease, std::move(done));
}

void Tweens::release(TweenId id, Tween& t) {
  if (auto obj = t.obj.lock()) {
    for (auto& tr : t.tracks) {
      TweenId& slot = obj->tweenOf[static_cast<int>(tr.prop)];
      // A newer tween may have claimed the slot already; its id must stay.
      if (slot == id) slot = 0;
    }
  }
}

void Tweens::stop(TweenId id) {
  auto it = tweens_.find(id);
  if (it == tweens_.end()) return;
  clock_.stop(it->second.timer);
  release(id, it->second);
  tweens_.erase(it);
}

bool Tweens::running(const DisplayObject& obj, Prop p) const {
  TweenId id = obj.tweenOf[static_cast<int>(p)];
  return id != 0 && tweens_.count(id) != 0;
}

void Tweens::finish(TweenId id) {
  auto it = tweens_.find(id);
  if (it == tweens_.end()) return;
  // Taken out of the map before the callback, which may itself start or stop tweens and so change
  // tweens_.
  Tween t = std::move(it->second);
  tweens_.erase(it);
  auto obj = t.obj.lock();
  if (!obj || obj->ended()) return;
  for (auto& tr : t.tracks) obj->set(tr.prop, tr.to);
  release(id, t);
  if (!t.replaced) t.done();  // runs only while its owner lives
}

void Tweens::step() {
  std::int64_t now = clock_.nowUs();
  for (auto it = tweens_.begin(); it != tweens_.end();) {
    Tween& t = it->second;
    auto obj = t.obj.lock();
    if (!obj || obj->ended()) {
      clock_.stop(t.timer);
      it = tweens_.erase(it);
      continue;
    }
    double f =
        t.duration > 0 ? static_cast<double>(now - t.start) / static_cast<double>(t.duration) : 1;
    // From f = 1 on, nothing is written here; the targets are left to finish(). Example: 250 ms
    // into a 1000 ms InQuad tween from 0 to 100, f = 0.25, e = 0.0625 and the value is 6.25.
    if (f < 1) {
      double e = applyEase(t.ease, f);
      for (auto& tr : t.tracks) obj->set(tr.prop, tr.from + (tr.to - tr.from) * e);
    }
    ++it;
  }
}

}  // namespace rt
