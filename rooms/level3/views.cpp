// The entry of every view of level 3: the parent pushed for the back button, the view's own
// hotspots, pick-ups and use targets wired, and its clips restored from the flags. A chain
// whose trigger flag is set and whose resting flag is not resumes at its first step.
#include "engine/state_restore.h"
#include "rooms/level3/clips/common.h"
#include "rooms/level3/room.h"

namespace rooms {

namespace {

using Rows = std::vector<engine::RestoreStep>;
using l3::hide;
using l3::show;

// The water overlay lets taps through to what lies under it.
void waterOff(level3& r) {
  // Both switches are turned off, one for the overlay itself and one for its children. Views
  // without this part are left as they are.
  if (auto* w = r.part("water")) {
    w->tapEnabled = false;
    w->tapChildren = false;
  }
}

// Makes a pick-up pressable and hides it if it was taken earlier. The number in the name selects
// the flag, so "stobj22" is hidden by temp22. The name must keep that form.
void wirePickup(level3& r, const std::string& name) {
  rt::DisplayObject* o = r.part(name);
  if (!o) return;
  o->hand = true;
  o->on(rt::Ev::Down, "addfun", [&r](rt::PointerEvent& e) { r.addfun(e); });
  if (r.flags().test("temp", engine::Room::numberAfter(name, "stobj"))) o->visible = false;
}

// The sticks are counted pieces with flags of their own, bt1 and bt2, so the caller passes the
// taken state instead of having it read from a temp flag.
void wireStick(level3& r, const std::string& name, bool taken) {
  rt::DisplayObject* o = r.part(name);
  if (!o) return;
  o->hand = true;
  o->on(rt::Ev::Down, "addfun1", [&r](rt::PointerEvent& e) { r.addfun1(e); });
  if (taken) o->visible = false;
}

void wireTarget(level3& r, const std::string& name, int kind = level3::kScene) {
  r.wireUse(r.part(name), kind);
}

// Hides but doesn't show again when the condition is false, so it relies on the part starting out
// visible.
void hideIf(level3& r, bool cond, const std::string& name) {
  if (cond) hide(r, name);
}

// Repeats on entry what the fireplace rules did when the part was placed, since the alpha itself
// isn't kept in a flag.
void opaqueIf(level3& r, bool cond, const std::string& path) {
  if (!cond) return;
  if (auto* o = r.part(path)) o->alpha = 1;
}

// A close-up view: the back button shown, its fixed parent on the back stack.
void closeUp(level3& r, const std::string& parent) {
  // Notes the present view before the parent goes on the back stack. The parent is fixed for each
  // view, so the back button leads there whichever way the player came in.
  r.currentbg(r.currentLabel());
  r.enterView(parent);
}

}  // namespace

// Wires a hotspot that disappears when pressed and leads to another view. The label is captured by
// value because the handler runs long after this call has returned. The hiding isn't stored in a
// flag, so the calling view has to hide the hotspot again itself: z25 does so on a44 and z34 on
// a32.
void level3::oneOff(const std::string& hotspot, const std::string& label) {
  rt::DisplayObject* o = part(hotspot);
  if (!o) return;
  o->hand = true;
  o->on(rt::Ev::Down, hotspot + "fn", [this, o, label](rt::PointerEvent&) {
    o->visible = false;
    goView(label);
  });
}

// The hub shows small copies of things that are handled in the close-ups. The pick-ups are
// therefore not wired here but just hidden once taken: z2, z3, z5 and z6 wire them.
void level3::bg1() {
  currentbg("bg1");
  enterHub("bg1");
  for (int n : {2, 4, 7, 22, 27}) {
    hideIf(*this, flags().test("temp", n), "stobj" + std::to_string(n));
  }
  hideIf(*this, bt1, "stick1");
  hideIf(*this, bt2, "stick2");
  // Rows list a clip's states from earliest to latest. The frame numbers belong to this view's
  // clip: a17 is frame 2 of class_window here but frame 6 in z15, so rows can't be copied between
  // views unchecked.
  engine::restore(*this, "class_window1", Rows{{"a1", 2}});
  engine::restore(*this, "boat_mc", Rows{{"a2", 2}, {"a3", 3}, {"a4", 4}, {"a5", 5}});
  engine::restore(*this, "wood_mc", Rows{{"a14", 3}});
  engine::restore(*this, "tyre_mc", Rows{{"a16", 2}});
  engine::restore(*this, "class_window", Rows{{"a17", 2}, {"a18", 3}});
  engine::restore(*this, "boaat_mc2", Rows{{"b8", 3}});
  engine::restore(*this, "door_mc", Rows{{"a32", 2}});
}

// A hub and a close-up at once: it has a back button leading to z34, and it also enters as a hub
// so that its own hotspots work.
void level3::z1() {
  closeUp(*this, "z34");
  enterHub("z1");
  hideIf(*this, flag("temp15"), "bdraw.stobj15");
  engine::restore(*this, "bottle_mc", Rows{{"a37", 2}, {"a38", 3}, {"a39", 4}, {"a40", 5}});
  engine::restore(*this, "frame_mc1", Rows{{"a42", 2}, {"a43", 5}});
  engine::restore(*this, "draw_mc1", Rows{{"a44", 2}});
  // Door k follows flag a(44 + k), so doors 1 to 4 read a45 to a48. z19 shows the same doors from
  // the same flags.
  for (int k = 1; k <= 4; ++k) {
    engine::restore(*this, "bdraw.door" + std::to_string(k),
                    Rows{{"a" + std::to_string(44 + k), 2}});
  }
  engine::restore(*this, "puzframe_mc", Rows{{"a49", 2}});
  opaqueIf(*this, flag("b14"), "fireplace.h1");
  opaqueIf(*this, flag("b15"), "fireplace.h2");
  opaqueIf(*this, flag("b24"), "fireplace.cotton_mc");
  // Frame 2 needs all three parts in place. It comes before the restore so that the later stages,
  // b25 to b27, can move the clip on from there.
  if (holds({"b14", "b15", "b24"})) show(*this, "fireplace", 2);
  engine::restore(*this, "fireplace", Rows{{"b25", 3}, {"b26", 4}, {"b27", 5}});
  engine::restore(*this, "box_mmc", Rows{{"b22", 2}, {"a52", 3}, {"c6", 4}});
  engine::restore(*this, "handd_mc", Rows{{"c7", 2}});
}

void level3::z2() {
  closeUp(*this, "bg1");
  waterOff(*this);
  wirePickup(*this, "stobj22");
}

void level3::z3() {
  closeUp(*this, "bg1");
  wireStick(*this, "stick1", bt1);
  wirePickup(*this, "stobj27");
}

void level3::z4() {
  closeUp(*this, "bg1");
  wireStick(*this, "stick2", bt2);
}

void level3::z5() {
  closeUp(*this, "bg1");
  waterOff(*this);
  wirePickup(*this, "stobj7");
  wirePickup(*this, "stobj2");
}

void level3::z6() {
  closeUp(*this, "bg1");
  wirePickup(*this, "stobj4");
}

void level3::z7() {
  closeUp(*this, "bg1");
  engine::restore(*this, "class_window", Rows{{"a1", 2}});
}

void level3::z8() {
  closeUp(*this, "bg1");
  waterOff(*this);
  wireTarget(*this, "boat_hit1");
  hideIf(*this, flag("a2"), "boat_hit1");
  engine::restore(*this, "boat_mc", Rows{{"a2", 2}, {"a3", 3}, {"a4", 4}, {"a5", 5}});
}

// Records a digit on the first visit to its view. The guard flag stops repeats, so pzarray holds
// the digits in the order the player found them: z10, then z12, then z10 again gives "4", "2".
void level3::clue(const std::string& guard, const std::string& digit) {
  if (flag(guard)) return;
  setFlag(guard);
  pzarray.push_back(digit);
}

void level3::z9() {
  closeUp(*this, "z34");
  wireTarget(*this, "key_hit");
  clue("a19", "1");
  // The lock turning when the view was left: it turns on from its first step.
  if (holds({"b9", "!a32"})) {
    // The target goes as well, because the item is already in the lock and must not be asked for
    // again.
    hide(*this, "key_hit");
    show(*this, "lock_mc", 2);
  }
}

void level3::z10() {
  closeUp(*this, "bg1");
  clue("a20", "4");
}

void level3::z11() {
  closeUp(*this, "bg1");
  clue("a21", "3");
}

void level3::z12() {
  closeUp(*this, "bg1");
  clue("a22", "2");
}

void level3::z13() {
  closeUp(*this, "bg1");
  wireTarget(*this, "knife_hit");
  hideIf(*this, flag("b2"), "knife_hit");
  // The finished state is tested first. With both a16 and b2 set, the other order would show frame
  // 2 and start the clip over.
  if (flag("a16")) {
    show(*this, "tyre_mc", 9);
  } else if (flag("b2")) {
    show(*this, "tyre_mc", 2);
  }
}

void level3::z14() {
  closeUp(*this, "bg1");
  waterOff(*this);
  wireTarget(*this, "boat_hitt");
  if (flag("b8")) {
    hide(*this, "boat_hitt");
    show(*this, "boaat_mc2", 3);
  }
  engine::restore(*this, "door_mc", Rows{{"a32", 2}});
}

void level3::z15() {
  closeUp(*this, "bg1");
  wireTarget(*this, "rod_hit");
  hideIf(*this, flag("b3"), "rod_hit");
  // Two runs follow each other here, tested from the latest state back. b3 starts the first at
  // frame 2 and a17 rests it at 6; b5 starts the second at frame 7 and a18 rests it at 8. With b3,
  // a17 and b5 set but not a18, the view shows frame 7.
  if (flag("a18")) {
    show(*this, "class_window", 8);
  } else if (flag("b5")) {
    show(*this, "class_window", 7);
  } else if (flag("a17")) {
    show(*this, "class_window", 6);
  } else if (flag("b3")) {
    show(*this, "class_window", 2);
  }
}

void level3::z16() {
  closeUp(*this, "z14");
  waterOff(*this);
  wirePickup(*this, "stobj12");
  wirePickup(*this, "stobj14");
}

void level3::z17() {
  closeUp(*this, "z19");
  wirePickup(*this, "stobj30");
}

void level3::z18() {
  closeUp(*this, "z1");
  if (flag("a49")) {
    show(*this, "puzframe_mc1", 3);
  } else if (flag("c1")) {
    show(*this, "puzframe_mc1", 2);
  }
}

void level3::z19() {
  closeUp(*this, "z1");
  wireTarget(*this, "pipet_hit");
  hideIf(*this, flag("a37"), "pipet_hit");
  engine::restore(*this, "bottle_mc", Rows{{"a37", 2}, {"a38", 3}, {"a39", 4}, {"a40", 5}});
  for (int k = 1; k <= 4; ++k) {
    engine::restore(*this, "bdoor_mc.door" + std::to_string(k),
                    Rows{{"a" + std::to_string(44 + k), 2}});
  }
}

void level3::z20() {
  closeUp(*this, "z25");
  wirePickup(*this, "stobj35");
}

void level3::z21() {
  closeUp(*this, "z1");
  wirePickup(*this, "stobj15");
}

void level3::z22() {
  closeUp(*this, "bg1");
  waterOff(*this);
  engine::restore(*this, "wood_mc", Rows{{"a14", 3}});
}

void level3::z23() {
  closeUp(*this, "z1");
  // Opening the view is enough to set this flag; nothing has to be pressed or used.
  setFlag("c3");
  // Tested from the latest state back, so the flags of earlier stages, which may also be set,
  // don't pull the frame back.
  if (flag("a43")) {
    show(*this, "frame_mc1", 6);
  } else if (flag("b13")) {
    show(*this, "frame_mc1", 3);
  } else if (flag("a42")) {
    show(*this, "frame_mc1", 2);
  }
}

void level3::z24() {
  closeUp(*this, "z23");
}

void level3::z25() {
  closeUp(*this, "z1");
  oneOff("pz_hit2", "z35");
  // Has to follow oneOff, which wires the hotspot whether or not the puzzle behind it is done.
  if (flag("a44")) {
    hide(*this, "pz_hit2");
    show(*this, "draw_mc1", 2);
  }
}

// Rebuilds the leaf puzzle from b17 to b21. A filled slot loses its target and shows its leaf; one
// empty slot is enough to clear all. With b17 to b20 set and b21 unset, four leaves show, lhit5
// stays usable and a50 isn't set here.
void level3::z26() {
  closeUp(*this, "z25");
  bool all = true;
  for (int k = 1; k <= 5; ++k) {
    const std::string n = std::to_string(k);
    wireTarget(*this, "lhit" + n);
    if (!flag("b" + std::to_string(16 + k))) {
      all = false;
      continue;
    }
    hide(*this, "lhit" + n);
    show(*this, "leafpuz.leaf" + n, 2);
  }
  if (all) setFlag("a50");
  // Reads the flag instead of the local result, so a puzzle marked as solved on an earlier
  // occasion shows as solved too.
  if (flag("a50")) show(*this, "leafpuz", 2);
}

void level3::z27() {
  closeUp(*this, "z19");
  wirePickup(*this, "stobj21");
}

// The stages are applied from oldest to newest, each overriding the frame before it, so the order
// of these tests matters. With b14, b15, b24, b25 and b26 set, the fireplace goes through frames 2
// and 3 and ends on 5, with fire_hit3 and fire_hit4 hidden.
void level3::z28() {
  closeUp(*this, "z1");
  wireTarget(*this, "fhit1");
  wireTarget(*this, "fhit2");
  wireTarget(*this, "cotton_hit");
  hideIf(*this, flag("b14"), "fhit1");
  hideIf(*this, flag("b15"), "fhit2");
  hideIf(*this, flag("b24"), "cotton_hit");
  opaqueIf(*this, flag("b14"), "fireplace.h1");
  opaqueIf(*this, flag("b15"), "fireplace.h2");
  opaqueIf(*this, flag("b24"), "fireplace.cotton_mc");
  if (holds({"b14", "b15", "b24"})) show(*this, "fireplace", 2);
  if (flag("b25")) {
    show(*this, "fireplace", 3);
    hide(*this, "fireplace.fire_hit3");
  }
  if (flag("b26")) {
    // The rule for item 34 shows frame 4; a return to the view goes straight to frame 5 instead of
    // repeating that step.
    show(*this, "fireplace", 5);
    hide(*this, "fireplace.fire_hit4");
  }
  if (flag("b27")) hide(*this, "fireplace.fire_hit5");
  // c8 is the last stage, so it is tested before b27, which would otherwise put the fireplace back
  // to frame 6.
  if (flag("c8")) {
    show(*this, "fireplace", 7);
  } else if (flag("b27")) {
    show(*this, "fireplace", 6);
  }
}

void level3::z29() {
  closeUp(*this, "z28");
  wirePickup(*this, "stobj8");
}

void level3::z30() {
  closeUp(*this, "z1");
  wireTarget(*this, "greenbtn_hit");
  // The box advances through separate tests and the last one that holds decides the frame: b22,
  // a52 and a53 without c6 end on frame 5. The !c6 in that test keeps frame 5 from being shown on
  // the way to frame 6.
  if (flag("b22")) {
    hide(*this, "greenbtn_hit");
    show(*this, "box_mmc", 2);
  }
  if (flag("a52")) show(*this, "box_mmc", 4);
  if (holds({"a53", "!c6"})) show(*this, "box_mmc", 5);
  if (flag("c6")) show(*this, "box_mmc", 6);
}

void level3::z31() {
  closeUp(*this, "z30");
}

void level3::z32() {
  closeUp(*this, "z1");
  wireTarget(*this, "hand_hit");
  if (flag("b28")) {
    hide(*this, "hand_hit");
    show(*this, "handd_mc", 2);
  }
}

void level3::z33() {
  closeUp(*this, "z1");
  if (flag("c5")) show(*this, "tv", 2);
}

void level3::z34() {
  closeUp(*this, "bg1");
  waterOff(*this);
  oneOff("door_hit", "z9");
  // The same flag shows frame 3 of boaat_mc2 in bg1 and z14, but this view's clip uses frame 2.
  engine::restore(*this, "boaat_mc2", Rows{{"b8", 2}});
  if (flag("a32")) {
    hide(*this, "door_hit");
    show(*this, "door_mc", 2);
  }
}

void level3::z35() {
  // Nothing is wired or restored here beyond the way back to z25, whose pz_hit2 hotspot opens this
  // view.
  closeUp(*this, "z25");
}

}  // namespace rooms
