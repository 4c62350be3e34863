// The fish tank's letter lock `puzzled1` on "z30": five letter dials (frame n shows the n-th
// letter, 26 steps back to 1). It opens on S-C-A-R-Y once the note of item 20 has been
// unfolded; 100 ms later the tank is unlocked, item 20 leaves the bar and the room shows
// the tank, even when the player left the lock meanwhile.
#pragma once

#include "engine/dial_lock.h"

namespace rooms::l4 {

class puzzled1 : public engine::DialLock {
 public:
  puzzled1();

 protected:
  void effect(engine::Room& room) override;
};

}  // namespace rooms::l4
