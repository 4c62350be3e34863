/*
 * Mirrors the fan on the hub by reading its flags, setting none itself.
 */
#include "rooms/level4/clips/fan_display.h"

#include "engine/zoom_hotspot.h"
#include "rooms/level4/room.h"

namespace rooms::l4 {

void FanDisplay::define(rt::ClassRegistry& reg) {
  reg.define<FanDisplay>("L4FanDisplay")
      .script(2, &FanDisplay::fitted)
      .script(26, &FanDisplay::ran);
}

void FanDisplay::fitted() {
  // Visibility is assigned either way, so a part not yet fitted is hidden.
  if (auto* c = child("ctton")) c->visible = flag("b17");
  if (auto* h = child("hand")) h->visible = flag("b18");
}

void FanDisplay::ran() {
  engine::wireZoom(child("baby_hit1"), {"z39", ""});
}

}  // namespace rooms::l4
