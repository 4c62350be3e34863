// The level 1 room's views: one entry function per view, named after its label. Each
// calls changeframe first, then (close-ups) pushes its back target, then wires its own
// controls; the clips in the views restore themselves from the flags.
#include "engine/pickup_spot.h"
#include "rooms/level1/clips/arm.h"
#include "rooms/level1/room.h"

namespace rooms {

namespace {

// Hides the far picture of an item once it is taken.
void hideTakenCopies(level1& room, std::initializer_list<int> items) {
  for (int n : items) {
    if (auto* c = room.child("object" + std::to_string(n)); c && room.flag("n" + std::to_string(n)))
      c->visible = false;
  }
}

void wire(level1& room, const char* name, const char* key, void (level1::*fn)()) {
  if (auto* b = room.part(name)) {
    b->hand = true;
    b->on(rt::Ev::Down, key, [&room, fn](rt::PointerEvent&) { (room.*fn)(); });
  }
}

}  // namespace

void level1::closeUp(const std::string& label, const std::string& parent) {
  changeframe(label);
  enterView(parent);
}

void level1::bg1() {
  changeframe("bg1");
  nextarray.push_back("bg2");
  wire(*this, "next_btn", "nextfun", &level1::nextfun);
  wire(*this, "prev_btn", "prevfun", &level1::prevfun);
  if (auto* b = part(config().names.backButton)) {
    b->hand = true;
    b->on(rt::Ev::Down, config().names.backfun, [this](rt::PointerEvent& e) { backfun(e); });
  }
  enterHub("bg1");  // the page buttons, the room start and the hotspots hit1 .. hit5
  hideTakenCopies(*this, {1, 2});
}

void level1::bg2() {
  changeframe("bg2");
  nextarray.push_back("bg3");
  prevarray.push_back("bg1");
  enterHub("bg2");
}

void level1::bg3() {
  changeframe("bg3");
  prevarray.push_back("bg2");
  stop();
}

void level1::zoom1() {
  closeUp("zoom1", "bg1");
  const char* views[] = {"pzoom4", "zoom2", "pzoom1", "pzoom2"};
  const char* hiddenBy[] = {"t7", "", "t1", "t2"};
  for (int k = 0; k < 4; ++k) {
    auto* f = child("fir" + std::to_string(k + 1));
    if (!f) continue;
    engine::wireZoom(f, l1::zoomTo(views[k]));
    if (*hiddenBy[k] && flag(hiddenBy[k])) f->visible = false;
  }
  hideTakenCopies(*this, {1, 2});
}

void level1::zoom2() {
  closeUp("zoom2", "bg1");
  engine::offerPickups(*this);
}

void level1::zoom3() {
  closeUp("zoom3", "bg1");
}

void level1::zoom4() {
  closeUp("zoom4", "bg1");
}

void level1::zoom5() {
  closeUp("zoom5", "bg1");
}

void level1::zoom6() {
  closeUp("zoom6", "bg2");
}

void level1::zoom7() {
  closeUp("zoom7", "bg2");
  setFlag("t6");  // the toolbox code is on the notice board
}

void level1::pzoom1() {
  closeUp("pzoom1", "zoom3");
}

void level1::pzoom2() {
  closeUp("pzoom2", "zoom4");
}

void level1::pzoom3() {
  closeUp("pzoom3", "zoom5");
}

void level1::pzoom4() {
  closeUp("pzoom4", "zoom1");
  engine::offerPickups(*this);
}

void level1::czoom1() {
  closeUp("czoom1", "zoom6");
}

void level1::czoom2() {
  closeUp("czoom2", "zoom6");
  wire(*this, "up_btn", "upfun", &level1::upfun);
  wire(*this, "down_btn", "downfun", &level1::downfun);
}

void level1::czoom3() {
  closeUp("czoom3", "zoom6");
  setFlag("t8");  // the door code is under the rowing boat
}

void level1::czoom4() {
  closeUp("czoom4", "zoom1");
}

void level1::bzoom1() {
  closeUp("bzoom1", "bg3");
}

void level1::bzoom2() {
  closeUp("bzoom2", "bg3");
}

void level1::bzoom3() {
  closeUp("bzoom3", "bg3");
}

}  // namespace rooms
