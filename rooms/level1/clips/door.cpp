/*
 * Opens the shed door from flag `t7`, which the door lock sets: `created` jumps to frame 2, whose
 * script `opened` prepares the oars, while `fish2` leads to the lock.
 */
#include "rooms/level1/clips/door.h"

#include "engine/zoom_hotspot.h"
#include "rooms/level1/clips/arm.h"

namespace rooms::l1 {

void Door::created() {
  stop();
  if (flag("t7")) {
    if (auto* f = child("fish2")) f->visible = false;
    gotoAndStop(2);
  }
  engine::wireZoom(child("fish2"), zoomTo("czoom4"));
}

void Door::opened() {
  level1* r = room1(this);
  if (!r) return;
  for (const char* oar : {"object10", "object11"}) {
    auto* o = child(oar);
    if (!o) continue;
    if (offersOars()) {
      o->hand = true;
      o->on(rt::Ev::Down, "addfun1", [r](rt::PointerEvent& e) { r->addfun1(e); });
    }
    // Skipping the six letters of "object" makes "object10" test `n10`; an oar already taken is
    // hidden.
    if (r->flag(std::string("n") + (oar + 6))) o->visible = false;
  }
}

void DoorHotspot::created() {
  stop();
  engine::wireZoom(child("fish2"), zoomTo("czoom4"));
}

}  // namespace rooms::l1
