// The far copies on "bg2", pictures without input: place2 open (frame 11) once use2 is set,
// with item 16 until it is taken; the power box served (frame 2) once use8 is set and on
// (frame 4) once open3 is set. A copy never touches the blocker.
#pragma once

#include "engine/display_copy.h"
#include "runtime/registry.h"

namespace rooms {

class Level5FarPlace2 : public engine::DisplayCopy {
 public:
  static void define(rt::ClassRegistry& reg);
  void closed();  // frame 1
  void open();    // frame 11
};

class Level5FarPower : public engine::DisplayCopy {
 public:
  static void define(rt::ClassRegistry& reg);
  void closed();  // frame 1
  void served();  // frame 2
};

}  // namespace rooms
