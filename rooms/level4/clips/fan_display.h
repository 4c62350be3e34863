// The fan assembly as the second hub "z1" shows it: it follows the fan's flags without
// taking presses, but once the fan has run its hotspot leads to the fan's close-up. Its
// part `baby1_mc1` is a plain far copy (L4FanPartDisplay).
#pragma once

#include "engine/display_copy.h"
#include "runtime/registry.h"

namespace rooms::l4 {

class FanDisplay : public engine::DisplayCopy {
 public:
  static void define(rt::ClassRegistry& reg);

  void fitted();  // frame 2: the cotton and the hand as fitted so far
  void ran();     // frame 26: the hotspot to "z39"
};

}  // namespace rooms::l4
