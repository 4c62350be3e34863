// The entry of every view of level 4: the hub's start and hotspots, or the close-up's
// fixed parent pushed for the back button, and the view's pick-ups and one-off hotspots.
#include <map>

#include "common/random_number.h"
#include "rooms/level4/room.h"
#include "runtime/runtime.h"

namespace rooms {

namespace {

// What a close-up wires on entry: its parent, its pick-up spots, its one-off hotspots.
struct OneOff {
  const char* hotspot;
  const char* label;
  bool hides;
};
struct CloseUp {
  const char* parent;
  std::vector<const char*> pickups;
  std::vector<OneOff> oneOffs;
  std::vector<const char*> targets = {};
};

const std::map<std::string, CloseUp>& closeUps() {
  static const std::map<std::string, CloseUp> kViews = {
      {"z2", {"bg1", {}, {}}},
      {"z3", {"bg1", {}, {}}},
      {"z5", {"bg1", {"stobj24"}, {}}},
      {"z6", {"bg1", {}, {{"n_hit1", "z8", true}}, {"steel_hit"}}},
      {"z8", {"bg1", {"stobj30"}, {}}},
      {"z9", {"bg1", {}, {}}},
      {"z10", {"z9", {}, {}}},
      {"z11", {"bg1", {"stobj1"}, {}}},
      {"z12", {"bg1", {"stobj3"}, {}}},
      {"z13", {"z1", {"stobj19"}, {}}},
      {"z14", {"z1", {"stobj15"}, {}}},
      {"z15", {"z1", {}, {}}},
      {"z16", {"z1", {}, {{"boad_hitt", "z17", true}}}},
      {"z17", {"z16", {}, {}}},
      {"z18", {"bg1", {}, {}}},
      {"z21", {"z1", {}, {}}},
      {"z22", {"z23", {}, {}}},
      {"z23", {"bg1", {}, {{"pzhit1", "z22", false}, {"pzhit2", "z25", false}}}},
      {"z24", {"z25", {}, {}}},
      {"z25", {"z23", {}, {{"card_hit", "z24", false}}}},
      {"z26", {"z1", {}, {}}},
      {"z29", {"bg1", {}, {{"fish_hit", "z30", true}}}},
      {"z30", {"z29", {}, {}}},
      {"z31", {"bg1", {}, {{"k_hit", "z46", true}}}},
      {"z32", {"z33", {}, {}}},
      {"z33", {"z1", {}, {{"keydoor_hit", "z32", true}}}},
      {"z34", {"z33", {"stobj21", "stobj22"}, {}}},
      {"z36", {"z33", {}, {}}},
      {"z37", {"z1", {"stobj16"}, {}}},
      {"z38", {"z1", {"stobj16"}, {}}},
      {"z39", {"z1", {}, {}}},
      {"z40", {"z39", {}, {}}},
      {"z42", {"z1", {"stobj16"}, {}}},
      {"z43", {"z39", {"stobj18"}, {}}},
      {"z45", {"bg1", {"stobj23"}, {}}},
      {"z46", {"z31", {}, {}}},
  };
  return kViews;
}

}  // namespace

void level4::enterCloseUp(const std::string& label) {
  currentbg(label);
  auto it = closeUps().find(label);
  if (it == closeUps().end()) {
    stop();  // a label nothing reaches: an empty frame
    return;
  }
  enterView(it->second.parent);
  for (const char* p : it->second.pickups) wirePickup(p);
  for (const OneOff& o : it->second.oneOffs) oneOff(o.hotspot, o.label, o.hides);
  for (const char* t : it->second.targets) wireTarget(t);
}

void level4::bg1() {
  currentbg("bg1");
  if (rt::Runtime* r = runtime()) {
    genArray1 = common::randomNumber::generateRandom(r->random(), 1, 8);
    genArray2 = common::randomNumber::generateRandom(r->random(), 1, 8);
  }
  enterHub("bg1");
  thumbnails();
}

void level4::z1() {
  currentbg("z1");
  enterView("bg1");
  enterHub("z1");
  for (int n : {15, 16, 19}) {
    if (flags().test("temp", n))
      if (auto* o = part("stobj" + std::to_string(n))) o->visible = false;
  }
  if (flags().test("temp", 16))
    if (auto* o = part("hit21")) o->visible = false;
}

void level4::z2() {
  enterCloseUp("z2");
}

void level4::z3() {
  enterCloseUp("z3");
}

void level4::z4() {
  enterCloseUp("z4");
}

void level4::z5() {
  enterCloseUp("z5");
}

void level4::z6() {
  enterCloseUp("z6");
  auto* steel = part("steel_hit");
  auto* box = part("box_mc");
  rt::Clip* boxClip = box ? box->asClip() : nullptr;
  if (flag("b1") && !flag("a7")) {
    if (steel) steel->visible = false;
    if (boxClip) boxClip->gotoAndStop(3);
  }
  if (flag("a7")) {
    if (steel) steel->visible = false;
    if (boxClip) boxClip->gotoAndStop(7);
  }
}

void level4::z7() {
  enterCloseUp("z7");
}

void level4::z8() {
  enterCloseUp("z8");
}

void level4::z9() {
  enterCloseUp("z9");
}

void level4::z10() {
  enterCloseUp("z10");
}

void level4::z11() {
  enterCloseUp("z11");
}

void level4::z12() {
  enterCloseUp("z12");
}

void level4::z13() {
  enterCloseUp("z13");
}

void level4::z14() {
  enterCloseUp("z14");
}

void level4::z15() {
  enterCloseUp("z15");
}

void level4::z16() {
  enterCloseUp("z16");
}

void level4::z17() {
  enterCloseUp("z17");
}

void level4::z18() {
  enterCloseUp("z18");
}

void level4::z19() {
  enterCloseUp("z19");
}

void level4::z20() {
  enterCloseUp("z20");
}

void level4::z21() {
  enterCloseUp("z21");
}

void level4::z22() {
  enterCloseUp("z22");
}

void level4::z23() {
  enterCloseUp("z23");
}

void level4::z24() {
  enterCloseUp("z24");
}

void level4::z25() {
  enterCloseUp("z25");
}

void level4::z26() {
  enterCloseUp("z26");
}

void level4::z27() {
  enterCloseUp("z27");
}

void level4::z28() {
  enterCloseUp("z28");
}

void level4::z29() {
  enterCloseUp("z29");
}

void level4::z30() {
  enterCloseUp("z30");
}

void level4::z31() {
  enterCloseUp("z31");
}

void level4::z32() {
  enterCloseUp("z32");
}

void level4::z33() {
  enterCloseUp("z33");
}

void level4::z34() {
  enterCloseUp("z34");
}

void level4::z35() {
  enterCloseUp("z35");
}

void level4::z36() {
  enterCloseUp("z36");
}

void level4::z37() {
  enterCloseUp("z37");
}

void level4::z38() {
  enterCloseUp("z38");
}

void level4::z39() {
  enterCloseUp("z39");
}

void level4::z40() {
  enterCloseUp("z40");
}

void level4::z41() {
  enterCloseUp("z41");
}

void level4::z42() {
  enterCloseUp("z42");
}

void level4::z43() {
  enterCloseUp("z43");
}

void level4::z44() {
  enterCloseUp("z44");
}

void level4::z45() {
  enterCloseUp("z45");
}

void level4::z46() {
  enterCloseUp("z46");
}

}  // namespace rooms
