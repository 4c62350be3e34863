/*
 * Takes a wood to its scraped frame 4, at once if its `g` flag is set; at rest, item 4 becomes
 * opaque again only if it is still visible in the bar.
 */
#include "rooms/level1/clips/wood.h"

#include "rooms/level1/clips/arm.h"

namespace rooms::l1 {

void Wood::created() {
  stop();
  int t = ownNumber(*this, "wood");
  armTarget(*this, "fhit" + std::to_string(t));
  if (auto* r = room1(this); r && r->flag("g" + std::to_string(t))) gotoAndStop(4);
}

void Wood::onRest() {
  if (auto* r = room1(this)) {
    if (auto* it = r->barItem(4); it && it->visible) it->alpha = 1;
  }
}

}  // namespace rooms::l1
