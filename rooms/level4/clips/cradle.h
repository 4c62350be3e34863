// The cradle `baby_mc` of level 4's "z36": rocked once the note of item 21 is read, which
// uses item 21 up, and rocked again, which lets the fan start.
#pragma once

#include "rooms/level4/clips/scene_kit.h"

namespace rooms::l4 {

class Cradle : public engine::PatternClip {
 public:
  static void define(rt::ClassRegistry& reg);
  void rocked();   // frame 2
  void rocking();  // frame 3

 protected:
  void created() override;
};

}  // namespace rooms::l4
