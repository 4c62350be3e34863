#include "rooms/level1/room.h"

#include <optional>

namespace rooms {

namespace {

using R = engine::UseRule;

std::string num(const char* prefix, int n) {
  return prefix + std::to_string(n);
}

// The use rules. Every rule needs no close-up panel open, serves only targets of its own
// kind (the prefix), in its views, and only while its target's clip waits on the rule's
// frame.
std::vector<R> useRules() {
  std::vector<R> rules;
  auto rule = [&rules](int item, int t, const char* kind, const char* view,
                       engine::Condition need) {
    need.insert(need.begin(), "!pc");
    rules.push_back(R::at(item, t).onPrefix(kind).alsoInView(view).needs(std::move(need)));
    return &rules.back();
  };
  // Item 1 lights the lamp of each of the ten boats, in either scene of boats.
  for (int t = 1; t <= 10; ++t) {
    for (const char* view : {"bg2", "bg3"}) {
      rule(1, t, "fire", view, {num("boat", t) + ".frame == 1"})
          ->serves(num("h", t))
          .counts("objcout")
          .hidesItem()
          .shows(2);
    }
  }
  // Item 2 pulls boats 3 to 7 alongside, once their lamp is lit.
  for (int t = 3; t <= 7; ++t) {
    rule(2, t, "hook", "bg3", {num("boat", t) + ".frame == 3"})
        ->serves(num("g", t))
        .counts("tcout")
        .hidesItem()
        .shows(4)
        .advertises();
  }
  // Item 4 scrapes the three woods, in whichever hold stands each.
  for (int t : {1, 2, 8}) {
    for (const char* view : {"bzoom1", "bzoom2", "bzoom3"}) {
      rule(4, t, "fhit", view, {num("wood", t) + ".frame == 1"})
          ->serves(num("g", t))
          .counts("ccout")
          .hidesItem()
          .shows(2)
          .advertises();
    }
  }
  // Item 9 takes the control unit's bolt and the gate's padlock; between the two it stays.
  rule(9, 11, "bolt", "czoom1", {})->serves("h11").shows(2).restoresItem();
  rule(9, 15, "lock", "zoom6", {})->serves("h15").shows(2).restoresItem();
  // Items 7, 6 and 8 go into the rowing boat in this order, each on the frame waiting for it.
  rule(7, 21, "maak", "zoom6", {"boat.frame == 3"})
      ->serves("h12")
      .removesItem()
      .showsNext()
      .advertises();
  rule(6, 22, "maak", "zoom6", {"boat.frame == 6"})->serves("h13").removesItem().showsNext();
  rule(8, 23, "maak", "zoom6", {"boat.frame == 8"})->serves("h14").removesItem().showsNext();
  // The oars, one at a time and only while one is held; the first after the door lock.
  rule(10, 16, "oars", "zoom6", {"gcout > 0", "t7", "boat.frame == 10"})
      ->serves("h16")
      .counts("gcout", -1)
      .restoresItem()
      .showsNext();
  rule(10, 17, "oars", "zoom6", {"gcout > 0", "boat.frame == 11"})
      ->serves("h17")
      .counts("gcout", -1)
      .restoresItem()
      .showsNext();
  return rules;
}

engine::MultiUse counted(int item, const char* counter, int uses) {
  engine::MultiUse m;
  m.item = item;
  m.counter = counter;
  m.uses = uses;
  m.advert = false;
  return m;
}

engine::MultiUse served(int item, std::vector<std::string> flags) {
  engine::MultiUse m;
  m.item = item;
  m.served = std::move(flags);
  m.advert = false;
  return m;
}

engine::PanelSpec panel(int item, const char* name, rt::Point parked, const char* content,
                        int openFrame, const char* takenFlag) {
  engine::PanelSpec p;
  p.item = item;
  p.panel = name;
  p.close = "";  // the panel's own clip wires its close button
  p.open = {554.9, 317.8};
  p.parked = parked;
  p.moveMs = 0;
  p.closeOn = rt::Ev::Click;
  p.keepSelection = true;
  p.consume = engine::PanelConsume::Never;
  const std::string path = std::string(name) + "." + content;
  const std::string taken = takenFlag;
  p.refresh = [item, path, openFrame, taken](engine::Room& r) {
    auto* it = r.barItem(item);
    if (!it) return;
    if (!r.flags().get(taken)) {
      it->scaleX = 1;
      it->scaleY = 1;
      it->alpha = 1;
    }
    auto* c = r.part(path);
    auto* content = c ? c->asClip() : nullptr;
    if (content && content->currentFrame() == openFrame) {
      if (auto* clip = it->asClip()) clip->gotoAndStop(2);
    }
  };
  return p;
}

engine::RoomConfig level1Config() {
  engine::RoomConfig c;
  c.level = 1;
  auto& n = c.names;
  n.bar = "inv_box";
  n.slot = "pos";
  n.item = "obj";
  n.pickup = "object";
  n.taken = "n";
  // Targets are named by their kind: lamps, rings, bark, the bolt, the padlock, the boat's
  // slots for its parts and its oars.
  n.targets = {"fire", "hook", "fhit", "bolt", "lock", "maak", "oars"};
  n.served = "h";
  n.removed = "d";
  n.backButton = "back_btn";
  n.backArray = "backarray";
  n.nextButton = "next_inv";
  n.prevButton = "prev_inv";
  n.nextCover = "next_hit";
  n.prevCover = "prev_hit";
  n.gameStart = "gamestart";
  n.panelOpen = "pc";
  n.addfun = "addfun";
  n.selectfn = "selectfun";
  n.hitfunction = "hitobject";
  n.backfun = "backfun";
  c.itemCount = 10;
  c.takenFlags = 11;  // n10 and n11: the two oars
  c.servedFlags = 17;
  engine::useEngineBar(c);
  c.startView = "bg1";
  c.startDelayMs = 0;  // the room start runs inside the hub's entry
  c.hideEveryStart = {};
  c.hideFirstStart = {"ophide", "hom_panel_mc", "panel_stop_mc", "stop_action_mc", "name_mc"};
  c.coversAtStart = false;
  c.hubs = {
      {"array1", "hit", "hitfun", {"bg1"}, {"", "zoom1", "zoom2", "zoom3", "zoom4", "zoom5"}},
      {"array2", "hit", "hitfun1", {"bg2"}, {"", "zoom6", "zoom7"}},
  };
  c.hubLabels = {"bg1", "bg2", "bg3"};
  c.animationBlocker = "";  // no blocker while a target steps
  c.panelBlocker = "panel_stop_mc";
  c.panels = {panel(3, "panel1_mc", {529.8, 1242.25}, "object3", 2, "n4"),
              panel(5, "panel2_mc", {522.15, 1698.4}, "toolbox", 3, "n9")};
  c.closeKeepsSelection = true;
  c.itemGlow = rt::Glow{{255, 255, 255, 255}, 7, 7, 7, 7, 7, false, false};
  c.slotGlow = rt::Glow{{255, 255, 255, 255}, 7, 7, 7, 7, 7, false, false};
  c.clearFixEachTry = true;
  c.rules = useRules();
  c.multiUse = {counted(1, "objcout", 10), counted(2, "tcout", 5), counted(4, "ccout", 3),
                served(9, {"h11", "h15"}), served(10, {"h16", "h17"})};
  engine::CountedItem oars;
  oars.handler = "addfun1";
  oars.piecePrefix = "object";
  oars.pieceFlag = "n";
  oars.item = 10;
  oars.count = "gcout";
  c.counted = {oars};
  c.stepMs = 300;
  c.endDelayMs = 500;
  c.endScreen = "escapepage";
  c.incAfterScore = true;
  return c;
}

}  // namespace

level1::level1() : Room(level1Config()) {
  flags().family("g", 8);
  flags().family("t", 8);
  flags().family("e", 2);
  engine::HoverSpec spec;
  spec.label = "name_mc";
  spec.text = "name_txt";
  hover_ = std::make_unique<engine::HoverLabel>(
      *this, spec, [this](rt::DisplayObject& item) -> std::optional<std::string> {
        if (numberAfter(item.name, config().names.item) != 10) return std::nullopt;
        return oarsCaption();
      });
  field("nextarray.top",
        [this] { return rt::FieldValue(nextarray.empty() ? std::string() : nextarray.back()); });
  field("prevarray.top",
        [this] { return rt::FieldValue(prevarray.empty() ? std::string() : prevarray.back()); });
}

void level1::startGame() {
  const bool first = !gameStarted();
  Room::startGame();
  if (first && bar()) hover_->wire(*bar(), config().names.item, config().itemCount);
}

std::string level1::oarsCaption() const {
  return std::to_string(int(gcout)) + (gcout == 1 ? " oar" : " oars");
}

// --- Navigation ---

void level1::changeframe(const std::string& label) {
  currentbg(label);
  auto show = [this](const char* name, bool on) {
    if (auto* b = part(name)) b->visible = on;
  };
  show("next_btn", label == "bg1" || label == "bg2");
  show("prev_btn", label == "bg2" || label == "bg3");
}

void level1::nextfun() {
  if (nextarray.empty()) return;
  std::string label = nextarray.back();
  nextarray.pop_back();
  goView(label);
}

void level1::prevfun() {
  if (prevarray.empty()) return;
  std::string label = prevarray.back();
  prevarray.pop_back();
  goView(label);
}

void level1::upfun() {
  setFlag("t4");
  engine::show(*this, "up_btn", 2);
  delay(200, [this] { goView("zoom6"); });
}

void level1::downfun() {
  setFlag("t4", false);
  setFlag("t5", false);
  engine::show(*this, "down_btn", 2);
  delay(200, [this] { goView("zoom6"); });
}

// --- Item use ---

void level1::stagefix(bool matched) {
  clearHighlights();
  if (matched || (selectedItem() != 3 && selectedItem() != 5)) clearSelection();
}

// --- Bar ---

void level1::addstorage(int n) {
  // The container rule: taking the content consumes its container, once.
  if (flag("n4") && !flag("e1")) {
    removeobj(3);
    setFlag("e1");
  }
  if (flag("n9") && !flag("e2")) {
    removeobj(5);
    setFlag("e2");
  }
  Room::addstorage(n);
  if (auto* stop = part("stop_action_mc")) stop->visible = false;
}

void level1::move_inv() {
  Room::move_inv();
  if (page() != 0 || slotFree(5) != 1 || slotFree(6) != 0) return;
  if (auto* b = part(config().names.nextButton)) b->alpha = config().disabledAlpha;
  if (auto* c = part(config().names.nextCover)) c->visible = true;
}

void level1::closeFun(std::size_t k) {
  closePanel(k);
  stagefix(matched());
}

// --- The end ---

void level1::endLevel() {
  if (endStarted) return;
  endStarted = true;
  if (auto* b = part(config().names.backButton)) b->visible = false;
  if (auto* s = part("stop_action_mc")) s->visible = true;
  // The options button goes at once: a panel opened over the end would hide the result.
  if (auto* o = part("options")) o->visible = false;
  delay(100, [this] { finishLevel(); });
}

}  // namespace rooms
