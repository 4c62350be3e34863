// The entry of every view of level 2: the parent pushed for the back button, the countdown
// text placed, the view's own hotspots wired and its clips restored from the flags.
#include <utility>

#include "engine/state_restore.h"
#include "rooms/level2/room.h"

namespace rooms {

namespace {

using Rows = std::vector<engine::RestoreStep>;
using engine::show;

void placeText(level2& r, double x, double y) {
  if (auto* t = r.part("txt_mc")) {
    t->x = x;
    t->y = y;
  }
}

// A close-up view: its fixed parent on the back stack, the back button, the countdown text.
void closeUp(level2& r, const std::string& parent, double tx = 1012, double ty = 108) {
  r.enterView(parent);
  placeText(r, tx, ty);
}

// The clip keeps running from that frame instead of resting on it. A missing part, or one that is
// not a clip, is skipped.
void playFrom(level2& r, const std::string& path, int frame) {
  if (auto* o = r.part(path)) {
    if (rt::Clip* c = o->asClip()) c->gotoAndPlay(frame);
  }
}

void hide(level2& r, const std::string& path) {
  if (auto* o = r.part(path)) o->visible = false;
}

// The number comes from the part's own name, not from the path: underbox.object16 is named
// object16, gives 16 and is hidden once flag n16 is set. The press lambda keeps a reference to the
// room, so the room must outlive the part.
void wirePickup(level2& r, const std::string& path) {
  rt::DisplayObject* o = r.part(path);
  if (!o) return;
  o->hand = true;
  o->on(rt::Ev::Down, "addfun", [&r](rt::PointerEvent& e) { r.addfun(e); });
  int n = engine::Room::numberAfter(o->name, "object");
  if (r.flags().test("n", n)) o->visible = false;
}

}  // namespace

// The label is copied into the lambda because callers pass literals, whose temporary strings are
// gone by the time of the press. The hotspot is not hidden here; s20, s33 and s45 hide it
// themselves once their flag is set.
void level2::oneOff(const std::string& hotspot, const std::string& handler,
                    const std::string& label) {
  rt::DisplayObject* o = part(hotspot);
  if (!o) return;
  o->hand = true;
  o->on(rt::Ev::Down, handler, [this, label](rt::PointerEvent&) { goView(label); });
}

// Each row pairs a flag with the frame that stands for it, in rising frame order. s20 lists the
// same flags with other frames, use8 being 6 here and 8 there, so a new stage needs a row in both
// lists.
void level2::cuttingStandRows() {
  engine::restore(*this, "plainstick",
                  Rows{{"use6", 2},
                       {"use7", 3},
                       {"ph6", 4},
                       {"use8", 6},
                       {"ph31", 7},
                       {"use39", 9},
                       {"ph32", 10},
                       {"use40", 12},
                       {"ph33", 13},
                       {"use41", 15}});
}

// Two screws share each k part, hence the rounded-up half: n = 5 gives (5 + 1) / 2 = 3, so the
// path is scrowdoor.k3.scr5 and the flag use18. The ten screws take the flags use14 to use23.
void level2::screwRows() {
  for (int n = 1; n <= 10; ++n) {
    const std::string path =
        "scrowdoor.k" + std::to_string((n + 1) / 2) + ".scr" + std::to_string(n);
    engine::restore(*this, path, Rows{{"use" + std::to_string(13 + n), 7}});
  }
}

// The paths lie inside mandoor, so s1 and s33 set mandoor's own frame before calling this. Flags
// n22 to n24 are of the kind wirePickup tests, so frame 4 goes with an object already taken.
void level2::compartmentRows() {
  engine::restore(*this, "mandoor.man1", Rows{{"use29", 3}, {"n22", 4}});
  engine::restore(*this, "mandoor.man2", Rows{{"use30", 3}, {"n23", 4}});
  engine::restore(*this, "mandoor.man3", Rows{{"use31", 3}, {"n24", 4}});
  engine::restore(*this, "mandoor.vennock", Rows{{"use32", 7}});
}

void level2::restoreS1Machines() {
  engine::restore(*this, "rocircle", Rows{{"openclues", 2}});
  engine::restore(*this, "rocircle.meters", Rows{{"use42", 4}});
  // Needs both flags and comes after the use42 row, so frame 5 replaces frame 4 when both apply.
  if (openswitch && opentik) show(*this, "rocircle.meters", 5);
  engine::restore(*this, "rocircle.meters.machines", Rows{{"ph27", 2}});
  engine::restore(*this, "rocircle.meters.machines.func1",
                  Rows{{"use34", 2}, {"use35", 5}, {"use36", 10}});
  // A second pass over machines, after func1 inside it has been restored: ph26 or use37 moves it
  // on from the frame 2 that ph27 gave above.
  engine::restore(*this, "rocircle.meters.machines", Rows{{"ph26", 3}, {"use37", 8}});
}

void level2::bg1() {
  enterHub("bg1");
  placeText(*this, 1012, 108);
  engine::restore(*this, "ways", Rows{{"ph28", 3}});
  engine::restore(*this, "rodbox", Rows{{"use5", 3}});
  engine::restore(*this, "woods", Rows{{"ph4", 2}});
  cuttingStandRows();
  engine::restore(*this, "doors", Rows{{"use9", 5}});
  engine::restore(*this, "exitboats", Rows{{"use38", 2}, {"ph30", 3}});
}

void level2::s1() {
  closeUp(*this, "s20");
  enterHub("s1");
  screwRows();
  for (int k = 1; k <= 5; ++k) {
    engine::restore(*this, "scrowdoor.k" + std::to_string(k),
                    Rows{{"use" + std::to_string(23 + k), 7}});
  }
  engine::restore(*this, "scrowdoor", Rows{{"opencircle", 4}});
  engine::restore(*this, "mandoor", Rows{{"openman", 2}});
  compartmentRows();
  engine::restore(*this, "fish", Rows{{"use33", 2}});
  restoreS1Machines();
  engine::restore(*this, "rader", Rows{{"ph29", 2}, {"green", 3}});
}

void level2::s2() {
  closeUp(*this, "bg1");
  // The same flag means frame 5 here but frame 3 in bg1 and s10, so frame numbers cannot be copied
  // from view to view.
  engine::restore(*this, "rodbox", Rows{{"use5", 5}});
  wirePickup(*this, "underbox.object16");
}

void level2::s4() {
  closeUp(*this, "bg1");
}
void level2::s5() {
  closeUp(*this, "bg1");
}
void level2::s6() {
  closeUp(*this, "bg1");
}
void level2::s7() {
  closeUp(*this, "bg1");
}

void level2::s10() {
  closeUp(*this, "bg1");
  engine::restore(*this, "rodbox", Rows{{"use5", 3}});
}

void level2::s11() {
  closeUp(*this, "bg1");
  engine::restore(*this, "woods", Rows{{"ph4", 2}});
}

void level2::s12() {
  closeUp(*this, "s11");
}
void level2::s14() {
  closeUp(*this, "s51");
}
void level2::s15() {
  closeUp(*this, "bg1");
}

void level2::s17() {
  closeUp(*this, "bg1");
  cuttingStandRows();
}

void level2::s19() {
  closeUp(*this, "s20");
  engine::restore(*this, "doors", Rows{{"use9", 4}});
}

void level2::s20() {
  closeUp(*this, "bg1");
  oneOff("hita2", "hita2fun", "s19");
  if (flag("use9")) {
    hide(*this, "hita2");
    show(*this, "doors", 3);
  }
  engine::restore(*this, "plainstick",
                  Rows{{"use6", 2},
                       {"use7", 3},
                       {"ph6", 4},
                       {"use8", 8},
                       {"ph31", 9},
                       {"use39", 13},
                       {"ph32", 14},
                       {"use40", 19},
                       {"ph33", 20},
                       {"use41", 25}});
  engine::restore(*this, "woods", Rows{{"ph4", 2}});
}

void level2::s21() {
  closeUp(*this, "s1");
}
void level2::s24() {
  closeUp(*this, "bg1");
}

void level2::s25() {
  closeUp(*this, "s1");
  screwRows();
  // The flags use24 to use28 give frame 2 here, against 7 in s1. With ph15 set the rows are
  // skipped, since the last line leaves for s26 anyway.
  if (!flag("ph15")) {
    for (int k = 1; k <= 5; ++k) {
      engine::restore(*this, "scrowdoor.k" + std::to_string(k),
                      Rows{{"use" + std::to_string(23 + k), 2}});
    }
  }
  // Sends the room straight on once this stage is done. s26 names s1 as its parent, not s25, so
  // the back button does not land here and get sent forward again.
  if (flag("ph15") || opencircle) goView("s26");
}

void level2::s26() {
  closeUp(*this, "s1");
  engine::restore(*this, "puzcircle", Rows{{"opencircle", 3}});
}

void level2::s27() {
  closeUp(*this, "s26");
}
void level2::s28() {
  closeUp(*this, "s26");
}
void level2::s29() {
  closeUp(*this, "s26");
}
void level2::s30() {
  closeUp(*this, "s26");
}

void level2::s31() {
  closeUp(*this, "s26");
  wirePickup(*this, "object17");
  wirePickup(*this, "object18");
}

void level2::s32() {
  closeUp(*this, "s33");
}

void level2::s33() {
  closeUp(*this, "s1");
  oneOff("hita3", "hita3fun", "s32");
  if (openman) {
    hide(*this, "hita3");
    show(*this, "mandoor", 2);
  }
  compartmentRows();
  // Starts at 3 because this view restores only k2 to k5: n = 3 gives k2.scr3 with use16, and n =
  // 10 gives k5.scr10 with use23. The numbering must stay in step with screwRows.
  for (int n = 3; n <= 10; ++n) {
    const std::string path =
        "scrowdoor.k" + std::to_string((n + 1) / 2) + ".scr" + std::to_string(n);
    engine::restore(*this, path, Rows{{"use" + std::to_string(13 + n), 7}});
  }
  for (int k = 2; k <= 5; ++k) {
    engine::restore(*this, "scrowdoor.k" + std::to_string(k),
                    Rows{{"use" + std::to_string(23 + k), 7}});
  }
  engine::restore(*this, "scrowdoor", Rows{{"opencircle", 4}});
}

void level2::s34() {
  closeUp(*this, "s33");
  compartmentRows();
  // These parts sit directly below the room, without scrowdoor, but the flags follow the same
  // sums: screw 6 reads use 13 + 6 = 19, and k3 reads use 23 + 3 = 26.
  engine::restore(*this, "k2.scr4", Rows{{"use17", 7}});
  engine::restore(*this, "k3.scr6", Rows{{"use19", 7}});
  engine::restore(*this, "k4.scr8", Rows{{"use21", 7}});
  engine::restore(*this, "k2", Rows{{"use25", 7}});
  engine::restore(*this, "k3", Rows{{"use26", 7}});
  engine::restore(*this, "k4", Rows{{"use27", 7}});
}

void level2::s35() {
  closeUp(*this, "s34");
}
void level2::s37() {
  closeUp(*this, "s34");
}
void level2::s39() {
  closeUp(*this, "s34");
}

void level2::s41() {
  closeUp(*this, "s34");
  wirePickup(*this, "object25");
}

void level2::s43() {
  closeUp(*this, "s1");
  engine::restore(*this, "fish", Rows{{"use33", 2}});
}

void level2::s45() {
  closeUp(*this, "s1");
  oneOff("hitro", "hitrofun", "s55");
  if (openclues) {
    hide(*this, "hitro");
    show(*this, "rocircle", 2);
  }
  engine::restore(*this, "rocircle.fishtape", Rows{{"use42", 4}});
  if (openswitch && opentik) show(*this, "rocircle.fishtape", 5);
  engine::restore(*this, "rocircle.fishtape.func2", Rows{{"ph27", 2}, {"ph26", 3}, {"use37", 8}});
  if (flag("ph28")) {
    show(*this, "rocircle.gsignal", 2);
    show(*this, "rocircle.board", 2);
  }
}

void level2::s46() {
  closeUp(*this, "s45", 270, 184);
  // The tape slot, armed on every entry; its rule takes the tape only once.
  if (auto* slot = part("hitobj42")) {
    slot->hand = true;
    slot->on(rt::Ev::Down, "hitfunction", [this](rt::PointerEvent& e) { hitfunction(e); });
  }
  engine::restore(*this, "fishtape", Rows{{"use42", 4}});
  if (openswitch && opentik) show(*this, "fishtape", 5);
  engine::restore(*this, "fishtape.func2", Rows{{"ph27", 2}, {"rtt", 3}, {"use37", 9}});
  // With ph28 set this view is only passed through: its parts are set, then the room goes on to
  // s49. The parent of s49 is s1, so going back does not return here and bounce forward again.
  if (flag("ph28")) {
    show(*this, "gsignal", 2);
    show(*this, "boardx", 2);
    show(*this, "boardx.mount.rader.lights", 2);
    playFrom(*this, "alarem", 2);
    goView("s49");
  }
}

void level2::s47() {
  closeUp(*this, "s46");
  if (auto* tik = part("tik")) {
    tik->hand = true;
    tik->on(rt::Ev::Down, "tikfun2", [this](rt::PointerEvent&) { tikfun2(); });
  }
  engine::restore(*this, "tik", Rows{{"opentik", 10}});
}

void level2::s48() {
  closeUp(*this, "s1");
  engine::restore(*this, "func2", Rows{{"ph27", 2}});
}

void level2::s49() {
  closeUp(*this, "s1", 270, 184);
  oneOff("hitas", "hitasfun", "s54");
  // Each entry with ph28 set restarts alarem at frame 2 and calls timec again, so timec has to
  // cope with repeat visits.
  if (flag("ph28")) {
    playFrom(*this, "alarem", 2);
    show(*this, "mount.rader.lights", 2);
    timec();
  }
}

void level2::s50() {
  closeUp(*this, "s1");
  engine::restore(*this, "rader.lights", Rows{{"ph28", 2}});
  engine::restore(*this, "rader", Rows{{"ph29", 2}, {"green", 3}});
}

void level2::s51() {
  closeUp(*this, "bg1");
  // Both parts take the same rows as in bg1; a new stage has to be added in both views, and for
  // the boats in s54 too.
  engine::restore(*this, "ways", Rows{{"ph28", 3}});
  engine::restore(*this, "exitboats", Rows{{"use38", 2}, {"ph30", 3}});
  oneOff("hitk", "hitkfun1", "s14");
}

void level2::s54() {
  closeUp(*this, "s49");
  engine::restore(*this, "mount.exitboats", Rows{{"use38", 2}, {"ph30", 3}});
  engine::restore(*this, "mount.rader.lights", Rows{{"ph28", 2}});
}

void level2::s55() {
  closeUp(*this, "s45");
}

}  // namespace rooms
