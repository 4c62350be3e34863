/*
 * Advances a clip one frame a click, with the current frame as the only record of progress. The
 * derived class keeps that behaviour and adds a script on the last frame that has the room change
 * view.
 */
#include "rooms/level5/clips/switch.h"

#include "rooms/level5/clips/scene.h"

namespace rooms {

void Level5Switch::define(rt::ClassRegistry& reg) {
  reg.define<Level5Switch>("Level5Switch");
}

void Level5Switch::created() {
  stop();
  l5::armClick(child("zs61"), "zs61", [this] { click(); });
}

void Level5Switch::click() {
  switch (currentFrame()) {
    case 1:
      if (flag("use7")) gotoAndStop(2);
      break;
    case 2:
      gotoAndStop(3);
      break;
    case 3:
      setFlag("open11");
      gotoAndStop(kDone);
      break;
    // The hotspot stays armed on frame 4, so later clicks end here without effect.
    default:
      break;
  }
}

void Level5ReturnSwitch::define(rt::ClassRegistry& reg) {
  reg.define<Level5ReturnSwitch>("Level5ReturnSwitch").script(kDone, &Level5ReturnSwitch::done);
}

void Level5ReturnSwitch::done() {
  // The room's own delay: the shelf is made anew, now with item 2, when "zoom15" shows.
  if (engine::Room* r = room()) r->delay(r->config().stepMs, [r] { r->goView("zoom15"); });
}

}  // namespace rooms
