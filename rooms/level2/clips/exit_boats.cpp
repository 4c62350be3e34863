/*
 * Once the oar rests on frame 2, a tap on the hand moves to frame 3, where leaving hides the text
 * and back button, starts the water ways and calls exitStep last.
 */
#include "rooms/level2/clips/exit_boats.h"

namespace rooms::l2 {

void ExitBoats::onRest() {
  press(*this, "rohand", "rohand", [this] {
    setFlag("ph30");
    gotoAndStop(3);
    if (engine::Room* r = room()) {
      if (auto* t = r->part("txt_mc")) t->visible = false;
    }
  });
}

void ExitBoats::leaving() {
  level2* r = roomOf(*this);
  if (!r) return;
  if (auto* t = r->part("txt_mc")) t->visible = false;
  r->fal();
  if (auto* w = r->part("ways")) {
    if (rt::Clip* c = w->asClip()) c->gotoAndPlay(2);
  }
  if (auto* b = r->part("backbtn")) b->visible = false;
  r->exitStep();
}

}  // namespace rooms::l2
