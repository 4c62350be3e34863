// The level 1 room on the runtime's fakes, with a stand-in shell that records what the
// room asks of it, and helpers that tap through real hit testing.
#pragma once

#include "../room_harness.h"
#include "rooms/level1/register.h"
#include "rooms/level1/room.h"

namespace level1test {

struct Harness : roomtest::RoomHarness<rooms::level1> {
  Harness()
      : RoomHarness({.registerRoom = rooms::registerLevel1,
                     .artwork = LEVEL1_ARTWORK,
                     .roomClass = "level1",
                     .level = 1,
                     .startMs = 0,
                     .hubView = nullptr,
                     .pageTurns = 0,
                     .pageWaitMs = 0,
                     .barItem = "inv_box.obj"}) {}
  // The use handler called on `path` directly, past any blocker over it.
  void hitDirect(const std::string& path) {
    rt::PointerEvent e;
    e.target = e.current = obj(path);
    ASSERT_NE(e.current, nullptr) << path;
    room->hitfunction(e);
  }
};

}  // namespace level1test
