// The fish tank of "z29" and the drawer doors it shares with the cabinet of "z23". The tank
// is locked, then unlocked (its opening takes the net), then the net is pulled out in six
// presses while the back button is hidden, and last it offers item 29. A drawer door, once
// open, offers the items behind it.
#pragma once

#include "engine/pattern_clip.h"

namespace rooms::l4 {

class FishTank : public engine::PatternClip {
 public:
  void unlocked();  // frame 2: the opening takes the net
  void netIn();     // frame 3: back hidden, the net pulled a frame a press
  void netOut();    // frame 9: item 29 offered

 protected:
  void created() override { stop(); }
};

class DrawerDoor : public engine::PatternClip {
 public:
  void opened();  // frame 2

 protected:
  void created() override { stop(); }
};

}  // namespace rooms::l4
