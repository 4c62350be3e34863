/*
 * Finds a clip's room and wires pointer-down handlers on its children; where the room or child is
 * absent, nothing is wired.
 */
#include "rooms/level2/clips/common.h"

namespace rooms::l2 {

// Null when the clip's room is not a level2, so callers test the result.
level2* roomOf(const rt::DisplayObject& clip) {
  return dynamic_cast<level2*>(engine::roomOf(&clip));
}

void press(rt::DisplayObject& holder, const std::string& child, const std::string& key,
           std::function<void()> fn) {
  rt::DisplayObject* c = holder.child(child);
  if (!c) return;
  c->hand = true;
  c->on(rt::Ev::Down, key, [fn = std::move(fn)](rt::PointerEvent&) { fn(); });
}

void wireUnserved(rt::DisplayObject& holder) {
  engine::Room* room = engine::roomOf(&holder);
  if (!room) return;
  const engine::RoomNames& nm = room->config().names;
  auto kids = holder.children();
  for (const auto& c : kids) {
    int t = room->targetOf(c->name).second;
    if (t <= 0) continue;
    const bool served = room->flags().test(nm.served, t);
    // The flag is read only at wiring, so a clip that takes a further item calls this again on the
    // frame waiting for it.
    c->hand = !served;
    if (served) continue;
    c->on(rt::Ev::Down, nm.hitfunction, [room](rt::PointerEvent& e) { room->hitfunction(e); });
  }
}

}  // namespace rooms::l2
