// The exit: item 4 readies it, a press on its hand starts it, and its last frame hides the
// back button and hands the level to the shell 300 ms later.
#pragma once

#include "engine/exit_sequence.h"

namespace fixture {

class FxExit : public engine::ExitSequence {
 public:
  void armHand() {
    if (auto* h = child("rohand")) {
      h->hand = true;
      h->on(rt::Ev::Down, "rohand", [this](rt::PointerEvent&) {
        setFlag("ph30");
        gotoAndStop(3);
      });
    }
  }
  void last() {
    if (engine::Room* r = room()) {
      if (auto* b = r->part("backbtn")) b->visible = false;
    }
    handOff();
  }
};

}  // namespace fixture
