// The box close-up on "z6": the box that item 31 unlocks opens in three 200 ms steps behind
// the room's blocker and offers item 32.
#pragma once

#include "rooms/level4/clips/scene_kit.h"

namespace rooms::l4 {

class BoxCloseUp : public SceneChain {
 public:
  static void define(rt::ClassRegistry& reg);

  void unlocked();  // frame 3: the unlocked box waits for a press

 protected:
  void created() override;
  void restRoom(level4& room) override;  // frame 7: the box is open
  void restClip() override;              // item 32 offered
};

}  // namespace rooms::l4
