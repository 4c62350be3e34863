#include "rooms/level1/clips/boat.h"

#include "engine/pickup_spot.h"
#include "engine/zoom_hotspot.h"
#include "rooms/level1/clips/arm.h"

namespace rooms::l1 {

int Boat::number() const {
  return ownNumber(*this, "boat");
}

void Boat::created() {
  stop();
  armTarget(*this, "fire" + std::to_string(number()));
  if (auto* r = room1(this); r && r->flag("h" + std::to_string(number()))) gotoAndStop(litFrame());
}

void HookBoat::lit() {
  rest();  // item 1's bar clip shown again unless used up
  armTarget(*this, "hook" + std::to_string(number()));
  if (auto* r = room1(this); r && r->flag("g" + std::to_string(number()))) gotoAndStop(5);
}

void HookBoat::alongside() {
  level1* r = room1(this);
  if (!r) return;
  r->syncMultiUse(2);
  // Boats 4, 5 and 6 lead into their holds; 3 and 7 offer their item.
  static const char* holds[] = {"", "", "", "", "bzoom1", "bzoom2", "bzoom3"};
  int t = number();
  if (t >= 4 && t <= 6) {
    engine::wireZoom(child("hit"), zoomTo(holds[t]));
  } else {
    engine::offerPickups(*this);
  }
}

}  // namespace rooms::l1
