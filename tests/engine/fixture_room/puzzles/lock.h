// The dial lock: three dials on 2, 3, 4 open it once the clue was seen; its success
// removes the card (item 9), once.
#pragma once

#include "engine/dial_lock.h"

namespace fixture {

class FxLock : public engine::DialLock {
 public:
  FxLock() : DialLock(lockOptions(), {0, 2, 3, 4}, 5) {}
  static engine::PuzzleOptions lockOptions() {
    engine::PuzzleOptions o;
    o.pieces = 3;
    o.solvedFlag = "openlock";
    o.gate = {"ph2"};
    o.skipArmIfSolved = true;
    return o;
  }

 protected:
  void effect(engine::Room& room) override { room.freefun("openlock", "fr1", 9); }
};

}  // namespace fixture
