/*
 * Uncovers things by clicks, each frame script arming the hotspot that leads to the next frame.
 * The icon is updated on entering a frame, not in the click handler, so it follows however the
 * frame was reached.
 */
#include "rooms/level5/panels/reveals.h"

#include "engine/pickup_spot.h"
#include "rooms/level5/clips/scene.h"
#include "rooms/level5/room.h"

namespace rooms {

namespace {

void icon(engine::Room* r, int n, int frame) {
  if (auto* l = dynamic_cast<level5*>(r)) l->iconFrame(n, frame);
}

}  // namespace

void Level5Panel4Clip::arm(const char* hotspot, int next) {
  l5::armClick(child(hotspot), hotspot, [this, next] { gotoAndStop(next); });
}

void Level5Panel4Clip::first() {
  stop();
  arm("zs10", 2);
}

void Level5Panel4Clip::second() {
  icon(room(), 4, 2);
  stop();
  arm("zs11", 3);
}

void Level5Panel4Clip::uncovered() {
  stop();
  engine::offerPickups(*this);
  icon(room(), 4, 3);
}

void Level5Clue::hidden() {
  stop();
  const std::string name = hotspot();
  l5::armClick(child(name), name, [this] {
    // Set before the jump, so the clue already counts as read when frame 2 runs.
    setFlag(clueFlag());
    gotoAndStop(2);
  });
}

void Level5Clue::revealed() {
  stop();
  icon(room(), panelItem(), 2);
}

}  // namespace rooms
