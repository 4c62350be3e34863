/*
 * Opens a box behind a blocker raised in this clip's name; the rest frame lowers it, then makes
 * the offer and updates the icon.
 */
#include "rooms/level5/panels/box_panel.h"

#include "engine/pickup_spot.h"
#include "rooms/level5/room.h"

namespace rooms {

void Level5PanelBox::opening() {
  if (engine::Room* r = room()) r->raiseBlocker("stop_mc", *this);
  stepTo(currentFrame() + 1);
}

void Level5PanelBox::rest() {
  stop();
  auto* r = dynamic_cast<level5*>(room());
  if (!r) return;
  r->lowerBlockers(*this);
  engine::offerPickups(*this);
  r->iconFrame(panelItem(), iconFrame());
}

}  // namespace rooms
