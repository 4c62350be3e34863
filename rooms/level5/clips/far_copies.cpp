/*
 * Registers two picture clips whose frame scripts stop and then jump to the frame their flags call
 * for.
 */
#include "rooms/level5/clips/far_copies.h"

#include "engine/state_restore.h"

namespace rooms {

void Level5FarPlace2::define(rt::ClassRegistry& reg) {
  reg.define<Level5FarPlace2>("Level5FarPlace2")
      .script(1, &Level5FarPlace2::closed)
      .script(11, &Level5FarPlace2::open);
}

void Level5FarPlace2::closed() {
  stop();
  engine::restore(*this, {{"use2", 11}});
}

void Level5FarPlace2::open() {
  stop();
  hideTakenHere();
}

void Level5FarPower::define(rt::ClassRegistry& reg) {
  reg.define<Level5FarPower>("Level5FarPower")
      .script(1, &Level5FarPower::closed)
      .script(2, &Level5FarPower::served);
}

void Level5FarPower::closed() {
  stop();
  engine::restore(*this, {{"use8", 2}});
}

// Reached through closed() once use8 is set, so open3 alone leaves the copy on frame 1; with both
// set it goes 1, 2, 4.
void Level5FarPower::served() {
  stop();
  engine::restore(*this, {{"open3", 4}});
}

}  // namespace rooms
