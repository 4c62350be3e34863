/*
 * Drives the indoor clips by frame: handlers record the state reached in a flag, then wire the
 * next hotspot or use target, or offer pickups. The flags also link clips, since the drawer and
 * its hub copy both draw the leaf box from b17 to b21 and c2. The picture frame and the green box
 * raise the blocker when a timed opening starts and lower it on the frame where it ends.
 */
#include "rooms/level3/clips/inside.h"

#include "engine/pickup_spot.h"

namespace rooms::l3 {

namespace {

// The leaf box of a drawer shows the leaf of each filled slot; true when all five are in.
bool showLeaves(engine::PatternClip& drawer) {
  bool all = true;
  for (int k = 1; k <= 5; ++k) {
    // Slot 1 is flag b17 and slot 5 is b21. An empty slot does not end the loop, so later leaves
    // are still drawn.
    if (!drawer.flag("b" + std::to_string(16 + k))) {
      all = false;
      continue;
    }
    if (auto* leaf = drawer.find("pzbox.leaf" + std::to_string(k)); leaf && leaf->asClip()) {
      leaf->asClip()->gotoAndStop(2);
    }
  }
  return all;
}

}  // namespace

void Fireplace::waitItem(const std::string& target) {
  usable(*this, target);
}

void Fireplace::rest() {
  setFlag("c8");
  zooms(*this, "fire_hit6", "z29");
  // This has to follow zooms, which wires the same spot: with temp8 set the way to z29 is hidden.
  if (flag("temp8")) {
    if (auto* h = child("fire_hit6")) h->visible = false;
  }
  engine::hideTaken(*this);
}

void Bottle::pipette() {
  setFlag("a37");
  usable(*this, "pipet_hit1");
}

void Bottle::state(int frame) {
  // state(3) sets a38 and wires p_hit1 to frame 4; state(4) sets a39 and wires p_hit2 to frame 5,
  // where opened() takes over.
  setFlag("a" + std::to_string(35 + frame));
  opens(*this, "p_hit" + std::to_string(frame - 2), frame + 1);
}

void Bottle::opened() {
  setFlag("a40");
  engine::offerPickups(*this);
}

void CabinetDoor::created() {
  stop();
  const int k = number();
  opens(*this, "dr_hit" + std::to_string(k), 2);
  // Door 3 tests a47, the flag its own opened() sets. Doors 1 and 2 skip the test, so their
  // opening spots stay.
  if (k >= 3 && flag("a" + std::to_string(44 + k))) {
    if (auto* h = child("dr_hit" + std::to_string(k))) h->visible = false;
  }
}

void CabinetDoor::opened() {
  const int k = number();
  setFlag("a" + std::to_string(44 + k));
  if (k == 1) zooms(*this, "dr_hit5", "z17");
  if (k == 3) zooms(*this, "dr_hit7", "z27");
  engine::hideTaken(*this);
}

void PictureFrame::created() {
  stop();
  opens(*this, "fr_hit1", 2);
}

void PictureFrame::swung() {
  setFlag("a42");
  zooms(*this, "fr_hit", "z24");
  usable(*this, "key_hit1");
}

void PictureFrame::start() {
  if (engine::Room* r = room()) r->raiseBlocker("stop_panel", *this);
  stepTo(4);
}

void PictureFrame::rest() {
  setFlag("a43");
  if (engine::Room* r = room()) r->lowerBlockers(*this);
  engine::offerPickups(*this);
  zooms(*this, "fr_hit2", "z24");
}

void Drawer::opened() {
  zooms(*this, "pz_hit3", "z26");
  const bool all = showLeaves(*this);
  auto* box = child("pzbox") ? child("pzbox")->asClip() : nullptr;
  if (all && box) box->gotoAndStop(2);
  // Tested after the leaf count so that it wins: a solved puzzle shows frame 3 even when all five
  // leaves have just put the box at frame 2.
  if (flag("c2")) {
    if (auto* h = child("pz_hit3")) h->visible = false;
    if (box) box->gotoAndStop(3);
  }
}

void PzBox::opened() {
  zooms(*this, "bx_hit", "z20");
  engine::hideTaken(*this);
}

void DrawerCopy::opened() {
  const bool all = showLeaves(*this);
  auto* box = child("pzbox") ? child("pzbox")->asClip() : nullptr;
  if (!box) return;
  if (all) box->gotoAndStop(2);
  if (flag("c2")) box->gotoAndStop(3);
}

void GreenBox::button() {
  opens(*this, "grn_btn", 3);
}

void GreenBox::opening(int next, double ms) {
  // Both openings raise the blocker here; opened() lowers it after the first and rest() after the
  // second. A new end frame would need to lower it too.
  if (engine::Room* r = room()) r->raiseBlocker("stop_panel", *this);
  stepTo(next, ms);
}

void GreenBox::opened() {
  if (engine::Room* r = room()) r->lowerBlockers(*this);
  setFlag("a52");
  zooms(*this, "grn_btn1", "z31");
  // c6 is set by rest(), so a box that was fully opened before goes straight to frame 6 without
  // its second button.
  if (flag("c6")) {
    if (auto* b = child("grn_btn1")) b->visible = false;
    gotoAndStop(6);
  }
}

void GreenBox::rest() {
  setFlag("c6");
  if (engine::Room* r = room()) r->lowerBlockers(*this);
  engine::offerPickups(*this);
}

}  // namespace rooms::l3
