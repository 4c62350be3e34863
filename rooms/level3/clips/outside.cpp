/*
 * Drives the outdoor clips: opening spots, use targets and timed steps move them between frames,
 * and the handler of a reached frame sets its flag, offers items or wires a way to another view.
 * The second boat and the big window raise the blocker for their timed steps and must lower it on
 * arrival, or the views would stay blocked.
 */
#include "rooms/level3/clips/outside.h"

#include "engine/pickup_spot.h"
#include "engine/zoom_hotspot.h"

namespace rooms::l3 {

void Boat::state(int frame) {
  // state(2) sets a2 and wires box_hit1 to frame 3; state(4) sets a4 and wires box_hit3 to frame
  // 5.
  setFlag("a" + std::to_string(frame));
  opens(*this, "box_hit" + std::to_string(frame - 1), frame + 1);
}

void Boat::opened() {
  setFlag("a5");
  engine::offerPickups(*this);
}

void SecondBoat::start() {
  if (engine::Room* r = room()) r->raiseBlocker("stop_panel", *this);
  stepTo(3, 200);
}

void SecondBoat::rest() {
  if (engine::Room* r = room()) r->lowerBlockers(*this);
  engine::hideTaken(*this);
  zooms(*this, "hitf", "z16");
}

void Tyre::cutting() {
  engine::Room* r = room();
  if (!r) return;
  r->lowerBlockers(*this);
  // Hidden while cutting is under way; rest() shows it again, so the last cut has to reach that
  // frame.
  if (auto* back = r->part("back_btn")) back->visible = false;
  // One handler serves all the cuts because it steps on from the current frame instead of naming a
  // target.
  press(
      *this, "knife_hit2", [this] { gotoAndStop(currentFrame() + 1); }, false);
}

void Tyre::rest() {
  setFlag("a16");
  if (engine::Room* r = room()) {
    if (auto* back = r->part("back_btn")) back->visible = true;
  }
  engine::offerPickups(*this);
}

void SmallWindow::created() {
  stop();
  opens(*this, "s_hit1", 2);
}

void SmallWindow::opened() {
  setFlag("a1");
  engine::offerPickups(*this);
}

void Window::start() {
  if (engine::Room* r = room()) r->raiseBlocker("stop_panel", *this);
  stepTo(3);
}

void Window::ajar() {
  setFlag("a17");
  if (engine::Room* r = room()) r->lowerBlockers(*this);
  usable(*this, "magnet_hit");
  // With the magnet already used, the window skips its use target and goes to frame 8, the open
  // state.
  if (flag("a18")) {
    if (auto* m = child("magnet_hit")) m->visible = false;
    gotoAndStop(8);
  }
}

void Window::open() {
  setFlag("a18");
  engine::offerPickups(*this);
}

void Wood::created() {
  stop();
  opens(*this, "s_hit2", 3);
}

void Wood::moved() {
  setFlag("a14");
  engine::offerPickups(*this);
}

void FarDoor::created() {
  stop();
  zooms(*this, "d_hit12", "z34");
}

void FarDoor::opened() {
  zooms(*this, "d_hit11", "z34");
}

void Door::opened() {
  zooms(*this, "door_hit2", "z1");
}

void Lock::rest() {
  setFlag("a32");
  delay(100, [this] {
    if (engine::Room* r = room()) r->goView("z34");
  });
}

}  // namespace rooms::l3
