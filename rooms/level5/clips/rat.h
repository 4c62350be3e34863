// The rat of "zoom14" (item 10): 300 ms after the rule it offers item 15 on its back; once
// item 15 is taken the room sends it on from frame 4, five steps behind the blocker, to
// frame 9 where it leaves item 9.
#pragma once

#include "engine/use_target.h"
#include "runtime/registry.h"

namespace rooms {

class Level5Rat : public engine::UseTarget {
 public:
  static void define(rt::ClassRegistry& reg);
  void waiting();  // frame 1: at frame 3 at once once use5 is set
  void fed();      // frame 2: to frame 3 300 ms later, without a blocker
  void loaded();   // frame 3: item 15 offered; at frame 9 at once once it is taken
  void leaving();  // frame 4: the blocker shown, then one frame every 300 ms

 protected:
  void onRest() override;  // frame 9: item 9 offered
  // The chain is the room's: with the clip gone, the blocker of its run still goes when the
  // rat would have left.
  engine::Owner owner() const override { return engine::Owner::Room; }
  std::function<void()> orphanRest() override;
};

}  // namespace rooms
