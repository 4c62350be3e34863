// Level 4's three boats around the second hub: the big boat of "z15" (uncovered, then
// item 15 rows it to its hatch: item 25), the third boat of "z21" (item 15 again pulls it
// in: item 10) and the small boat of "z17" (its hatch opened and lit by item 19: items 11,
// 12, 17, 26 and the two rope pieces).
#pragma once

#include "rooms/level4/clips/scene_kit.h"

namespace rooms::l4 {

// `boaat_mc` of "z15": frame 1 arms the cover, frame 2 the oar lock for item 15, frames 3
// to 9 row it, 200 ms a step.
class BigBoat : public SceneChain {
 public:
  static void define(rt::ClassRegistry& reg);
  void uncovered();  // frame 2

 protected:
  void created() override;
  void restRoom(level4& room) override;
};

// `boaat_mc1` of "z21": frame 2 pulls it in, 200 ms, to its rest.
class ThirdBoat : public SceneChain {
 public:
  static void define(rt::ClassRegistry& reg);

 protected:
  void restRoom(level4& room) override { room.flags().set("a25", true); }
};

// `boat_mc1` of "z17": the hatch opened (frame 2), then lit by item 19 (frame 3).
class SmallBoat : public engine::PatternClip {
 public:
  static void define(rt::ClassRegistry& reg);
  void opened();  // frame 2
  void lit();     // frame 3

 protected:
  void created() override;
};

}  // namespace rooms::l4
