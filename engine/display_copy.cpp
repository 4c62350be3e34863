/*
 * Hides pick-up pictures by the taken flags of the holder's room; without a room, nothing changes.
 */
#include "engine/display_copy.h"

namespace engine {

void hideTaken(rt::DisplayObject& holder) {
  Room* room = roomOf(&holder);
  if (!room) return;
  const RoomNames& nm = room->config().names;
  for (const auto& c : holder.children()) {
    int n = Room::numberAfter(c->name, nm.pickup);
    if (n > 0 && room->flags().test(nm.taken, n)) c->visible = false;
  }
}

}  // namespace engine
