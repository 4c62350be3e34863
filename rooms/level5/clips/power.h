// The power box of "zoom19" (item 18): served, it shows the power switch zs3; a click turns
// the power on (open3) and the room shows "bg1" 300 ms later, even if the view was left.
#pragma once

#include "engine/use_target.h"
#include "runtime/registry.h"

namespace rooms {

class Level5Power : public engine::UseTarget {
 public:
  static void define(rt::ClassRegistry& reg);
  void closed();     // frame 1: served at once once use8 is set
  void served();     // frame 2: the switch armed; power on at once once open3 is set
  void switching();  // frame 3: the room on "bg1" 300 ms later
};

}  // namespace rooms
