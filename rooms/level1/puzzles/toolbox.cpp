/*
 * Arms the dials in `showLock`, the script of the frame they stand on, rather than in `created`,
 * which only wires `hand1`. Solving them runs `effect`, which shows frame 3, and that frame's
 * script offers the item.
 */
#include "rooms/level1/puzzles/toolbox.h"

#include "engine/pickup_spot.h"
#include "rooms/level1/clips/arm.h"

namespace rooms::l1 {

namespace {

engine::PuzzleOptions toolboxOptions() {
  engine::PuzzleOptions o;
  o.piecePrefix = "q";
  o.pieces = 3;
  o.armMs = -1;
  o.successMs = 500;
  o.gate = {"t6"};
  o.advert = false;
  o.dropHand = true;
  return o;
}

}  // namespace

Toolbox::Toolbox() : DialLock(toolboxOptions(), {0, 1, 3, 4}, 4) {}

void Toolbox::created() {
  stop();
  armPress(*this, "hand1", [this] { gotoAndStop(2); });
}

void Toolbox::showLock() {
  arm();
}

void Toolbox::opened() {
  engine::offerPickups(*this);
}

void Toolbox::effect(engine::Room&) {
  gotoAndStop(3);
}

}  // namespace rooms::l1
