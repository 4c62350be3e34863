// The level 4 room on the runtime's fakes, with a stand-in shell that records what the
// room asks of it, and helpers that tap and drag through real hit testing.
#pragma once

#include "../room_harness.h"
#include "rooms/level4/register.h"
#include "rooms/level4/room.h"

namespace level4test {

using roomtest::barWhole;
using roomtest::RecordingShell;

struct Level4 : roomtest::RoomHarness<rooms::level4> {
  Level4()
      : RoomHarness({.registerRoom = rooms::registerLevel4,
                     .artwork = LEVEL4_ARTWORK,
                     .roomClass = "level4",
                     .level = 4,
                     .startMs = 50,
                     .hubView = "z1",
                     .pageTurns = 6,
                     .pageWaitMs = 0}) {}
  bool blocked() const { return shown("stop_panel"); }
  // The name of the close-up panel open now ("" none).
  std::string openPanel() const {
    int k = room->openPanel();
    return k == 0 ? "" : room->config().panels.at(static_cast<std::size_t>(k - 1)).panel.get();
  }
};

}  // namespace level4test
