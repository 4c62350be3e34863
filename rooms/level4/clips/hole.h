// The hole of level 4's "z18": item 27 sets it opening, 300 ms a step behind the room's
// blocker, and once open it offers item 4.
#pragma once

#include "rooms/level4/clips/scene_kit.h"

namespace rooms::l4 {

class Hole : public SceneChain {
 public:
  static void define(rt::ClassRegistry& reg);

 protected:
  void restRoom(level4& room) override { room.flags().set("a34", true); }
};

}  // namespace rooms::l4
