/*
 * Thin helpers through which level 1 clips reach the engine's room lookup, wiring and name
 * parsing.
 */
#include "rooms/level1/clips/arm.h"

#include "engine/use_target.h"

namespace rooms::l1 {

level1* room1(const rt::DisplayObject* obj) {
  return dynamic_cast<level1*>(engine::roomOf(obj));
}

void armTarget(rt::DisplayObject& holder, const std::string& name) {
  // Passed as an extra name, so it is armed even without the target prefix; the holder's prefixed
  // children are armed along with it.
  engine::wireTargets(holder, {name});
}

void armPress(rt::DisplayObject& holder, const std::string& name, std::function<void()> fn) {
  auto* c = holder.child(name);
  if (!c) return;
  c->hand = true;
  c->on(rt::Ev::Down, name, [fn = std::move(fn)](rt::PointerEvent&) { fn(); });
}

engine::Zoom zoomTo(const std::string& view) {
  engine::Zoom z;
  z.view = view;
  return z;
}

int ownNumber(const rt::DisplayObject& clip, const std::string& prefix) {
  return engine::Room::numberAfter(clip.name, prefix);
}

}  // namespace rooms::l1
