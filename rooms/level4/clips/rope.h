// The rope `rope_mc` of level 4's "z26": item 28 puts the hook in (frame 2), the rope of
// both pieces is tied on (frame 3), and a pull lowers the basket in two steps of 200 ms
// behind the room's blocker, offering items 13 and 20.
#pragma once

#include "rooms/level4/clips/scene_kit.h"

namespace rooms::l4 {

class Rope : public SceneChain {
 public:
  static void define(rt::ClassRegistry& reg);
  void hooked();  // frame 2
  void tied();    // frame 3

 protected:
  void restRoom(level4& room) override { room.flags().set("a26", true); }
};

}  // namespace rooms::l4
