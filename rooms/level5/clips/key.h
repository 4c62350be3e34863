// The key of "zoom12" (item 19): turned in three steps behind the blocker, then item 19
// shows in the bar again and the room moves to "zoom8". The chain belongs to the room, so
// it runs to its end even if the key's view is left meanwhile.
#pragma once

#include "engine/use_target.h"
#include "runtime/registry.h"

namespace rooms {

class Level5Key : public engine::UseTarget {
 public:
  static void define(rt::ClassRegistry& reg);
  // Frames 2 to 4: 300 ms on each; frame 2 shows the blocker.
  void turn();
  // The key turned: item 19 shown in the bar again while held, the key's blocker reasons
  // lifted, the room on "zoom8".
  static void turned(engine::Room& room, const rt::DisplayObject* key);

  static constexpr int kLast = 4;
};

}  // namespace rooms
