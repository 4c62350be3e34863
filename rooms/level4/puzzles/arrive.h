// Where a puzzle's delayed success takes the room: to its view, or, when the player already
// went back there within the delay, through that view's entry again, so that the view shows
// what the success opened (a frame already shown runs no script of its own).
#pragma once

#include <string>

#include "rooms/level4/room.h"

namespace rooms::l4 {

inline void arrive(engine::Room& room, const std::string& label, void (level4::*entry)()) {
  auto* l = dynamic_cast<level4*>(&room);
  if (l && room.currentLabel() == label) {
    (l->*entry)();
  } else {
    room.goView(label);
  }
}

}  // namespace rooms::l4
