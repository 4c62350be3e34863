// The box close-up on "z6": the box that item 31 unlocks opens in three 200 ms steps behind
// the room's blocker and offers item 32.
#pragma once

#include "rooms/level4/clips/blocked_run.h"
#include "runtime/registry.h"

namespace rooms::l4 {

class BoxCloseUp : public BlockedRun {
 public:
  static void define(rt::ClassRegistry& reg);

  void unlocked();  // frame 3: the unlocked box waits for a press

 protected:
  void created() override;
  const char* doneFlag() const override { return "a7"; }
  void arrived() override;  // frame 7: open, item 32 offered
};

}  // namespace rooms::l4
