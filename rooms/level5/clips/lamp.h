// The lamps of "bg1": the lamp cabinet df, which opens on zs651 once the power is on
// (open23) and then leads through zs65 to "zoom20", and the two light clips the room plays
// from frame 2: the short light of sha1 .. sha5 (lit for 200 ms) and the long light of
// df.l1 .. l5 (lit through frame 23 behind the blocker).
#pragma once

#include "engine/pattern_clip.h"
#include "runtime/registry.h"

namespace rooms {

class Level5Lamp : public engine::PatternClip {
 public:
  static void define(rt::ClassRegistry& reg);
  void closed();  // frame 1: zs651 armed; open at once once open23 is set
  void open();    // frame 2: zs65 leads to "zoom20"
};

class Level5ShortLight : public engine::PatternClip {
 public:
  static void define(rt::ClassRegistry& reg);
  void lit();  // frame 2: dark again 200 ms later
};

class Level5LongLight : public engine::PatternClip {
 public:
  static void define(rt::ClassRegistry& reg);
  void lit();  // frame 2: the blocker shown while the light plays on
  void out();  // frame 24: the light's reason for the blocker lifted, dark again

  static constexpr int kLast = 24;
};

}  // namespace rooms
