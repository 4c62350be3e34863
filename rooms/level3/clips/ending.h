// The end of level 3: the hand lever of "z32" and the screen of "z33", whose last frame
// hands the level to the shell.
#pragma once

#include "engine/step_chain.h"
#include "rooms/level3/clips/common.h"

namespace rooms::l3 {

// The lever: item 9 readies it, a press on its handle pulls it, and the room shows "z33".
class Lever : public engine::PatternClip {
 public:
  void ready();   // frame 2
  void pulled();  // frame 3

 protected:
  void created() override { stop(); }
};

// The screen: 26 timed steps, then the room is blocked, the bar hidden and the level ends.
class Screen : public engine::StepChain {
 public:
  void starts();         // frame 2
  void rest() override;  // frame 29

 protected:
  void created() override { stop(); }
  engine::Owner owner() const override { return engine::Owner::Room; }
};

// The screen's steps: frame, next frame, delay.
std::vector<engine::Step> screenSteps();

}  // namespace rooms::l3
