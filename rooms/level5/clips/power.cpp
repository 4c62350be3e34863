/*
 * Moves a box from served to switched on. Each frame script stops the clip, then goes on at once
 * if a flag records that step, so a rebuilt clip catches up from frame 1.
 */
#include "rooms/level5/clips/power.h"

#include "engine/state_restore.h"
#include "rooms/level5/clips/scene.h"

namespace rooms {

namespace {
constexpr int kServed = 2;
constexpr int kSwitching = 3;
constexpr int kOn = 4;
}  // namespace

void Level5Power::define(rt::ClassRegistry& reg) {
  reg.define<Level5Power>("Level5Power")
      .script(1, &Level5Power::closed)
      .script(kServed, &Level5Power::served)
      .script(kSwitching, &Level5Power::switching)
      .script(kOn, std::function<void(Level5Power&)>([](Level5Power& c) { c.stop(); }));
}

void Level5Power::closed() {
  stop();
  engine::restore(*this, {{"use8", kServed}});
}

void Level5Power::served() {
  stop();
  l5::armClick(child("zs3"), "zs3", [this] {
    // Set before the jump: a clip built later goes from frame 2 straight to 4 and does not ask for
    // the view change of frame 3 again.
    setFlag("open3");
    gotoAndStop(kSwitching);
  });
  engine::restore(*this, {{"open3", kOn}});
}

void Level5Power::switching() {
  stop();
  // The room's own delay: it moves the room whichever view is shown by then.
  if (engine::Room* r = room()) r->delay(r->config().stepMs, [r] { r->goView("bg1"); });
}

}  // namespace rooms
