/*
 * Registers the rope's two waiting frames, 2 and 3, and the run a pull starts: frames 4 and 5 last
 * 200 ms each, then frame 6 rests.
 */
#include "rooms/level4/clips/rope.h"

namespace rooms::l4 {

void Rope::define(rt::ClassRegistry& reg) {
  auto b = reg.define<Rope>("L4Rope");
  b.script(2, &Rope::hooked).script(3, &Rope::tied);
  bindRun(b, 4, 6, 200);
}

void Rope::hooked() {
  usable(*this, "b1_hit");
}

void Rope::tied() {
  press(
      *this, "ro_hit", [this] { gotoAndStop(4); }, false);
}

}  // namespace rooms::l4
