/*
 * Moves each boat from its first touch to its resting frame, the rowed ones by 200 ms steps and
 * the small one by presses, with room flags keeping the progress.
 */
#include "rooms/level4/clips/boats.h"

namespace rooms::l4 {

void BigBoat::define(rt::ClassRegistry& reg) {
  auto b = reg.define<BigBoat>("L4BigBoat");
  b.script(2, &BigBoat::uncovered);
  bindRun(b, 3, 9, 200);
}

void BigBoat::created() {
  stop();
  press(*this, "boathit2", [this] { gotoAndStop(2); });
}

void BigBoat::uncovered() {
  setFlag("a23");
  usable(*this, "boat_hit2");
  // With a24 set the boat has already been rowed, so the target is hidden and frames 3 to 8 are
  // skipped.
  if (flag("a24")) {
    if (auto* t = child("boat_hit2")) t->visible = false;
    gotoAndStop(9);
  }
}

void BigBoat::restRoom(level4& room) {
  room.flags().set("a24", true);
  showUnlessUsedUp(room, 15, "b5", "b6");
}

void ThirdBoat::define(rt::ClassRegistry& reg) {
  auto b = reg.define<ThirdBoat>("L4ThirdBoat");
  bindRun(b, 2, 3, 200);
}

void SmallBoat::define(rt::ClassRegistry& reg) {
  reg.define<SmallBoat>("L4SmallBoat").script(2, &SmallBoat::opened).script(3, &SmallBoat::lit);
}

void SmallBoat::created() {
  stop();
  press(*this, "dr_hit1", [this] { gotoAndStop(2); });
}

void SmallBoat::opened() {
  setFlag("a21");
  usable(*this, "light_hit");
}

void SmallBoat::lit() {
  offerAll(*this);
}

}  // namespace rooms::l4
