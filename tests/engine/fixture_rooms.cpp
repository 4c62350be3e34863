/*
 * Sets up one fixture room, fixtureB, almost entirely from data: configB states its names, panels,
 * rules and timings, and the four view methods wire the controls when a view is entered. The flag
 * and counter names in that configuration are strings that have to match the members declared on
 * FixtureRoomB. FakeShell logs shell calls as text, so tests can count them or check their order.
 * registerAll defines the classes first, then loads the artwork and validates it against them.
 */
#include "fixture_rooms.h"

#include "engine/item_panel.h"
#include "engine/pickup_spot.h"
#include "engine/state_restore.h"
#include "engine/step_chain.h"
#include "engine/use_target.h"

namespace fixture {

using engine::PanelConsume;

namespace {

// The clip carries its own Look and look() returns a pointer into it, so the drawing lives exactly
// as long as the clip.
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

}  // namespace

engine::RoomConfig configB() {
  engine::RoomConfig c;
  c.level = 5;
  engine::useEngineBar(c);  // with six pages, below
  c.startView = "bg1";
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
  c.hubLabels = {"bg1"};
  // z1 stands in both lists because it is reached from bg1 and is a hub itself, which is why z1()
  // calls enterView and then enterHub.
  c.hubs = {{"bg1array", "hit", "hitfun", {"bg1", "z1"}, {"", "z2", "z3", "z1"}}};
  // Animations and panels share one blocker clip, so hiding it for one also hides it for the
  // other.
  c.animationBlocker = "stop_panel";
  c.panelBlocker = "stop_panel";
  engine::PanelSpec pouch = engine::PanelSpec::make(2, "panel1", "close1", {526.8, 313.45},
                                                    {537.2, 1289.9}, 0, rt::Ev::Down);
  pouch.keepSelection = true;
  pouch.consume = PanelConsume::Sweep;
  // The copy is taken after keepSelection is set, so this panel keeps the selection too; the sweep
  // it also copies is overridden below.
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
  // Each rule needs the flag it serves to be unset, so a target is served once. Item 3 also waits
  // for bt1 and bt2, the two stick pieces.
  c.rules = {
      R::inView(1, "z2").needs({"!b1"}).serves("b1").blocks().shows("pipe", 2).hidesTarget(),
      R::inView(3, "z3").needs({"bt1", "bt2", "!b2"}).serves("b2"),
      R::inView(5, "z2").needs({"!b3"}).serves("b3").counts("objcout"),
      R::inView(5, "z3").needs({"!b4"}).serves("b4").counts("objcout"),
  };
  // The two uses are the two item 5 rules above, one in z2 and one in z3. Serving b3 brings
  // objcout to 1 and serving b4 brings it to 2, which equals uses and makes that the last use, in
  // whichever order they come.
  engine::MultiUse m5;
  m5.item = 5;
  m5.counter = "objcout";
  m5.uses = 2;
  m5.advert = false;
  c.multiUse = {m5};
  // Item 5 has no entry because its counter decides when it goes. Item 2 leaves on th4, the taken
  // flag of item 4, not on a served flag.
  c.removals = {{1, {"b1"}}, {2, {"th4"}}, {3, {"b2"}}};
  engine::CountedItem sticks;
  // z2() registers its press handler under this same name, and the prefixes below lead from stick1
  // and stick2 to the flags bt1 and bt2.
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

// options() and ophide() return null until this has run. The second box overlaps the first with a
// margin of 3 on each side: 1032 to 1188 around 1035 to 1185.
void FakeShell::init() {
  // Where the shell places them: the top right corner of the game screen.
  options_ = plainBox("options", {1035, 9, 150, 52});
  ophide_ = plainBox("ophide", {1032, 6, 156, 58});
  addChild(options_);
  addChild(ophide_);
}

// The whole text is compared, so a call with a level is found as "scoreFunc2", not as "scoreFunc".
int FakeShell::count(const std::string& call) const {
  int n = 0;
  for (const auto& c : calls) n += c == call ? 1 : 0;
  return n;
}

// The room is created by class name through its default constructor, so its configuration has to
// wait here. The constructor takes a copy, so later edits do not reach a room already built, and
// the value stays until a test replaces it.
engine::RoomConfig& ConfiguredRoom::pending() {
  static engine::RoomConfig c;
  return c;
}

// --- Fixture room B ---

FixtureRoomB::FixtureRoomB() : Room(configB()) {}

void FixtureRoomB::startGame() {
  // This room's own quirk: both page buttons start at alpha 0.58.
  const bool first = !gameStarted();
  // The started state is read before this call so that a repeated start returns below and leaves
  // the buttons' alpha alone.
  Room::startGame();
  if (!first) return;
  for (const std::string& b : {config().names.nextButton, config().names.prevButton}) {
    if (auto* o = part(b)) o->alpha = 0.58;
  }
}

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
  // Frame 3 is the resting frame given to bindChain, so a served pipe appears finished, while the
  // rule itself starts the chain at frame 2.
  engine::restore(*this, "pipe", {{"b1", 3}});
}

void FixtureRoomB::z3() {
  currentbg("z3");
  enterView("z1");
  engine::wireTargets(*this, {"tap_hit"});
}

void registerAll(rt::Runtime& rt, const std::string& roomClass) {
  auto& reg = rt.classes();
  registerFixtureRoom(reg, "fixture2");
  // The room is already defined as "fixture2" above, so this guard keeps the same name from being
  // defined twice.
  if (roomClass != "fixture2") {
    auto room = reg.define<FixtureRoom>(roomClass);
    bindViews(room);
  }
  auto configured = reg.define<ConfiguredRoom>("fixtureConfigured");
  bindViews(configured);
  reg.define<FixtureRoomB>("fixtureB")
      .script("bg1", &FixtureRoomB::bg1)
      .script("z1", &FixtureRoomB::z1)
      .script("z2", &FixtureRoomB::z2)
      .script("z3", &FixtureRoomB::z3);
  reg.define<FxSelfPanel>("FxSelfPanel");
  auto pipe = reg.define<FxPipe>("FxPipe");
  engine::bindChain(pipe, {{2, 3}}, 3);
  rt.library().loadFile(ENGINE_FIXTURES "/engine_fixture.json");
  rt.library().validate(reg);
}

}  // namespace fixture
