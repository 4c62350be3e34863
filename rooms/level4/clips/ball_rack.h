// The ball rack `ball_mc` of level 4's "z9": item 23 sets it going (frame 2), two presses
// move it on (frames 3 and 4), and its last frame shows the box machine's chains as pulled
// and leads to the clue view "z10".
#pragma once

#include "rooms/level4/clips/scene_kit.h"

namespace rooms::l4 {

class BallRack : public engine::PatternClip {
 public:
  static void define(rt::ClassRegistry& reg);
  void started();  // frame 2
  void raised();   // frame 3
  void rest();     // frame 4

 protected:
  void created() override { stop(); }
};

}  // namespace rooms::l4
