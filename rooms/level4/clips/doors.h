// The door between level 4's two hubs: its lock on "z46", turned three times with the key
// in it, and the door seen on "z31", "bg1" and "z18", which once open leads to "z1".
#pragma once

#include "rooms/level4/clips/scene_kit.h"

namespace rooms::l4 {

// The door lock `door_mc` of "z46": frames 2 to 4 each arm the next turn; frame 5 opens
// the door and shows "z31".
class DoorLock : public engine::PatternClip {
 public:
  static void define(rt::ClassRegistry& reg);
  void turned(int frame);  // frames 2 .. 4
  void opened();           // frame 5

 protected:
  void created() override { stop(); }
};

// The door `door_mc` of "z31", "bg1" and "z18": frame 5, the open door, leads to "z1".
class Door : public engine::PatternClip {
 public:
  static void define(rt::ClassRegistry& reg);
  void opened();

 protected:
  void created() override { stop(); }
};

}  // namespace rooms::l4
