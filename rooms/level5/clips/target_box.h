// The box of "zoom18" (item 20): closed on frame 1, served on frame 2.
#pragma once

#include "engine/use_target.h"
#include "runtime/registry.h"

namespace rooms {

class Level5TargetBox : public engine::UseTarget {
 public:
  static void define(rt::ClassRegistry& reg);
  void closed();  // frame 1: served at once once use6 is set
};

}  // namespace rooms
