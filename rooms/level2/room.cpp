/*
 * Builds the tables that the engine runs the room from and hands them over once, in the
 * constructor; the member functions add the timed parts that tables cannot express. A use rule
 * ends by showing a clip at a frame, and the frame scripts bound in register.cpp carry on from
 * there. Flags link the parts: those set by uses and clips unlock later rules and tell a closing
 * panel which frames to show. The countdown and the exit both go by timeUp, which blocks the
 * hand-off once the time has run out.
 */
#include "rooms/level2/room.h"

#include <initializer_list>

#include "engine/artwork_names.h"
#include "runtime/runtime.h"

namespace rooms {

namespace {

using engine::ItemAfterUse;
using engine::PanelConsume;
using engine::show;
using R = engine::UseRule;

// The use rules: (item, target, condition) -> flag, blocker, clip frame, item, advert.
std::vector<engine::UseRule> useRules() {
  // These are the served flags of the ten screw rules added by the loop below, targets 14 to 23.
  // Every panel rule needs the whole list, so no panel comes off while a screw is still in.
  const engine::Condition allScrews = {"use14", "use15", "use16", "use17", "use18",
                                       "use19", "use20", "use21", "use22", "use23"};
  // The steel box's slot takes the pieces in any order, one frame a piece.
  const std::string slot = "panel3_mc.steelbox.steelhit";
  // at() takes the item first, then the target, and the served flag carries the target's number.
  // Items listed under multiUse in the configuration (5, 11, 14, 15 and 23) have no removesItem
  // here, since they are needed again. Items 19 and 20 each fit targets 29 and 30, so either order
  // works; only the pairs 19 on 30 and 20 on 29 request an advert.
  std::vector<engine::UseRule> r = {
      R::at(1, 1).removesItem().showsNext(slot),
      R::at(2, 1).removesItem().showsNext(slot),
      R::at(3, 1).removesItem().showsNext(slot),
      R::at(4, 1).removesItem().showsNext(slot),
      R::at(5, 5).serves("use5").blocks().shows("rodbox", 2).hidesItem(),
      R::at(5, 24).needs(allScrews).serves("use24").blocks().shows("scrowdoor.k1", 2),
      R::at(5, 25).needs(allScrews).serves("use25").blocks().shows("scrowdoor.k2", 2),
      R::at(5, 26).needs(allScrews).serves("use26").blocks().shows("scrowdoor.k3", 2),
      R::at(5, 27).needs(allScrews).serves("use27").blocks().shows("scrowdoor.k4", 2).advertises(),
      R::at(5, 28).needs(allScrews).serves("use28").blocks().shows("scrowdoor.k5", 2),
      R::at(10, 6).serves("use6").shows("plainstick", 2).removesItem(),
      R::at(12, 7).serves("use7").shows("plainstick", 3).removesItem(),
      R::at(11, 8).serves("use8").blocks().shows("plainstick", 5).hidesItem().advertises(),
      R::at(11, 39).serves("use39").blocks().shows("plainstick", 8).hidesItem(),
      R::at(11, 40).serves("use40").blocks().shows("plainstick", 11).hidesItem(),
      R::at(11, 41).serves("use41").blocks().shows("plainstick", 14).hidesItem(),
      R::at(13, 9).serves("use9").blocks().shows("doors", 2).removesItem(),
      R::at(14, 10).serves("use10").blocks().shows("panel2_mc.lockbox.scrow1", 2),
      R::at(14, 11).serves("use11").blocks().shows("panel2_mc.lockbox.scrow2", 2),
      R::at(14, 12).serves("use12").blocks().shows("panel2_mc.lockbox.scrow3", 2),
      R::at(14, 13).serves("use13").blocks().shows("panel2_mc.lockbox.scrow4", 2),
      R::at(19, 29).serves("use29").shows("mandoor.man1", 2).removesItem(),
      R::at(19, 30).serves("use30").shows("mandoor.man2", 2).removesItem().advertises(),
      R::at(20, 29).serves("use29").shows("mandoor.man1", 2).removesItem().advertises(),
      R::at(20, 30).serves("use30").shows("mandoor.man2", 2).removesItem(),
      R::at(21, 31).serves("use31").shows("mandoor.man3", 2).removesItem(),
      R::at(7, 32).serves("use32").blocks().shows("mandoor.vennock", 2).removesItem().advertises(),
      R::at(25, 33).serves("use33").shows("fish", 2).removesItem().advertises(),
      R::at(24, 34).serves("use34").shows("func2.holes", 2).removesItem(),
      R::at(22, 35).serves("use35").blocks().shows("func2.holes", 3).removesItem().advertises(),
      R::at(6, 36).serves("use36").blocks().shows("func2.holes", 6).removesItem(),
      R::at(23, 37).serves("use37").blocks().shows("fishtape.func2", 4).hidesItem(),
      // A second tape in the slot would send the machine back to its first step and lose
      // the way on to the switch box.
      R::at(23, 42).needs({"!use42"}).serves("use42").blocks().shows("fishtape", 2).hidesItem(),
      R::at(27, 38).serves("use38").shows("exitboats", 2).removesItem().advertises(),
  };
  // Item 15 on the ten screws of the door: target 13 + N, screw N on panel (N + 1) / 2.
  for (int n = 1; n <= 10; ++n) {
    // Integer division puts two screws on each panel: screws 1 and 2 give k1, screws 9 and 10 give
    // k5. Screw 7 becomes "scrowdoor.k4.scr7", with target 20 and flag "use20".
    std::string path = "scrowdoor.k" + std::to_string((n + 1) / 2) + ".scr" + std::to_string(n);
    R rule = R::at(15, 13 + n).serves("use" + std::to_string(13 + n)).blocks().shows(path, 2);
    rule.hidesItem();
    if (n == 7) rule.advertises();
    r.push_back(rule);
  }
  return r;
}

engine::MultiUse multi(int item, std::vector<std::string> served) {
  engine::MultiUse m;
  m.item = item;
  m.served = std::move(served);
  m.counter = "";
  m.uses = 0;
  m.advert = true;
  return m;
}

engine::PanelSpec panelOf(int k, int item, std::vector<int> contents, std::string consumed,
                          std::function<void(engine::Room&)> refresh) {
  engine::PanelSpec p;
  p.item = item;
  p.panel = "panel" + std::to_string(k) + "_mc";
  p.close = "close" + std::to_string(k);
  p.handler = "close" + std::to_string(k) + "func";
  p.open = {593.8, 324.85};
  p.parked = {633, 1265};
  p.moveMs = 500;
  p.closeOn = rt::Ev::Click;
  p.keepSelection = false;
  // This test must come before consumed is moved from below, because a moved-from string no longer
  // has a dependable value. Panel 6, which passes no flag, gets Never.
  p.consume = consumed.empty() ? PanelConsume::Never : PanelConsume::ByFlag;
  p.contents = std::move(contents);
  p.consumedFlag = std::move(consumed);
  p.examinable = {};
  p.refresh = std::move(refresh);
  return p;
}

// What each close handler brings up to date before the item is shown again or used up.
std::vector<engine::PanelSpec> panels() {
  // Each refresh function captures this helper by value, since they are called long after panels()
  // has returned.
  auto on = [](engine::Room& r, const char* f) { return r.flags().get(f); };
  return {
      panelOf(1, 8, {12}, "a12",
              [on](engine::Room& r) {
                // Later flags override earlier ones, so an opened box ends on the open picture
                // even with "ph5" set. The bar and the close-up number their frames differently:
                // open is 2 in the bar and 3 in the panel.
                if (on(r, "ph5")) {
                  show(r, "inventory.obj8", 1);
                  show(r, "panel1_mc.fishbox", 1);
                }
                if (on(r, "openfish")) {
                  show(r, "inventory.obj8", 2);
                  show(r, "panel1_mc.fishbox", 3);
                }
              }),
      panelOf(2, 9, {15}, "a15",
              [on](engine::Room& r) {
                // Screw k belongs to target 9 + k, so screw 3 is read from "use12". Once "ph8" is
                // set the screws are left alone and only the box's own picture in the bar changes.
                for (int k = 1; k <= 4; ++k) {
                  if (!r.flags().get("use" + std::to_string(9 + k)) || on(r, "ph8")) continue;
                  show(r, "inventory.obj9.scrow" + std::to_string(k), 2);
                  show(r, "panel2_mc.lockbox.scrow" + std::to_string(k), 2);
                }
                if (on(r, "ph8")) show(r, "inventory.obj9", 2);
              }),
      panelOf(3, 16, {5, 6, 7}, "a5",
              [on](engine::Room& r) {
                if (on(r, "ph9") && !on(r, "ph10")) {
                  show(r, "inventory.obj16", 2);
                  show(r, "panel3_mc.steelbox", 2);
                }
                if (!on(r, "ph10")) {
                  // The pairs run in ascending frame order and each set flag overwrites the one
                  // before: with "use1" and "use2" set, the slot is shown at 2, then at 3, and
                  // stays there. Reordering the list would leave too low a frame.
                  for (auto [f, frame] :
                       {std::pair{"use1", 2}, {"use2", 3}, {"use3", 4}, {"use4", 5}, {"ph3", 6}}) {
                    if (!on(r, f)) continue;
                    show(r, "inventory.obj16.steelhit", frame);
                    show(r, "panel3_mc.steelbox.steelhit", frame);
                  }
                }
                if (on(r, "ph10")) {
                  show(r, "inventory.obj16", 3);
                  show(r, "panel3_mc.steelbox", 3);
                }
              }),
      panelOf(4, 17, {19}, "a19",
              [on](engine::Room& r) {
                if (on(r, "ph18")) show(r, "inventory.obj17", 2);
              }),
      panelOf(5, 18, {20}, "a20",
              [on](engine::Room& r) {
                if (on(r, "ph19")) show(r, "inventory.obj18", 2);
              }),
      panelOf(6, 26, {}, "",
              [on](engine::Room& r) {
                if (on(r, "ph24")) show(r, "inventory.obj26", 2);
              }),
  };
}

engine::RoomConfig level2Config() {
  engine::RoomConfig c;
  c.level = 2;
  engine::RoomNames& n = c.names;
  n.bar = "inventory";
  n.slot = "pos";
  n.item = "obj";
  n.pickup = "object";
  n.taken = "n";
  n.targets = {"hitobj"};
  n.served = "use";
  n.removed = "d";
  n.backButton = "backbtn";
  n.backArray = "backArray";
  n.nextButton = "next_inv";
  n.prevButton = "prev_inv";
  n.nextCover = "next_hit";
  n.prevCover = "prev_hit";
  n.gameStart = "gameStart";
  n.panelOpen = "panelvar1";
  n.addfun = "addfun";
  n.selectfn = "selectfn";
  n.hitfunction = "hitfunction";
  n.backfun = "backfun";
  c.itemCount = 27;
  c.takenFlags = 27;
  // Matches the highest target in the use rules, 42. A rule for a further target needs this count
  // raised, and the "hitobj" range in kNumbered with it.
  c.servedFlags = 42;
  engine::useEngineBar(c);
  c.startView = "bg1";
  c.startDelayMs = 100;
  c.hideEveryStart = {"stop_mc", "stopp_mc", "ophide"};
  c.hideFirstStart = {"panel_stop", "txt_mc", "countdown_label"};
  c.coversAtStart = false;
  // The position in a list is the hotspot's number, so the first entry only fills place 0: "hit1"
  // leads to "s2" and "hitj6" to "s50". The lists reach 13 and 6, the same limits as in kNumbered.
  c.hubs = {
      {"zoomarr",
       "hit",
       "hitfun",
       {"bg1"},
       {"", "s2", "s4", "s5", "s6", "s7", "s10", "s11", "s20", "s17", "s51", "s15", "s24", "s51"}},
      {"zoomarr1", "hitj", "hitjfun", {"s1"}, {"", "s25", "s33", "s45", "s21", "s43", "s50"}},
  };
  c.hubLabels = {"bg1"};
  c.animationBlocker = "stop_mc";
  c.panelBlocker = "panel_stop";
  c.panels = panels();
  c.closeKeepsSelection = false;
  c.itemGlow = rt::Glow{{255, 255, 255, 255}, 7, 7, 7, 7, 7, false, false};
  c.slotGlow = rt::Glow{{255, 255, 255, 255}, 7, 7, 7, 7, 7, false, false};
  c.clearFixEachTry = false;
  c.sweepAfterUse = false;
  c.missRestoresAlpha = false;
  c.rules = useRules();
  // Each list holds exactly the served flags that the use rules set for that item, so a new use of
  // one of these items must be added in both places.
  c.multiUse = {
      multi(5, {"use5", "use24", "use25", "use26", "use27", "use28"}),
      multi(11, {"use8", "use39", "use40", "use41"}),
      multi(14, {"use10", "use11", "use12", "use13"}),
      multi(15, {"use14", "use15", "use16", "use17", "use18", "use19", "use20", "use21", "use22",
                 "use23"}),
      multi(23, {"use37", "use42"}),
  };
  c.removals = {};
  c.counted = {};
  c.stepMs = 300;
  c.endDelayMs = 500;
  c.endScreen = "escapepage";
  c.incAfterScore = true;
  return c;
}

}  // namespace

level2::level2() : Room(level2Config()) {
  // ph3 .. ph33 record what the player did to views, clips and hotspots; a5 .. a20 that a
  // container was used up when its close-up closed.
  flags().family("ph", 33);
  flags().family("a", 20);
}

void level2::startGame() {
  // The engine's start goes first: "stopp_mc" is among the clips hidden at every start, so a cover
  // raised earlier would be hidden again.
  Room::startGame();
  // A lost level stays lost: a start after the time-up keeps its cover up.
  if (timeUp) {
    if (auto* s = part("stopp_mc")) s->visible = true;
  }
}

// --- Alarm countdown ---

void level2::timec() {
  // fal() leaves this flag set, so a call after the exit has stopped the countdown does not start
  // another.
  if (timevar) return;
  timevar = true;
  // Owned by the room: it ends with the room, however the room is left.
  t = static_cast<int>(interval(1000, [this] { alarmTick(); }));
}

void level2::showCountdown(bool on) {
  if (auto* txt = part("txt_mc")) txt->visible = on;
  if (auto* label = part("countdown_label")) label->visible = on;
}

void level2::alarmTick() {
  showCountdown(true);
  auto* txt = part("txt_mc");
  // Counting down before writing means the first tick, one second in, shows 59, and zero comes on
  // the 60th tick. The count goes on even if there is no text field to write to.
  --alarmCount;
  if (rt::TextField* f = txt ? txt->asText() : nullptr) f->setText(std::to_string(alarmCount));
  if (alarmCount > 0) return;
  // Set before the check for the end panel, so the level counts as lost even when there is no
  // panel to slide in.
  timeUp = true;
  if (auto* s = part("stopp_mc")) s->visible = true;
  if (t != 0) stopTimer(static_cast<rt::TimerId>(static_cast<int>(t)));
  t = 0;
  auto* panel = part("endpanel");
  if (!panel || !runtime()) return;
  runtime()->tweens().to(*panel, {{rt::Prop::X, 558}, {rt::Prop::Y, 309}}, 500);
  if (auto* ok = panel->child("ok_btn")) {
    ok->hand = true;
    ok->on(rt::Ev::Down, "okfun", [this](rt::PointerEvent&) {
      if (auto* s = shell()) {
        s->stopClock(2);
        s->gotoScreen("levelpage");
      }
    });
  }
}

void level2::fal() {
  // With t at 0 no interval is running and there is nothing to stop; the number and label are
  // hidden either way.
  if (t != 0) stopTimer(static_cast<rt::TimerId>(static_cast<int>(t)));
  t = 0;
  showCountdown(false);
}

void level2::raiseAlarmLater() {
  delay(config().stepMs, [this] {
    // The flag goes first, so it is already set when the entry function of "s49" runs.
    setFlag("ph28");
    goView("s49");
  });
}

// --- Exit ---

void level2::exitStep() {
  // handoff is set before the delay starts, so a second call within the 300 ms returns here. The
  // countdown can still reach zero in that time, which is why endfun1 tests timeUp again.
  if (handoff || timeUp) return;
  handoff = true;
  delay(config().stepMs, [this] { endfun1(); });
}

void level2::endfun1() {
  // tweeningFunc2, the options button hidden, scoreFunc2 and incFunc, once.
  if (!timeUp) finishLevel();
}

void level2::tikfun2() {
  if (!openswitch || opentik) return;
  if (rt::Clip* tik = part("tik") ? part("tik")->asClip() : nullptr) tik->gotoAndPlay(2);
}

// --- Artwork checks ---

namespace {

// Numbered names the code reads back: a number outside its range would index nothing.
constexpr engine::NumberedName kNumbered[] = {{"object", 1, 27}, {"obj", 1, 27}, {"hitobj", 1, 42},
                                              {"pos", 1, 30},    {"hitj", 1, 6}, {"hit", 1, 13}};

}  // namespace

std::vector<std::string> level2::artworkProblems() const {
  return library() ? namesProblems(*library()) : std::vector<std::string>{};
}

// Collects every problem instead of stopping at the first, except when the room's own symbol is
// missing, since the later checks need it. Being static, it can check a library without a room.
std::vector<std::string> level2::namesProblems(const rt::Library& lib) {
  std::vector<std::string> out;
  const rt::Symbol* room = lib.symbolOfClass("level2");
  if (!room) return {"the room's artwork \"level2\" is missing"};
  engine::numberedNameProblems(lib, *room, kNumbered, out);
  for (const char* lock : {"L2FishLock", "L2CabinetLock", "L2SwitchLock", "L2CoverLock"}) {
    engine::pieceProblems(lib.find(lock), lock, "z", 4, out);
  }
  engine::pieceProblems(lib.find("L2LampPuzzle"), "L2LampPuzzle", "c", 10, out);
  engine::pieceProblems(lib.find("L2LampPuzzle"), "L2LampPuzzle", "r", 5, out);
  engine::pieceProblems(lib.find("L2LampPuzzle"), "L2LampPuzzle", "a", 5, out);
  for (const char* v : {"bg1", "s1"}) {
    if (!room->frameOf(v)) out.push_back(std::string("the hub view \"") + v + "\" is missing");
  }
  return out;
}

}  // namespace rooms
