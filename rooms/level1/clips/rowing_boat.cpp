/*
 * Walks the boat through its waiting frames: each arms one target and jumps on if that target's
 * flag is already set, so earlier progress is restored frame by frame. The last frame tests for
 * the end of the level.
 */
#include "rooms/level1/clips/rowing_boat.h"

#include "rooms/level1/clips/arm.h"

namespace rooms::l1 {

void RowingBoat::created() {
  stop();
  if (!flag("t4")) return;  // not called in: nothing on it responds
  gotoAndStop(flag("t5") ? 3 : 2);
}

// With `h12` and `h13` set but not `h14`, the boat goes from 3 to 6 to 8 and waits there, skipping
// the delayed frames between.
void RowingBoat::waitFor(const char* name, const char* done, int next) {
  armTarget(*this, name);
  if (flag(done)) gotoAndStop(next);
}

void RowingBoat::arrived() {
  // Lets `created` go straight to frame 3 next time, without the delayed step from frame 2.
  setFlag("t5");
  waitFor("maak21", "h12", 6);
}

void RowingBoat::waitRudder() {
  waitFor("maak22", "h13", 8);
}

void RowingBoat::waitLocks() {
  waitFor("maak23", "h14", 10);
}

void RowingBoat::waitOars() {
  auto* look = child("fish1");
  auto* oar = child("oars16");
  const bool lockSolved = flag("t7");
  if (look) look->visible = !lockSolved;
  if (oar) oar->visible = lockSolved;
  if (!lockSolved) {
    armPress(*this, "fish1", [this] {
      if (level1* r = room1(this)) r->goView("czoom3");
    });
    // Leaves `oars16` unarmed until the door lock is solved.
    return;
  }
  waitFor("oars16", "h16", 11);
}

void RowingBoat::waitSecond() {
  waitFor("oars17", "h17", 13);
}

void RowingBoat::passing() {
  gotoAndStop(13);
}

void RowingBoat::ready() {
  level1* r = room1(this);
  if (r && r->readyToLeave()) r->endLevel();
}

}  // namespace rooms::l1
