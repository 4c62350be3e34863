// so2: the wheel lock. Its step button (ready once item 16 is used) turns three wheels
// together, at most once every 300 ms; its check button opens the lock when all three
// show position 17 and the clue of item 8 has been read.
#pragma once

#include "engine/pattern_clip.h"

namespace rooms {

class so2 : public engine::PatternClip {
 public:
  static constexpr int kTarget = 17;

 protected:
  void created() override;

 private:
  void step();
  void check();
  rt::Clip* piece(const char* name) const;
};

// The step button: frame 1 unpowered, 2 ready, 3 pressed (ready again 300 ms later).
class Level5StepButton : public engine::PatternClip {
 public:
  void rest() { stop(); }
  void pressed();
};

}  // namespace rooms
