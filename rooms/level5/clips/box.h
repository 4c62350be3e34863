// puz1, the box of the symbol lock: closed on frame 1 (open at once once open16 is set),
// opening on frame 2, open on frame 3 where it offers item 20.
#pragma once

#include "engine/pattern_clip.h"

namespace rooms {

class Level5SymbolBox : public engine::PatternClip {
 public:
  void closed();
  void opening();
  void open();
};

}  // namespace rooms
