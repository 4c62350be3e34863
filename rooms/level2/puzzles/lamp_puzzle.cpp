/*
 * Wires ten buttons to ten lamps and reads the puzzle's state from the lamps' own frames: 2 is
 * lit, anything else is not. Solving it moves the room's circle clip to frame 3, whose script
 * wires the links onward.
 */
#include "rooms/level2/puzzles/lamp_puzzle.h"

#include "engine/display_copy.h"
#include "engine/zoom_hotspot.h"
#include "rooms/level2/clips/common.h"

namespace rooms::l2 {

const char* LampPuzzle::lampOf(int button) {
  // The first entry fills index 0, so button numbers index directly: c2 switches "r3".
  static const char* const kLamps[] = {"",   "a4", "r3", "a5", "r4", "r2",
                                       "r1", "r5", "a2", "a1", "a3"};
  return button >= 1 && button <= 10 ? kLamps[button] : "";
}

void LampPuzzle::created() {
  stop();
  // Buttons take no taps until this delay ends.
  delay(300, [this] { buttonfunc(); });
}

void LampPuzzle::buttonfunc() {
  for (int k = 1; k <= 10; ++k) {
    press(*this, "c" + std::to_string(k), "click_fun1", [this, k] { click_fun1(k); });
  }
}

bool LampPuzzle::allLit() const {
  for (const char* p : {"r", "a"}) {
    for (int i = 1; i <= 5; ++i) {
      rt::DisplayObject* l = child(p + std::to_string(i));
      rt::Clip* c = l ? l->asClip() : nullptr;
      // A missing lamp counts as unlit, so all ten must exist for a solution.
      if (!c || c->currentFrame() != 2) return false;
    }
  }
  return true;
}

void LampPuzzle::click_fun1(int button) {
  rt::DisplayObject* l = child(lampOf(button));
  rt::Clip* lamp = l ? l->asClip() : nullptr;
  if (!lamp) return;
  lamp->gotoAndStop(lamp->currentFrame() == 2 ? 1 : 2);
  if (!allLit()) return;
  if (common::ShellApi* s = shell()) s->interAdFun();
  // The lamps are not tested again after the delay: one put out meanwhile does not keep the circle
  // shut.
  delay(500, [this] {
    engine::Room* r = room();
    if (!r) return;
    setFlag("opencircle");
    show(*r, "puzcircle", 3);
  });
}

void Puzcircle::opened() {
  engine::wireZoom(child("blue"), {"s27", "ph11"});
  engine::wireZoom(child("orange"), {"s28", "ph12"});
  engine::wireZoom(child("yellow"), {"s29", "ph13"});
  engine::wireZoom(child("green"), {"s30", "ph14"});
  engine::wireZoom(child("jacket"), {"s31", ""});
  engine::hideTaken(*this);
}

}  // namespace rooms::l2
