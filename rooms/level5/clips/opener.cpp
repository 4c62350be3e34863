/*
 * Stops the open clip and routes presses on thing19 to the room's addfun, hiding it once th19 is
 * set.
 */
#include "rooms/level5/clips/opener.h"

namespace rooms {

void Level5Opener::open() {
  stop();
  engine::Room* r = room();
  rt::DisplayObject* t = child("thing19");
  if (!r || !t) return;
  t->hand = true;
  t->on(rt::Ev::Down, r->config().names.addfun, [r](rt::PointerEvent& e) { r->addfun(e); });
  if (flag("th19")) t->visible = false;
}

}  // namespace rooms
