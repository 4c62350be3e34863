// The fixture room laid out as a room under rooms/ is: this class holds its flags and
// its view entries, room.cpp its tables, views.cpp one entry function per view, clips/
// and puzzles/ one class per behaving clip. Level-2 shaped: two hub tables, a 100 ms
// start, separate blockers, tweened panels consumed by flag, rules keyed by target and
// clip-owned 300 ms steps.
#pragma once

#include "engine/room.h"
#include "runtime/registry.h"

namespace fixture {

// The room's configuration: every value it states, and its tables.
engine::RoomConfig configA();

class FixtureRoom : public engine::Room {
 public:
  FixtureRoom();
  explicit FixtureRoom(engine::RoomConfig c);

  // --- Flags ---
  ROOM_FLAG(ph1);       // the far door's hotspot was used
  ROOM_FLAG(ph2);       // the clue was uncovered: the lock's gate
  ROOM_FLAG(ph3);       // the door's hotspot was used
  ROOM_FLAG(ph5);       // the two group members were both served
  ROOM_FLAG(ph30);      // the exit was started
  ROOM_FLAG(openlock);  // the dial lock was solved
  ROOM_FLAG(a6);        // the chest was consumed
  ROOM_FLAG(fr1);       // the card was removed by the lock
  ROOM_COUNTER(groupFired, 0);

  // --- Views (views.cpp) ---
  void bg1();
  void s1();
  void s2();
  void s3();
  void s4();
  void s5();
  void s6();
  void s7();
};

// Binds the views of a room class built on FixtureRoom to the room's artwork.
template <class T>
void bindViews(rt::ClassBuilder<T>& b) {
  b.symbol("fixture2")
      .script("bg1", &FixtureRoom::bg1)
      .script("s1", &FixtureRoom::s1)
      .script("s2", &FixtureRoom::s2)
      .script("s3", &FixtureRoom::s3)
      .script("s4", &FixtureRoom::s4)
      .script("s5", &FixtureRoom::s5)
      .script("s6", &FixtureRoom::s6)
      .script("s7", &FixtureRoom::s7);
}

// Registers the room under `className` and its clip classes.
void registerFixtureRoom(rt::ClassRegistry& reg, const std::string& className);

}  // namespace fixture
