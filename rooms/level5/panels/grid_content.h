// Close-up 3, item 3's grid box: the content clip `puz1` leads from the grid puzzle (frame 1)
// to item 6 (2), the hotspot zs333 (4) and the box with its counting clip (5); frame 6 is
// empty, shown only by the close that rebuilds the clip.
#pragma once

#include "engine/pattern_clip.h"

namespace rooms {

class Level5GridContent : public engine::PatternClip {
 public:
  void grid() { stop(); }
  void item6();
  void hotspot();
  void boxShown();
};

// The box of the content clip: open once the count is reached, offering item 18.
class Level5GridBox : public engine::PatternClip {
 public:
  void closed();
  void open();
};

// The counting clip: each click on zs33 shows the next frame; the 22nd reaches frame 23,
// which sets open18 and opens the box.
class Level5Counter : public engine::PatternClip {
 public:
  static constexpr int kLastFrame = 23;
  void counting();
  void done();
};

// Item 3's icon in the bar: frame 5 shows its own box open once open18 is set.
class Level5GridIcon : public engine::PatternClip {
 public:
  void still() { stop(); }
  void boxStage();
};

}  // namespace rooms
