// The two plates of the ending: "zoom21"'s takes item 11 and serves in one step; "zoom20"'s
// then offers its target for item 12, whose use starts the ending that carries the room to
// "zoom22".
#pragma once

#include "engine/use_target.h"

namespace rooms {

// "zoom21": frame 1 waits for item 11 (served at once when use9 is set), 2 steps, 3 served.
class Level5Plate21 : public engine::UseTarget {
 public:
  void waiting();
};

// "zoom20": frame 1 before item 11, 3 waiting for item 12, 4 to 7 the closing animation.
// The ending belongs to the room: from frame 4 the blocker stays for good and 1.2 s later
// the room shows "zoom22", even if this view was left meanwhile.
class Level5Plate20 : public engine::StepChain {
 public:
  static constexpr double kEndingMs = 1200;
  void before();
  void waiting();
  void closing();
  void figure();
};

}  // namespace rooms
