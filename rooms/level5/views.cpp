// The entry of every view of level 5: the parent pushed for the back button, the view's
// own hotspots wired and its clips restored from the flags.
#include "rooms/level5/puzzles/so2.h"
#include "rooms/level5/room.h"

namespace rooms {

// Sets up one view of the room at a time, from the flags as they stand on entry. Every entry
// function but bg1 runs closeUp first and then wires what is its own through oneOff, pickup and
// target. These three look their path up with part and return quietly when nothing is found, so a
// misspelt name gives a dead hotspot, not an error. A flag that changes while a view is shown
// alters its hotspots here only when the entry function runs again.
void level5::oneOff(const std::string& hotspot, const std::string& label,
                    const std::string& hiddenBy) {
  rt::DisplayObject* o = part(hotspot);
  if (!o) return;
  o->hand = true;
  o->on(rt::Ev::Click, hotspot, [this, label](rt::PointerEvent&) { goView(label); });
  if (!hiddenBy.empty() && flags().get(hiddenBy)) o->visible = false;
}

void level5::closeUp(const std::string& label, const std::string& parent) {
  currentbg(label);
  enterView(parent);
}

void level5::pickup(const std::string& path) {
  rt::DisplayObject* o = part(path);
  if (!o) return;
  o->hand = true;
  o->on(rt::Ev::Down, config().names.addfun, [this](rt::PointerEvent& e) { addfun(e); });
  // The item number comes from the object's own name, not from the path: thing12 gives 12, so flag
  // th12 decides.
  if (flags().test(config().names.taken, numberAfter(o->name, config().names.pickup)))
    o->visible = false;
}

namespace {

// Plays the light `l` of each lamp from its frame 2.
void playLights(engine::Room& room, const char* lamps) {
  for (int k = 1; k <= 5; ++k) {
    // The number goes straight after the prefix, which may itself be a path: "sha" gives sha1.l to
    // sha5.l, "df.l" gives df.l1.l to df.l5.l.
    auto* o = room.part(lamps + std::to_string(k) + ".l");
    if (rt::Clip* light = o ? o->asClip() : nullptr) light->gotoAndPlay(2);
  }
}

}  // namespace

void level5::zsss1() {
  // Tested at the click as well, since bg1 hides the hotspot only if open3 was already set on
  // entry.
  if (!open3) playLights(*this, "sha");
}

void level5::zsss2() {
  if (!open3) playLights(*this, "df.l");
}

void level5::target(const std::string& path) {
  rt::DisplayObject* o = part(path);
  if (!o) return;
  o->hand = true;
  o->on(rt::Ev::Down, config().names.hitfunction, [this](rt::PointerEvent& e) { hitfunction(e); });
}

void level5::bg1() {
  currentbg("bg1");
  enterHub("bg1");
  oneOff("zss1", "zoom3");
  for (auto [hotspot, handler] : {std::pair{"sh1", &level5::zsss1}, {"sh2", &level5::zsss2}}) {
    if (auto* o = part(hotspot)) {
      o->hand = true;
      o->on(rt::Ev::Click, hotspot, [this, handler](rt::PointerEvent&) { (this->*handler)(); });
      if (open3) o->visible = false;
    }
  }
}

void level5::bg2() {
  closeUp("bg2", "bg1");
  enterHub("bg2");
  // The far view of "zoom8"'s item 12 and of the wheel lock of "zoom7".
  if (flags().get("th12")) {
    // Here thing12 is not wired as a pick-up, so its hiding has to be done by hand.
    if (auto* t = part("thing12")) t->visible = false;
  }
  if (flags().get("use3")) engine::show(*this, "butt", 2);
  if (open2) {
    engine::show(*this, "opener", 2);
    for (const char* w : {"s1", "s2", "s3"}) engine::show(*this, w, so2::kTarget);
  }
}

void level5::zoom3() {
  closeUp("zoom3", "bg1");
}
void level5::zoom4() {
  closeUp("zoom4", "bg2");
}
void level5::zoom5() {
  closeUp("zoom5", "bg1");
  pickup("thing4");
}
void level5::zoom6() {
  closeUp("zoom6", "bg2");
}
void level5::zoom7() {
  closeUp("zoom7", "bg2");
  target("hitstobj3");
  if (flags().get("use3")) {
    // target does not look at the served flag, so the used target is hidden here.
    if (auto* t = part("hitstobj3")) t->visible = false;
    engine::show(*this, "puz.butt", 2);
  }
  if (open2) {
    engine::show(*this, "opener", 2);
    // The wheels sit inside puz here, while bg2 has its own copies at the top level; both must
    // show position 17.
    for (const char* w : {"puz.s1", "puz.s2", "puz.s3"}) engine::show(*this, w, so2::kTarget);
  }
}

void level5::zoom8() {
  closeUp("zoom8", "bg2");
  oneOff("zss4", "zoom12", "use4");
  pickup("thing12");
}

void level5::zoom10() {
  closeUp("zoom10", "zoom8");
  pickup("thing11");
}
void level5::zoom11() {
  closeUp("zoom11", "zoom8");
}
void level5::zoom12() {
  closeUp("zoom12", "zoom8");
}
void level5::zoom13() {
  closeUp("zoom13", "bg2");
}
void level5::zoom14() {
  closeUp("zoom14", "bg2");
}

void level5::zoom15() {
  closeUp("zoom15", "bg2");
  oneOff("zss9", "zoom16", "open11");
  oneOff("zss10", "zoom17", "use7");
  oneOff("zss11", "zoom18");
}

void level5::zoom16() {
  closeUp("zoom16", "zoom15");
}
void level5::zoom17() {
  closeUp("zoom17", "zoom15");
  // No test of use7 is made here: zoom15 hides zss10, its way in, once that flag is set.
  target("hitstobj7");
}
void level5::zoom18() {
  closeUp("zoom18", "zoom15");
}
void level5::zoom19() {
  closeUp("zoom19", "bg2");
}

void level5::zoom20() {
  closeUp("zoom20", "bg1");
  oneOff("zss12", "zoom21", "use9");
}

void level5::zoom21() {
  closeUp("zoom21", "zoom20");
}

void level5::zoom22() {
  closeUp("zoom22", "zoom20");
  if (auto* m = part("man"); m && m->asClip()) m->asClip()->gotoAndPlay(2);
  // Must follow closeUp, which shows the back button.
  if (auto* b = part("back_btn")) b->visible = false;
}

}  // namespace rooms
