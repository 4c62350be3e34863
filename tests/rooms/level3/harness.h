// The level 3 room on the runtime's fakes, with a stand-in shell that records what the
// room asks of it, and helpers that tap and drag through real hit testing.
#pragma once

#include "../room_harness.h"
#include "rooms/level3/register.h"
#include "rooms/level3/room.h"

namespace level3test {

using roomtest::barWhole;
using roomtest::RecordingShell;

struct Level3 : roomtest::RoomHarness<rooms::level3> {
  Level3()
      : RoomHarness({.registerRoom = rooms::registerLevel3,
                     .artwork = LEVEL3_ARTWORK,
                     .roomClass = "level3",
                     .level = 3,
                     .startMs = 50,
                     .hubView = "z1",
                     .pageTurns = 6,
                     .pageWaitMs = 0}) {}
  bool blocked() const { return shown("stop_panel"); }
};

}  // namespace level3test
