#include "fixture_rooms.h"

#include "engine/dial_lock.h"
#include "engine/display_copy.h"
#include "engine/exit_sequence.h"
#include "engine/input_blocker.h"
#include "engine/item_panel.h"
#include "engine/pickup_spot.h"
#include "engine/reveal_clip.h"
#include "engine/state_restore.h"
#include "engine/step_chain.h"
#include "engine/use_target.h"
#include "engine/zoom_hotspot.h"

namespace fixture {

using engine::ItemAfterUse;
using engine::PanelConsume;

namespace {

std::shared_ptr<rt::Clip> plainBox(const std::string& name, rt::Rect r) {
  struct Box : rt::Clip {
    rt::Look l;
    const rt::Look* look() const override { return &l; }
  };
  auto b = std::make_shared<Box>();
  rt::Shape s;
  s.box = r;
  s.filled = true;
  b->l.shapes.push_back(s);
  b->name = name;
  return b;
}

// The values both fixture rooms share (each room still states them all).
void commonValues(engine::RoomConfig& c) {
  c.slots = 30;
  c.pageSize = 5;
  c.nextFlags = 4;
  c.lastNextPage = 3;
  c.parkedSlot = {0.45, -428.6};
  c.disabledAlpha = 0.5;
  c.disabledAlphaOnNext = 0.58;
  c.startView = "bg1";
}

engine::PanelSpec panel(int item, const std::string& name, const std::string& close, rt::Point open,
                        rt::Point parked, double ms, rt::Ev closeOn) {
  engine::PanelSpec p;
  p.item = item;
  p.panel = name;
  p.close = close;
  p.open = open;
  p.parked = parked;
  p.moveMs = ms;
  p.closeOn = closeOn;
  return p;
}

}  // namespace

engine::RoomConfig configA() {
  engine::RoomConfig c;
  commonValues(c);
  c.level = 2;
  c.itemCount = 32;
  c.servedFlags = 10;
  c.pages = 5;
  c.startDelayMs = 100;
  c.hideEveryStart = {"stop_mc", "stopp_mc", "ophide"};
  c.hideFirstStart = {"panel_stop", "txt_mc"};
  c.animationBlocker = "stop_mc";
  c.panelBlocker = "panel_stop";
  c.itemGlow = rt::Glow{{255, 255, 255, 255}, 7, 7, 7, 7, 7, false, false};
  c.slotGlow = c.itemGlow;
  c.stepMs = 300;
  c.endDelayMs = 500;
  c.endScreen = "escapepage";
  c.incAfterScore = true;
  c.names.targets = {"hitobj", "fire", "hook"};
  c.hubs = {
      {"zoomarr", "hit", "hitfun", {"bg1"}, {"", "s2", "s3", "s4", "s5", "s1"}},
      {"zoomarr1", "hitj", "hitjfun", {"s1"}, {"", "s6"}},
  };
  const rt::Point open{593.8, 324.85}, parked{633, 1265};
  engine::PanelSpec chest = panel(6, "panel1_mc", "close1", open, parked, 500, rt::Ev::Click);
  chest.consume = PanelConsume::ByFlag;
  chest.contents = {7, 8};
  chest.consumedFlag = "a6";
  engine::PanelSpec card = panel(9, "panel2_mc", "close2", open, parked, 500, rt::Ev::Click);
  // The card's target is wired at every opening.
  card.opened = [](engine::Room& r) {
    if (auto* p = r.part("panel2_mc")) engine::wireTargets(*p);
  };
  c.panels = {chest, card};
  using R = engine::UseRule;
  c.rules = {
      R::at(1, 1).serves("use1").blocks().shows(2).removesItem(),
      R::at(2, 2).needs({"use1"}).serves("use2").blocks().shows(2).removesItem(),
      R::at(4, 3).serves("use3").shows(2).removesItem(),
      R::at(5, 4).serves("use4").blocks().shows(2),
      R::at(5, 5).serves("use5").blocks().shows(2),
      R::at(11, 6).serves("use6").blocks().shows(2).advertises().hidesItem(),
      R::at(11, 7).serves("use7").blocks().shows(2).hidesItem(),
  };
  engine::MultiUse m5, m11;
  m5.item = 5;
  m5.served = {"use4", "use5"};
  m5.advert = true;
  m11.item = 11;
  m11.served = {"use6", "use7"};
  m11.advert = true;
  c.multiUse = {m5, m11};
  return c;
}

engine::RoomConfig configB() {
  engine::RoomConfig c;
  commonValues(c);
  c.level = 5;
  auto& n = c.names;
  n.bar = "storagedevice";
  n.item = "stobj";
  n.pickup = "thing";
  n.taken = "th";
  n.served = "b";
  n.removed = "d";
  n.backButton = "back_btn";
  n.backArray = "backarray";
  n.nextCover = "nhit";
  n.prevCover = "phit";
  n.gameStart = "gamestart";
  n.panelOpen = "pc";
  n.addfun = "addstoragefunction";
  n.selectfn = "selectfun";
  n.hitfunction = "hitobject";
  n.targets = {"hitstobj"};
  c.itemCount = 36;
  c.servedFlags = 10;
  c.pages = 6;
  c.startDelayMs = 0;
  c.hideEveryStart = {};
  c.itemGlow = rt::Glow{{255, 255, 255, 255}, 1, 5, 5, 4, 4, false, false};
  c.slotGlow = rt::Glow{{255, 255, 255, 255}, 1, 7, 7, 5, 5, false, false};
  c.hideFirstStart = {"ophide", "stop_panel"};
  c.coversAtStart = true;
  c.buttonAlphaAtStart = 0.58;
  c.hubLabels = {"bg1"};
  c.hubs = {{"bg1array", "hit", "hitfun", {"bg1", "z1"}, {"", "z2", "z3", "z1"}}};
  c.animationBlocker = "stop_panel";
  c.panelBlocker = "stop_panel";
  engine::PanelSpec pouch =
      panel(2, "panel1", "close1", {526.8, 313.45}, {537.2, 1289.9}, 0, rt::Ev::Down);
  pouch.keepSelection = true;
  pouch.consume = PanelConsume::Sweep;
  engine::PanelSpec box = pouch;  // a panel whose own clip wires its close button
  box.item = 4;
  box.panel = "panel2";
  box.close = "";
  box.consume = PanelConsume::Never;
  c.panels = {pouch, box};
  c.closeKeepsSelection = true;
  c.clearFixEachTry = true;
  c.sweepAfterUse = true;
  using R = engine::UseRule;
  c.rules = {
      R::inView(1, "z2").needs({"!b1"}).serves("b1").blocks().shows("pipe", 2).hidesTarget(),
      R::inView(3, "z3").needs({"bt1", "bt2", "!b2"}).serves("b2"),
      R::inView(5, "z2").needs({"!b3"}).serves("b3").counts("objcout"),
      R::inView(5, "z3").needs({"!b4"}).serves("b4").counts("objcout"),
  };
  engine::MultiUse m5;
  m5.item = 5;
  m5.counter = "objcout";
  m5.uses = 2;
  m5.advert = false;
  c.multiUse = {m5};
  c.removals = {{1, {"b1"}}, {2, {"th4"}}, {3, {"b2"}}};
  engine::CountedItem sticks;
  sticks.handler = "addfun1";
  sticks.piecePrefix = "stick";
  sticks.pieceFlag = "bt";
  sticks.item = 3;
  sticks.count = "gcout1";
  sticks.total = "gtcout1";
  sticks.text = "txt1";
  c.counted = {sticks};
  c.stepMs = 200;
  c.endDelayMs = 500;
  c.endScreen = "scorepage";
  c.incAfterScore = false;
  return c;
}

namespace {

// --- Clips of the fixture rooms ---

class FxSpot : public engine::PickupSpot {};

class FxBox : public engine::UseTarget {
 protected:
  void onRest() override { engine::offerPickups(*this); }
};

class FxCrate : public engine::UseTarget {
 protected:
  int item() const override { return 11; }
};

class FxDoor : public engine::UseTarget {
 protected:
  void onRest() override { engine::wireZoom(child("doorhit"), {"s6", "ph3"}); }
};

class FxMember : public engine::UseTargetGroup {
 protected:
  int item() const override { return 5; }
  std::vector<std::string> groupServed() const override { return {"use4", "use5"}; }
  std::string groupFlag() const override { return "ph5"; }
  void groupEffect(engine::Room& room) override {
    room.flags().setInt("groupFired", room.flags().getInt("groupFired") + 1);
  }
};

class FxLock : public engine::DialLock {
 public:
  FxLock() : DialLock(lockOptions(), {0, 2, 3, 4}, 5) {}
  static engine::PuzzleOptions lockOptions() {
    engine::PuzzleOptions o;
    o.pieces = 3;
    o.solvedFlag = "openlock";
    o.gate = {"ph2"};
    o.skipArmIfSolved = true;
    return o;
  }

 protected:
  void effect(engine::Room& room) override { room.freefun("openlock", "fr1", 9); }
};

class FxClue : public engine::RevealClip {
 protected:
  std::string clueName() const override { return "clues1"; }
  std::string clueFlag() const override { return "ph2"; }
};

class FxExit : public engine::ExitSequence {
 public:
  void armHand() {
    if (auto* h = child("rohand")) {
      h->hand = true;
      h->on(rt::Ev::Down, "rohand", [this](rt::PointerEvent&) {
        setFlag("ph30");
        gotoAndStop(3);
      });
    }
  }
  void last() {
    if (engine::Room* r = room()) {
      if (auto* b = r->part("backbtn")) b->visible = false;
    }
    handOff();
  }
};

class FxCopy : public engine::DisplayCopy {};
class FxBlocker : public engine::InputBlocker {};

class FxSelfPanel : public engine::ItemPanelClip {
 protected:
  std::string closeName() const override { return "shut"; }
  void onClose(engine::Room& room) override { room.closePanel(1); }
};

class FxPipe : public engine::UseTarget {
 protected:
  engine::Owner owner() const override { return engine::Owner::Room; }
  std::vector<std::string> hitNames() const override { return {"pipe_hit"}; }
};

}  // namespace

// --- Fake shell ---

FakeShell::FakeShell() {
  name = "shell";
}

void FakeShell::init() {
  // Where the shell places them: the top right corner of the game screen.
  options_ = plainBox("options", {1035, 9, 150, 52});
  ophide_ = plainBox("ophide", {1032, 6, 156, 58});
  addChild(options_);
  addChild(ophide_);
}

int FakeShell::count(const std::string& call) const {
  int n = 0;
  for (const auto& c : calls) n += c == call ? 1 : 0;
  return n;
}

// --- Fixture room A ---

FixtureRoom::FixtureRoom() : Room(configA()) {}
FixtureRoom::FixtureRoom(engine::RoomConfig c) : Room(std::move(c)) {}

void FixtureRoom::bg1() {
  enterHub("bg1");
  engine::restore(*this, "copy", {{"use1", 2}});
}

void FixtureRoom::s1() {
  enterView("bg1");
  enterHub("s1");
}

void FixtureRoom::s2() {
  enterView("bg1");
  engine::wireZoom(child("fwd"), {"s6", "ph1"});
  engine::restore(*this, "box", {{"use1", 4}});
  engine::restore(*this, "door", {{"use2", 2}});
  engine::restore(*this, "crate", {{"use6", 3}});
}

void FixtureRoom::s3() {
  enterView("bg1");
}

void FixtureRoom::s4() {
  enterView("bg1");
  engine::restore(*this, "exitclip", {{"use3", 2}, {"ph30", 3}});
}

void FixtureRoom::s5() {
  enterView("bg1");
  engine::restore(*this, "g1", {{"use4", 2}});
  engine::restore(*this, "g2", {{"use5", 2}});
  engine::restore(*this, "crate2", {{"use7", 3}});
}

void FixtureRoom::s6() {
  enterView("s2");
}

void FixtureRoom::s7() {
  enterView("bg1");
  engine::wireTargets(*this);
}

engine::RoomConfig& ConfiguredRoom::pending() {
  static engine::RoomConfig c;
  return c;
}

// --- Fixture room B ---

FixtureRoomB::FixtureRoomB() : Room(configB()) {}

void FixtureRoomB::bg1() {
  currentbg("bg1");
  enterHub("bg1");
}

void FixtureRoomB::z1() {
  currentbg("z1");
  enterView("bg1");
  enterHub("z1");
}

void FixtureRoomB::z2() {
  currentbg("z2");
  enterView("bg1");
  engine::offerPickups(*this);
  for (const char* s : {"stick1", "stick2"}) {
    if (auto* st = child(s)) {
      st->hand = true;
      st->on(rt::Ev::Down, "addfun1", [this](rt::PointerEvent& e) { addfun1(e); });
    }
  }
  engine::wireTargets(*this);
  engine::restore(*this, "pipe", {{"b1", 3}});
}

void FixtureRoomB::z3() {
  currentbg("z3");
  enterView("z1");
  engine::wireTargets(*this, {"tap_hit"});
}

void registerAll(rt::Runtime& rt, const std::string& roomClass) {
  auto& reg = rt.classes();
  for (const std::string& name : {std::string("fixture2"), roomClass}) {
    reg.define<FixtureRoom>(name)
        .symbol("fixture2")
        .script("bg1", &FixtureRoom::bg1)
        .script("s1", &FixtureRoom::s1)
        .script("s2", &FixtureRoom::s2)
        .script("s3", &FixtureRoom::s3)
        .script("s4", &FixtureRoom::s4)
        .script("s5", &FixtureRoom::s5)
        .script("s6", &FixtureRoom::s6)
        .script("s7", &FixtureRoom::s7);
  }
  reg.define<ConfiguredRoom>("fixtureConfigured")
      .symbol("fixture2")
      .script("bg1", &FixtureRoom::bg1)
      .script("s1", &FixtureRoom::s1)
      .script("s2", &FixtureRoom::s2)
      .script("s3", &FixtureRoom::s3)
      .script("s4", &FixtureRoom::s4)
      .script("s5", &FixtureRoom::s5)
      .script("s6", &FixtureRoom::s6)
      .script("s7", &FixtureRoom::s7);
  reg.define<FixtureRoomB>("fixtureB")
      .script("bg1", &FixtureRoomB::bg1)
      .script("z1", &FixtureRoomB::z1)
      .script("z2", &FixtureRoomB::z2)
      .script("z3", &FixtureRoomB::z3);
  reg.define<FxSpot>("FxSpot");
  auto box = reg.define<FxBox>("FxBox");
  engine::bindChain(box, {{2, 3}, {3, 4}}, 4);
  auto crate = reg.define<FxCrate>("FxCrate");
  engine::bindChain(crate, {{2, 3}}, 3);
  auto door = reg.define<FxDoor>("FxDoor");
  engine::bindChain(door, {}, 2);
  auto member = reg.define<FxMember>("FxMember");
  engine::bindChain(member, {}, 2);
  reg.define<FxLock>("FxLock");
  reg.define<FxBlocker>("FxBlocker");
  reg.define<FxSelfPanel>("FxSelfPanel");
  auto copy = reg.define<FxCopy>("FxCopy");
  engine::bindCopyFrames(copy, {2});
  reg.define<FxClue>("FxClue");
  reg.define<FxExit>("FxExit").script(2, &FxExit::armHand).script(3, &FxExit::last);
  auto pipe = reg.define<FxPipe>("FxPipe");
  engine::bindChain(pipe, {{2, 3}}, 3);
  rt.library().loadFile(ENGINE_FIXTURES "/engine_fixture.json");
  rt.library().validate(reg);
}

}  // namespace fixture
