/*
 * Small helpers for the level's clips; those that need a hotspot, child clip or room do nothing
 * when it is absent.
 */
#include "rooms/level5/clips/scene.h"

namespace rooms::l5 {

void armClick(rt::DisplayObject* hotspot, const std::string& key, std::function<void()> fn) {
  if (!hotspot) return;
  hotspot->hand = true;
  hotspot->on(rt::Ev::Click, key, [fn = std::move(fn)](rt::PointerEvent&) { fn(); });
}

void showChild(rt::DisplayObject& holder, const std::string& name, int frame) {
  rt::DisplayObject* o = holder.child(name);
  if (rt::Clip* c = o ? o->asClip() : nullptr) c->gotoAndStop(frame);
}

std::vector<engine::Step> plainSteps(int from, int to) {
  std::vector<engine::Step> out;
  // From 5 to 9 this gives 5-6, 6-7, 7-8 and 8-9; frame 9 gets no step of its own.
  for (int f = from; f < to; ++f) out.push_back({f, f + 1});
  return out;
}

std::function<void()> endLater(engine::PatternClip& clip, int last,
                               std::function<void(engine::Room&)> end) {
  engine::Room* r = clip.room();
  if (!r) return {};
  // Worked out now, while the clip can still be read. The minus one is the step already pending:
  // from frame 5 to 9, three steps or 900 ms remain.
  const double left = (last - clip.currentFrame() - 1) * r->config().stepMs;
  return [r, left, end = std::move(end)] { r->delay(left, [r, end] { end(*r); }); };
}

void block(engine::PatternClip& clip) {
  if (engine::Room* r = clip.room()) r->raiseBlocker(r->config().animationBlocker, clip);
}

void unblock(engine::PatternClip& clip) {
  if (engine::Room* r = clip.room()) r->lowerBlockers(clip);
}

}  // namespace rooms::l5
