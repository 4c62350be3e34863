/*
 * Gives both beds one resting step, which the timed runs reach through their base class and the
 * corner view calls itself.
 */
#include "rooms/level4/clips/beds.h"

namespace rooms::l4 {

void bedAtRest(level4& room, int k) {
  // The numbers cross over: bed 1 sets a28, bed 2 sets a27.
  room.flags().set(k == 1 ? "a28" : "a27", true);
  showUnlessUsedUp(room, 13, "b9", "b10");
}

void FirstBed::define(rt::ClassRegistry& reg) {
  auto b = reg.define<FirstBed>("L4FirstBed");
  bindRun(b, 2, 12, 200);
}

void SecondBed::define(rt::ClassRegistry& reg) {
  auto b = reg.define<SecondBed>("L4SecondBed");
  bindRun(b, 2, 12, 200);
}

void BedCorner::define(rt::ClassRegistry& reg) {
  reg.define<BedCorner>("L4BedCorner").script(2, &BedCorner::atRest);
}

void BedCorner::atRest() {
  level4* r = roomOf(*this);
  if (!r) return;
  // This clip has no timed run of its own to lower the blocker.
  r->lowerBlockers(*this);
  bedAtRest(*r, 2);
  offerAll(*this);
}

}  // namespace rooms::l4
