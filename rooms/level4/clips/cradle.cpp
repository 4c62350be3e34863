#include "rooms/level4/clips/cradle.h"

namespace rooms::l4 {

void Cradle::define(rt::ClassRegistry& reg) {
  reg.define<Cradle>("L4Cradle").script(2, &Cradle::rocked).script(3, &Cradle::rocking);
}

void Cradle::created() {
  stop();
  // The first touch does nothing until the note of item 21 has been read.
  press(
      *this, "baby_hit",
      [this] {
        if (!flag("a29")) return;
        if (auto* h = child("baby_hit")) h->visible = false;
        gotoAndStop(2);
      },
      false);
}

void Cradle::rocked() {
  setFlag("a40");
  if (engine::Room* r = room()) r->moveinventory();  // item 21 is used up now
  press(*this, "baby_hit1", [this] { gotoAndStop(3); });
}

void Cradle::rocking() {
  setFlag("a41");
}

}  // namespace rooms::l4
