/*
 * Runs the ending's two plates: a set use9 takes either straight to frame 3, where the second
 * wires its target.
 */
#include "rooms/level5/clips/plates.h"

namespace rooms {

void Level5Plate21::waiting() {
  stop();
  if (flag("use9")) gotoAndStop(3);
}

void Level5Plate20::before() {
  stop();
  if (flag("use9")) gotoAndStop(3);
}

void Level5Plate20::waiting() {
  stop();
  engine::wireTargets(*this);
}

void Level5Plate20::closing() {
  engine::Room* r = room();
  if (!r) return;
  // Hold and delay both sit on the room, so they outlast this clip.
  r->holdBlocker(r->config().animationBlocker);
  r->delay(kEndingMs, [r] { r->goView("zoom22"); });
  stepTo(5);
}

void Level5Plate20::figure() {
  // The plate's first step also lights the figure beside it.
  if (engine::Room* r = room()) {
    engine::show(*r, "man.m", 1);
  }
  stepTo(6);
}

}  // namespace rooms
