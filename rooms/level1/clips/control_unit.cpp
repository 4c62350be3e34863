#include "rooms/level1/clips/control_unit.h"

#include "engine/zoom_hotspot.h"
#include "rooms/level1/clips/arm.h"

namespace rooms::l1 {

void CtrlUnitFar::created() {
  stop();
  if (flag("h11")) gotoAndStop(2);
  engine::wireZoom(child("hit1"), zoomTo("czoom1"));
}

void CtrlUnitFar::opened() {
  // Once item 7 is fitted to the rowing boat, the far view no longer leads to the buttons.
  armPress(*this, "hit2", [this] {
    if (level1* r = room1(this); r && !r->flag("h12")) r->goView("czoom2");
  });
}

void CtrlUnit::created() {
  stop();
  armTarget(*this, "bolt11");
  if (flag("h11")) gotoAndStop(2);
}

void CtrlUnit::opened() {
  engine::wireZoom(child("hit2"), zoomTo("czoom2"));
}

}  // namespace rooms::l1
