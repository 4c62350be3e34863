// The wheel lock's opener: closed on frame 1; open on frame 2, where it offers item 19.
#pragma once

#include "engine/pattern_clip.h"

namespace rooms {

class Level5Opener : public engine::PatternClip {
 public:
  void closed() { stop(); }
  void open();
};

}  // namespace rooms
