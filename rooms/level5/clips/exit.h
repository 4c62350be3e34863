// The exit clip of "zoom22": the view plays it on from frame 2; at its last frame it waits
// 100 ms and hands the level to the shell (endfun1).
#pragma once

#include "engine/exit_sequence.h"

namespace rooms {

class Level5Exit : public engine::ExitSequence {
 public:
  static constexpr double kEndMs = 100;
  void still() { stop(); }
  void end() {
    stop();
    handOff(kEndMs);
  }
};

}  // namespace rooms
