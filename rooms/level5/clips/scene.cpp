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
  for (int f = from; f < to; ++f) out.push_back({f, f + 1});
  return out;
}

void block(engine::PatternClip& clip) {
  if (engine::Room* r = clip.room()) r->raiseBlocker(r->config().animationBlocker, clip);
}

void unblock(engine::PatternClip& clip) {
  if (engine::Room* r = clip.room()) r->lowerBlockers(clip);
}

}  // namespace rooms::l5
