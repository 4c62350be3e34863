// The two places that open with an item: place1 on "bg1" (item 14) slides open at the
// display's frame rate and offers the way to "zoom5"; place2 (item 17) opens in nine
// steps behind the blocker and offers item 16.
#pragma once

#include "engine/use_target.h"
#include "runtime/registry.h"

namespace rooms {

class Level5Place1 : public engine::UseTarget {
 public:
  static void define(rt::ClassRegistry& reg);
  void closed();   // frame 1: open at once once use1 is set
  void opening();  // frame 2: plays on through frame 19, without a blocker
  void open();     // frame 20: the niche leads to "zoom5"
};

class Level5Place2 : public engine::UseTarget {
 public:
  static void define(rt::ClassRegistry& reg);
  void closed();   // frame 1: open at once (frame 11) once use2 is set
  void opening();  // frame 2: the blocker shown, then one frame every 300 ms

 protected:
  void onRest() override;  // frame 11: item 16 offered
  // The chain is the room's: with the clip gone, its blocker still goes when it would have
  // opened.
  engine::Owner owner() const override { return engine::Owner::Room; }
  std::function<void()> orphanRest() override;
};

}  // namespace rooms
