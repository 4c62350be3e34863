/*
 * Plays the box from flag open16 or a 300 ms delay to frame 3, where presses on thing20 go to the
 * room's addfun and flag th20 hides it.
 */
#include "rooms/level5/clips/box.h"

namespace rooms {

void Level5SymbolBox::closed() {
  stop();
  if (flag("open16")) gotoAndStop(3);
}

void Level5SymbolBox::opening() {
  stop();
  delay(300, [this] { gotoAndStop(3); });
}

void Level5SymbolBox::open() {
  stop();
  engine::Room* r = room();
  rt::DisplayObject* t = child("thing20");
  if (!r || !t) return;
  t->hand = true;
  t->on(rt::Ev::Down, r->config().names.addfun, [r](rt::PointerEvent& e) { r->addfun(e); });
  if (flag("th20")) t->visible = false;
}

}  // namespace rooms
