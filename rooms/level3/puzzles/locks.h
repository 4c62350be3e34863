// Level 3's two four-dial locks: the box lock in the close-up of item 10, whose code is
// the order in which the four clue views were first entered, and the drawer lock of "z35".
#pragma once

#include "engine/dial_lock.h"

namespace rooms::l3 {

// In panel 2's box: dial i must show entry i of the room's code; opens the box.
class puzzlec1 : public engine::DialLock {
 public:
  puzzlec1();

 protected:
  bool piecesRight() const override;
  void effect(engine::Room& room) override;
};

// In "z35": 2 3 1 4 once note A was read; opens the drawer and uses note A up.
class puzzlec2 : public engine::DialLock {
 public:
  puzzlec2();

 protected:
  void effect(engine::Room& room) override;
};

}  // namespace rooms::l3
