// The level 5 room on the runtime's fakes, with a stand-in shell that records what the
// room asks of it, and helpers that tap through real hit testing.
#pragma once

#include "../room_harness.h"
#include "rooms/level5/register.h"
#include "rooms/level5/room.h"

namespace level5test {

using roomtest::barWhole;
using roomtest::RecordingShell;

struct Level5 : roomtest::RoomHarness<rooms::level5> {
  Level5()
      : RoomHarness({.registerRoom = rooms::registerLevel5,
                     .artwork = LEVEL5_ARTWORK,
                     .roomClass = "level5",
                     .level = 5,
                     .startMs = 50,  // "bg1" asks for the start 10 ms after its entry
                     .hubView = "bg2",
                     .pageTurns = 5,
                     .pageWaitMs = 600,
                     .barItem = "storagedevice.stobj"}) {}
  bool ophide() const { return shell->ophide()->visible; }
};

}  // namespace level5test
