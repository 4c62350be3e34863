// The fan assembly of "z39" (`faan_mc`): fitted with items 16, 6 and 22, started once the
// cradle has been rocked, it runs eighteen timed steps behind the room's blocker; then its
// switch takes item 1 and sets its part `baby1_mc1` moving towards item 18. Both runs
// belong to the room: left in the middle, their flags are set all the same.
#pragma once

#include "engine/pattern_clip.h"
#include "rooms/level4/clips/scene_kit.h"

namespace rooms::l4 {

class Fan : public SceneChain {
 public:
  static void define(rt::ClassRegistry& reg);

  void fitted();  // frame 2: the cotton target and the way to the motor
  void ready();   // frame 4: the start hotspot
  void rocks();   // frame 12: the cradle moves with the fan

 protected:
  void restRoom(level4& room) override;  // frame 26: the run is over
  void restClip() override;              // the switch
};

// The part the fan's switch moves (`baby1_mc1`): two 300 ms steps, then it leads to "z43".
class FanPart : public SceneChain {
 public:
  static void define(rt::ClassRegistry& reg);

 protected:
  void restRoom(level4& room) override;  // frame 4: the part has moved
  void restClip() override;              // the way to "z43"
};

// The motor of "z40" (`fan_mc`): item 22 fitted, it takes the room back to the fan.
class FanMotor : public engine::PatternClip {
 public:
  static void define(rt::ClassRegistry& reg);

  void fitted();  // frame 3

 protected:
  void created() override { stop(); }
};

}  // namespace rooms::l4
