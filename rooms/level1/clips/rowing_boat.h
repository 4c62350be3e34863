// The rowing boat of the landing stage. Brought in by the up button, it takes items 7,
// 6 and 8 and then, once the door lock is solved, the two oars, each on the frame that
// waits for it; its last frame ends the level once the gate is open too.
#pragma once

#include "engine/use_target.h"

namespace rooms::l1 {

class RowingBoat : public engine::UseTarget {
 public:
  void arrived();     // frame 3: waits for item 7
  void waitRudder();  // frame 6: waits for item 6
  void waitLocks();   // frame 8: waits for item 8
  void waitOars();    // frame 10: the way to the clue, or the first oar
  void waitSecond();  // frame 11: the second oar
  void passing();     // frame 12
  void ready();       // frame 13: the end test

 protected:
  void created() override;
  // Arms `name` when `frame` follows once `done` holds.
  void waitFor(const char* name, const char* done, int next);
};

}  // namespace rooms::l1
