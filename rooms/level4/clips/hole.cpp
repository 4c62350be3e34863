/*
 * Registers the hole's run: frames 3 to 5 last 300 ms each, frame 6 rests.
 */
#include "rooms/level4/clips/hole.h"

namespace rooms::l4 {

void Hole::define(rt::ClassRegistry& reg) {
  auto b = reg.define<Hole>("L4Hole");
  bindRun(b, 3, 6, 300);
}

}  // namespace rooms::l4
