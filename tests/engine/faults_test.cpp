// Faults found when the engine was read against the five rooms, each on a fixture room:
// stale closes, shared blockers, delay owners, rules on the room's timeline, consumed
// selections, misspelt table names, the start under an open panel, a second ending,
// controls under the shell's controls, flags declared twice and rules that block for good.
#include "engine/dial_lock.h"
#include "engine_harness.h"
#include "tests/engine/fixture_room/clips/group_member.h"

namespace fixture {
namespace {

using R = engine::UseRule;

TEST(Faults, AStaleCloseActsOnlyForThePanelThatIsOpen) {
  Harness h;
  h.started();
  h.room->pickUp(6, nullptr);
  h.room->pickUp(9, nullptr);
  h.tap("inventory.obj6");
  h.wait(510);
  h.tap("panel1_mc.close1");  // panel 1 slides out ...
  h.tap("inventory.obj9");    // ... while panel 2 opens
  ASSERT_EQ(h.room->openPanel(), 2);
  EXPECT_EQ(h.tap("panel1_mc.close1"), h.obj("panel1_mc.close1")) << "still under the finger";
  EXPECT_EQ(h.room->openPanel(), 2) << "the sliding panel's close leaves panel 2 open";
  EXPECT_TRUE(h.flag("panelvar1"));
  EXPECT_TRUE(h.obj("panel_stop")->visible);
  EXPECT_TRUE(h.shell->ophide()->visible);
  h.tap("inventory.obj6");
  EXPECT_EQ(h.room->openPanel(), 2) << "never two panels open";
  h.wait(600);
  EXPECT_EQ(h.obj("panel2_mc")->y, 324.85);
}

// Room B's one blocker clip serves both roles.
TEST(Faults, OneBlockerClipStaysShownWhileAnyReasonHolds) {
  Harness h{"fixtureB"};
  for (int n : {1, 2}) h.room->pickUp(n, nullptr);
  h.tap("hit1");
  h.tap("storagedevice.stobj1");
  h.tap("pipe.pipe_hit");  // a 200 ms chain behind the blocker
  ASSERT_TRUE(h.obj("stop_panel")->visible);
  h.tap("storagedevice.stobj2");  // a panel opened and closed during the chain
  h.tap("panel1.close1");
  EXPECT_TRUE(h.obj("stop_panel")->visible) << "closing the panel keeps the chain's reason";
  h.tap("storagedevice.stobj2");
  h.wait(200);  // the chain rests while the panel is open
  EXPECT_EQ(h.obj("pipe")->asClip()->currentFrame(), 3);
  EXPECT_TRUE(h.obj("stop_panel")->visible) << "the rest keeps the panel's reason";
  h.tap("panel1.close1");
  EXPECT_FALSE(h.obj("stop_panel")->visible);
}

// An ending shows the blocker for good: no rest, close, lift or start takes it away.
TEST(Faults, AHeldBlockerOutlastsRestsClosesAndStarts) {
  Harness h{"fixtureB"};
  for (int n : {1, 2}) h.room->pickUp(n, nullptr);
  h.tap("hit1");
  h.tap("storagedevice.stobj1");
  h.tap("pipe.pipe_hit");
  h.room->holdBlocker("stop_panel");
  h.wait(200);  // the chain rests
  EXPECT_TRUE(h.obj("stop_panel")->visible);
  h.tap("storagedevice.stobj2");
  h.tap("panel1.close1");
  h.room->showBlocker(false);
  h.room->startGame();
  EXPECT_TRUE(h.obj("stop_panel")->visible);
  EXPECT_EQ(h.tap("pipe.pipe_hit"), h.obj("stop_panel")) << "the view stays covered";
}

class RoomOwnedLock : public engine::DialLock {
 public:
  RoomOwnedLock() : DialLock(options(), {0, 2, 3, 4}, 5) {}
  static engine::PuzzleOptions options() {
    engine::PuzzleOptions o;
    o.pieces = 3;
    o.solvedFlag = "openlock";
    o.successOwner = engine::Owner::Room;
    return o;
  }

 protected:
  void effect(engine::Room& room) override { room.freefun("openlock", "fr1", 9); }
};

class RoomOwnedMember : public FxMember {
 protected:
  engine::Owner groupOwner() const override { return engine::Owner::Room; }
};

TEST(Faults, APuzzleSuccessAndAGroupEffectOwnedByTheRoomOutliveTheirView) {
  Harness h{"fixture2", [](rt::ClassRegistry& reg) {
              reg.define<RoomOwnedLock>("FxLock");
              auto member = reg.define<RoomOwnedMember>("FxMember");
              engine::bindChain(member, {}, 2);
            }};
  h.started();
  h.room->pickUp(9, nullptr);
  h.tap("hit2");
  h.wait(300);
  for (int k = 1; k <= 3; ++k) {
    for (int i = 0; i < k; ++i) h.tap("lock.z" + std::to_string(k));
  }
  h.go("bg1");  // left within the success delay
  h.wait(500);
  EXPECT_TRUE(h.flag("openlock"));
  EXPECT_TRUE(h.room->consumed(9));
  EXPECT_EQ(h.shell->count("interAdFun"), 1);

  h.room->pickUp(5, nullptr);
  h.tap("hit4");
  h.tap("inventory.obj5");
  h.tap("g1.hitobj4");
  h.tap("inventory.obj5");
  h.tap("g2.hitobj5");
  h.go("bg1");  // left within the group's delay
  h.wait(300);
  EXPECT_TRUE(h.flag("ph5"));
  EXPECT_EQ(h.room->flags().getInt("groupFired"), 1);
}

// A lock whose success, owned by the room, opens the door of "s2" and leads there.
class LockToTheDoor : public RoomOwnedLock {
 protected:
  void effect(engine::Room& room) override {
    room.flags().set("use2", true);
    room.goView("s2");
  }
};

TEST(Faults, ASuccessLandingOnTheViewShownEntersItAgain) {
  Harness h{"fixture2", [](rt::ClassRegistry& reg) { reg.define<LockToTheDoor>("FxLock"); }};
  h.started();
  h.tap("hit2");
  h.wait(300);
  for (int k = 1; k <= 3; ++k) {
    for (int i = 0; i < k; ++i) h.tap("lock.z" + std::to_string(k));
  }
  h.tap("backbtn");
  h.tap("hit1");  // on the door's view within the success delay
  ASSERT_EQ(h.obj("door")->asClip()->currentFrame(), 1);
  h.wait(500);
  EXPECT_EQ(h.label(), "s2");
  EXPECT_EQ(h.obj("door")->asClip()->currentFrame(), 2) << "the view's entry ran again";
  EXPECT_EQ(h.room->backStack(), (std::vector<std::string>{"bg1", "bg1"}));
  h.tap("backbtn");
  EXPECT_EQ(h.label(), "bg1");
}

// An entry that moves the room to its own view enters it once more, not without end.
TEST(Faults, AnEntryMovingTheRoomToItsOwnViewEntersItOnceMore) {
  Harness h{"selfmove", [](rt::ClassRegistry& reg) {
              auto room = reg.define<FixtureRoom>("selfmove");
              bindViews(room);
              room.script("s3", std::function<void(FixtureRoom&)>([](FixtureRoom& r) {
                            r.s3();
                            r.goView("s3");
                          }));
            }};
  h.started();
  h.go("s3");
  EXPECT_EQ(h.label(), "s3");
  EXPECT_EQ(h.room->backStack(), (std::vector<std::string>{"bg1", "bg1"}));
  h.go("s3");  // a later move to the view shown enters it once more, and stops there
  EXPECT_EQ(h.room->backStack().size(), 3u);
}

TEST(Faults, ARuleWithoutAClipOnATargetOnTheRoomsTimelineMovesTheTarget) {
  engine::RoomConfig c = configA();
  c.rules = {R::at(12, 8).serves("use8").shows(2)};
  Harness h{c};
  h.started();
  h.room->pickUp(12, nullptr);
  h.go("s7");
  h.tap("inventory.obj12");
  h.tap("hitobj8");
  EXPECT_EQ(h.label(), "s7") << "the room stays on its view";
  EXPECT_EQ(h.obj("hitobj8")->asClip()->currentFrame(), 2);
  EXPECT_TRUE(h.flag("use8"));
}

TEST(Faults, ConsumingTheSelectedItemEndsTheSelection) {
  Harness h{"fixtureB"};
  for (int n : {1, 2}) h.room->pickUp(n, nullptr);
  h.tap("storagedevice.stobj2");  // the pouch opens and keeps its item selected
  h.tap("panel1.pouch.thing4");
  ASSERT_EQ(h.room->selectedItem(), 2);
  h.tap("panel1.close1");  // the sweep consumes the emptied pouch
  EXPECT_TRUE(h.room->consumed(2));
  EXPECT_EQ(h.room->selectedItem(), 0);
  EXPECT_EQ(h.room->dummy(), nullptr);
  EXPECT_TRUE(barInvariants(*h.room));
}

TEST(Faults, MisspeltNamesInTablesStopTheLoadNamingTheRow) {
  engine::RoomConfig c = configA();
  c.rules.push_back(R::at(3, 1).needs({"!usee1"}).serves("use_1").shows("boxx", 2));
  c.rules.push_back(
      R::at(3, 2).needs({"ph1 = 2", "rope.frame == 1"}).counts("ph1").shows("obj5", 2));
  c.multiUse[0].served = {"use4", "uses5"};
  c.removals = {{7, {"n77"}}};
  c.panels[0].consumedFlag = "a66";
  Harness h{c};
  EXPECT_EQ(h.room->loadProblems(),
            (std::vector<std::string>{
                "rules[7] (item 3, target 1): condition \"!usee1\" is not a flag of the room",
                "rules[7] (item 3, target 1): served flag \"use_1\" is not a flag of the room",
                "rules[7] (item 3, target 1): clip \"boxx\" is not placed in the room",
                "rules[8] (item 3, target 2): condition \"ph1 = 2\" is not a condition term",
                "rules[8] (item 3, target 2): condition \"rope.frame == 1\" names a clip the "
                "room does not place",
                "rules[8] (item 3, target 2): counter \"ph1\" is not a counter of the room",
                "multiUse[0] (item 5): served flag \"uses5\" is not a flag of the room",
                "removals[0] (item 7): condition \"n77\" is not a flag of the room",
                "panels[0] (item 6): consumed flag \"a66\" is not a flag of the room",
            }));
}

TEST(Faults, AFlagOrFamilyDeclaredAgainKeepsTheFirstAndIsALoadError) {
  Harness h;
  engine::FlagTable& f = h.room->flags();
  ASSERT_TRUE(f.has("ph1"));
  bool second = false;
  f.add("ph1", &second);
  f.set("ph1", true);
  EXPECT_FALSE(second) << "the name still reaches the first flag";
  EXPECT_EQ(h.room->readField("ph1"), rt::FieldValue(true));
  // The item family again, shorter: the names above its new count still point into the
  // family's members, which must stay.
  const int items = h.room->config().itemCount;
  f.family("n", 2);
  f.set("n" + std::to_string(items), true);
  EXPECT_TRUE(f.test("n", items));
  EXPECT_EQ(h.room->loadProblems(),
            (std::vector<std::string>{"flag \"ph1\" is declared twice",
                                      "flag family \"n\" is declared again (n1 .. n2)"}));
}

TEST(Faults, ARuleThatBlocksButMovesNoClipIsALoadError) {
  // Its blocker's holder would be the tapped target, which never reaches a resting frame:
  // the view would stay blocked.
  engine::RoomConfig c = configA();
  c.rules.push_back(R::at(3, 1).serves("use1").blocks());
  c.rules.push_back(R::inView(4, "s7").blocks().hidesTarget());
  c.rules.push_back(R::at(3, 2).serves("use2").blocks().shows(2));  // moves its clip: fine
  Harness h{c};
  EXPECT_EQ(h.room->loadProblems(),
            (std::vector<std::string>{
                "rules[7] (item 3, target 1): raises a blocker but moves no clip, so nothing "
                "ever lowers it",
                "rules[8] (item 4, view \"s7\"): raises a blocker but moves no clip, so nothing "
                "ever lowers it",
            }));
}

TEST(Faults, AFieldARoomForgetsIsALoadError) {
  engine::RoomConfig c = configA();
  c.stepMs = engine::Required<double>();
  c.panels[1].open = engine::Required<rt::Point>();
  Harness h{c};
  EXPECT_EQ(h.room->loadProblems(),
            (std::vector<std::string>{"RoomConfig.stepMs is not set",
                                      "RoomConfig.panels[1].open is not set"}));
  Harness whole;
  EXPECT_TRUE(whole.room->loadProblems().empty());
}

TEST(Faults, ARoomStartNeverUncoversTheOptionsButtonUnderAnOpenPanel) {
  Harness h;
  h.started();
  h.room->pickUp(6, nullptr);
  h.tap("hit1");
  h.go("bg1");  // the start runs again 100 ms after this entry
  h.tap("inventory.obj6");
  ASSERT_TRUE(h.shell->ophide()->visible);
  h.wait(150);
  EXPECT_TRUE(h.shell->ophide()->visible);
  EXPECT_TRUE(h.obj("panel_stop")->visible);
  h.tap("panel1_mc.close1");
  EXPECT_FALSE(h.shell->ophide()->visible);
}

TEST(Faults, TheRoomEndsOnce) {
  Harness h;
  h.started();
  h.room->pickUp(4, nullptr);
  h.tap("hit3");
  h.tap("inventory.obj4");
  h.tap("exitclip.hitobj3");
  h.tap("exitclip.rohand");
  h.wait(300);
  ASSERT_EQ(h.shell->count("scoreFunc2"), 1);
  h.go("bg1");
  h.go("s4");  // the exit view entered again restores the last frame
  h.wait(300);
  h.room->finishLevel();  // a second exit clip
  h.wait(1000);
  EXPECT_EQ(h.shell->count("scoreFunc2"), 1);
  EXPECT_EQ(h.shell->count("incFunc"), 1);
  EXPECT_EQ(h.shell->count("goto:escapepage"), 1);
  EXPECT_TRUE(h.room->finished());
}

TEST(Faults, TheLoadCheckReportsAControlUnderAShellControl) {
  Harness h;
  const engine::KeepClear options{"options", h.shell->options()->boundsOnStage()};
  EXPECT_TRUE(h.room->loadProblems({options}).empty()) << "the fixture keeps clear";
  // A shell control over the back button's corner.
  const engine::KeepClear corner{"options", {0, 500, 120, 80}};
  EXPECT_EQ(h.room->loadProblems({corner}),
            (std::vector<std::string>{"control \"backbtn\" lies under the shell's \"options\""}));
  Harness b{"fixtureB"};
  EXPECT_EQ(b.room->loadProblems({{"options", {0, 500, 60, 40}}}),
            (std::vector<std::string>{"control \"back_btn\" lies under the shell's \"options\""}));
  // The advert banner at the bottom centre lies over the previous page button.
  EXPECT_EQ(
      h.room->loadProblems({{"advert banner", {440, 650, 320, 50}}}),
      (std::vector<std::string>{"control \"prev_inv\" lies under the shell's \"advert banner\""}));
}

// A room of the engine's configuration on artwork of the test's own.
class CoveredRoom : public engine::Room {
 public:
  CoveredRoom() : Room(config()) {}
  static engine::RoomConfig config() {
    engine::RoomConfig c = configA();
    c.rules = {};
    c.panels = {};
    return c;
  }
  std::vector<std::string> ownControls() const override { return {"lever"}; }
};

// The load problems of the room built from class CoveredRoom that name a covered control.
std::vector<std::string> coveredControls(rt::Runtime& rt) {
  std::shared_ptr<rt::Clip> clip = rt.createClass("CoveredRoom");
  auto* room = dynamic_cast<engine::Room*>(clip.get());
  if (!room) return {"no room"};
  std::vector<std::string> covered;
  for (const std::string& p : room->loadProblems()) {
    if (p.find("lies partly under") != std::string::npos) covered.push_back(p);
  }
  return covered;
}

// Over a control's whole drawn box, not only at its centre, a tap must reach it: a child
// taking taps over any part of it is a load error naming both and the views. Pictures
// that take no taps, a page button's own cover and what the room's start hides are not.
TEST(Faults, TheLoadCheckReportsAControlPartlyUnderAnotherChild) {
  rt::FakeServices fakes{};
  rt::Runtime rt(rt::makeFakeServices(&fakes));
  rt.classes().define<CoveredRoom>("CoveredRoom");
  rt.library().loadText(R"({"symbols": {"CoveredRoom": {"class": "CoveredRoom",
    "labels": {"bg1": 2, "s2": 3}, "children": [
      {"name": "hit1", "box": [0, 0, 150, 100], "at": [50, 100], "frames": "bg1"},
      {"name": "hit2", "box": [0, 0, 150, 100], "at": [300, 100], "frames": "bg1"},
      {"name": "picture", "at": [300, 100], "frames": "bg1",
       "look": [{"rect": [0, 0, 150, 100], "hit": false}]},
      {"name": "water", "box": [0, 0, 600, 30], "at": [0, 180], "frames": "bg1"},
      {"name": "box", "at": [700, 100], "frames": "bg1", "childFrames": 2, "children": [
        {"name": "hitobj1", "box": [0, 0, 100, 100], "frames": 2},
        {"name": "lid", "box": [0, 0, 100, 10], "at": [0, 90], "frames": 2}]},
      {"name": "backbtn", "box": [0, 0, 80, 50], "at": [20, 20], "frames": ["bg1", "s2"]},
      {"name": "veil", "box": [0, 0, 10, 10], "at": [90, 60], "frames": "s2"},
      {"name": "lever", "box": [0, 0, 100, 100], "at": [300, 300], "frames": "s2"},
      {"name": "handle", "box": [0, 0, 10, 10], "at": [390, 390], "frames": "s2"},
      {"name": "panel_stop", "box": [0, 0, 1200, 600], "frames": "s2"},
      {"name": "next_inv", "box": [0, 0, 80, 80], "at": [1100, 610]},
      {"name": "next_hit", "box": [0, 0, 80, 80], "at": [1100, 610]}]}}})",
                        "covered.json");
  rt.library().validate(rt.classes());
  EXPECT_EQ(coveredControls(rt),
            (std::vector<std::string>{
                R"(control "hit1" lies partly under "water" on view "bg1")",
                R"(control "hit2" lies partly under "water" on view "bg1")",
                R"(control "box.hitobj1" lies partly under "box.lid" on view "bg1")",
                R"(control "backbtn" lies partly under "veil" on view "s2")",
                R"(control "lever" lies partly under "handle" on view "s2")"}));
}

// A line takes taps up to 2 pixels from its middle, however thin it is drawn: a thin line
// just beside a control still covers the taps near its edge.
TEST(Faults, TheLoadCheckCountsTheTapsNearAThinLine) {
  rt::FakeServices fakes{};
  rt::Runtime rt(rt::makeFakeServices(&fakes));
  rt.classes().define<CoveredRoom>("CoveredRoom");
  rt.library().loadText(R"({"symbols": {"CoveredRoom": {"class": "CoveredRoom",
    "labels": {"s2": 2}, "children": [
      {"name": "lever", "box": [0, 0, 12, 12], "at": [100, 100], "frames": "s2"},
      {"name": "cover", "box": [0, 0, 12, 12], "at": [100, 100], "frames": "s2"},
      {"name": "wire", "at": [100, 100], "frames": "s2",
       "look": [{"line": [-20, 1.1, 40, 1.1], "width": 0.2}]}]}}})",
                        "thin.json");
  EXPECT_EQ(coveredControls(rt),
            (std::vector<std::string>{R"(control "lever" lies partly under "wire" on view "s2")"}));
}

}  // namespace
}  // namespace fixture
