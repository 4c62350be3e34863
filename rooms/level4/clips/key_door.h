// Level 4's key door: unlocked by item 2 on "z32" and opened there in two presses; seen
// open on "z33", where it leads to the notes ("z34") and the cradle ("z36"), and on "z1".
#pragma once

#include "rooms/level4/clips/scene_kit.h"

namespace rooms::l4 {

// The key door `keydoor` of "z32": frame 2 unlocks it (100 ms to frame 3), frames 3 and 4
// arm the handle and the pull, which opens the door and shows "z33".
class KeyDoor : public engine::PatternClip {
 public:
  static void define(rt::ClassRegistry& reg);
  void unlocking();  // frame 2
  void unlocked();   // frame 3
  void turned();     // frame 4

 protected:
  void created() override { stop(); }
};

// The opened key door seen on "z1": its frame 6 shows the items behind it still there and
// the cradle in the state its flags say. It takes no presses.
class KeyDoorCopy : public engine::PatternClip {
 public:
  static void define(rt::ClassRegistry& reg);
  virtual void open();  // frame 6

 protected:
  void created() override { stop(); }
};

// The opened key door `keydoor` of "z33": as the copy, with the ways in to "z34" (while
// an item lies there) and to "z36".
class OpenKeyDoor : public KeyDoorCopy {
 public:
  static void define(rt::ClassRegistry& reg);
  void open() override;
};

}  // namespace rooms::l4
