/*
 * Shows the gate open when `h15` is set; at rest it runs the same end test as `RowingBoat::ready`,
 * so either may finish second.
 */
#include "rooms/level1/clips/gate.h"

#include "rooms/level1/clips/arm.h"

namespace rooms::l1 {

void Gate::created() {
  stop();
  armTarget(*this, "lock15");
  if (flag("h15")) gotoAndStop(4);
}

void Gate::onRest() {
  level1* r = room1(this);
  if (r && r->readyToLeave()) r->endLevel();
}

void GateCopy::created() {
  DisplayCopy::created();
  if (flag("h15")) gotoAndStop(2);
}

}  // namespace rooms::l1
