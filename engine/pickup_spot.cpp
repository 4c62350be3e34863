/*
 * Makes a holder's numbered pick-up children tappable, passing each press to the room.
 */
#include "engine/pickup_spot.h"

namespace engine {

void offerPickups(rt::DisplayObject& holder) {
  Room* room = roomOf(&holder);
  if (!room) return;
  const RoomNames& nm = room->config().names;
  auto kids = holder.children();
  for (const auto& c : kids) {
    int n = Room::numberAfter(c->name, nm.pickup);
    // numberAfter gives 0 for any other name, so unrelated children are left alone.
    if (n <= 0 || n > room->config().itemCount) continue;
    c->hand = true;
    c->on(rt::Ev::Down, nm.addfun, [room](rt::PointerEvent& e) { room->addfun(e); });
    if (room->flags().test(nm.taken, n)) c->visible = false;
  }
}

}  // namespace engine
