// The level 2 room on the runtime's fakes, with a stand-in shell that records what the
// room asks of it, and helpers that tap through real hit testing.
#pragma once

#include "../room_harness.h"
#include "rooms/level2/register.h"
#include "rooms/level2/room.h"

namespace level2test {

using roomtest::barWhole;
using roomtest::RecordingShell;

struct Level2 : roomtest::RoomHarness<rooms::level2> {
  Level2()
      : RoomHarness({.registerRoom = rooms::registerLevel2,
                     .artwork = LEVEL2_ARTWORK,
                     .roomClass = "level2",
                     .level = 2,
                     .startMs = 150,
                     .hubView = "s1",
                     .pageTurns = 5,
                     .pageWaitMs = 600}) {}
  bool ophide() const { return shell->ophide()->visible; }
};

}  // namespace level2test
