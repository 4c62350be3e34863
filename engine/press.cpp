/*
 * Wires a child, found by path, to call a function when pressed.
 */
#include "engine/press.h"

namespace engine {

void press(rt::DisplayObject& holder, const std::string& child, std::function<void()> fn,
           bool hides) {
  rt::DisplayObject* c = holder.find(child);
  if (!c) return;
  c->hand = true;
  c->on(rt::Ev::Down, "press", [c, hides, fn = std::move(fn)](rt::PointerEvent&) {
    // Hidden before fn runs, so fn may show it again.
    if (hides) c->visible = false;
    fn();
  });
}

}  // namespace engine
