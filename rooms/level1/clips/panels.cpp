/*
 * Passes each panel's close button on to `closeFun` with its index in the room's `panels` table, 0
 * for item 3 and 1 for item 5, so the order there must match.
 */
#include "rooms/level1/clips/panels.h"

#include "engine/pickup_spot.h"
#include "rooms/level1/clips/arm.h"

namespace rooms::l1 {

void DrumPanel::onClose(engine::Room& room) {
  if (auto* r = dynamic_cast<level1*>(&room)) r->closeFun(0);
}

void ToolboxPanel::onClose(engine::Room& room) {
  if (auto* r = dynamic_cast<level1*>(&room)) r->closeFun(1);
}

void Drum::created() {
  stop();
  armPress(*this, "drum", [this] { gotoAndStop(2); });
}

void Drum::opened() {
  engine::offerPickups(*this);
}

}  // namespace rooms::l1
