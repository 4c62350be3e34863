/*
 * Takes the box from unlocked to open: frame 3 arms the press, frame 4 starts the timed run, and
 * frame 7 is the rest that records a7 and offers what lies inside.
 */
#include "rooms/level4/clips/box_closeup.h"

namespace rooms::l4 {

namespace {

constexpr double kStepMs = 200;

void lamp(engine::PatternClip& box) {
  auto* red = box.child("red");
  if (rt::Clip* c = red ? red->asClip() : nullptr; c && box.flag("a3")) c->gotoAndStop(2);
}

}  // namespace

void BoxCloseUp::define(rt::ClassRegistry& reg) {
  auto b = reg.define<BoxCloseUp>("L4BoxCloseUp");
  b.script(3, &BoxCloseUp::unlocked);
  bindRun(b, 4, 7, kStepMs);
}

void BoxCloseUp::created() {
  stop();
  lamp(*this);  // lit on every entry of the view once both tile puzzles are solved
}

void BoxCloseUp::unlocked() {
  press(*this, "box_hit", [this] { gotoAndStop(4); });
  // An entry that finds a7 set jumps straight to frame 7 instead of replaying the run.
  if (flag("a7")) {
    if (auto* hit = child("box_hit")) hit->visible = false;
    gotoAndStop(7);
  }
}

void BoxCloseUp::restRoom(level4& room) {
  room.flags().set("a7", true);
}

void BoxCloseUp::restClip() {
  offerAll(*this);
  lamp(*this);
}

}  // namespace rooms::l4
