// Level 4's engine configuration: its names, counts and positions, the hub table, and the
// counted rope and cotton pieces.
#include "rooms/level4/room.h"

namespace rooms {

namespace {

using R = engine::UseRule;

void sweep(engine::Room& r, rt::DisplayObject*) {
  r.moveinventory();
}

void showFrame(engine::Room& r, const std::string& path, int frame) {
  auto* o = r.part(path);
  if (auto* c = o ? o->asClip() : nullptr) c->gotoAndStop(frame);
}

// The steel bar inside item 24's opened box, a pick-up once the lid is off.
void wireSteelBar(engine::Room& r) {
  auto* l = dynamic_cast<level4*>(&r);
  auto* spot = r.part("panel8.obj24.stobj31");
  if (!l || !spot) return;
  spot->hand = true;
  spot->visible = !r.flags().get("temp31");
  spot->on(rt::Ev::Down, "addfun", [l](rt::PointerEvent& e) { l->addfun(e); });
}

std::vector<engine::UseRule> useRules() {
  return {
      // Item 31 (the steel bar) in the box machine's slot opens the box close-up.
      R::at(31, level4::kScene)
          .alsoInView("z6")
          .needs({"!b1"})
          .serves("b1")
          .hidesTarget()
          .shows("box_mc", 3)
          .advertises()
          .then(sweep),
      // Item 30 on item 24's lid: the lid opens and offers item 31.
      R::at(30, level4::kLaddle)
          .needs({"!b21"})
          .serves("b21")
          .hidesTarget()
          .then([](engine::Room& r, rt::DisplayObject*) {
            showFrame(r, "panel8.obj24", 2);
            wireSteelBar(r);
            r.flags().set("a53", true);
            r.moveinventory();
          }),
  };
}

// The removal sweep's rows in the order it walks them (16 before 15): the condition that
// ends each item's use.
std::vector<engine::RemovalRow> removals() {
  return {{1, {"b20"}},        {2, {"b15"}},       {3, {"b3"}},   {4, {"temp28"}},
          {5, {"b13"}},        {6, {"b17"}},       {7, {"k1"}},   {8, {"k2"}},
          {9, {"k3"}},         {10, {"k4"}},       {11, {"k5"}},  {12, {"k6"}},
          {13, {"b9", "b10"}}, {14, {"b7", "b8"}}, {16, {"b16"}}, {15, {"b5", "b6"}},
          {17, {"b19"}},       {18, {"a31"}},      {19, {"b4"}},  {20, {"a16"}},
          {21, {"a40"}},       {22, {"b18"}},      {23, {"b2"}},  {24, {"temp31"}},
          {25, {"temp27"}},    {26, {"b11"}},      {27, {"b12"}}, {28, {"b14"}},
          {29, {"temp2"}},     {30, {"b21"}},      {31, {"b1"}},  {32, {"a3"}}};
}

engine::PanelSpec panelOf(int k, int item) {
  engine::PanelSpec p =
      engine::PanelSpec::make(item, "panel" + std::to_string(k), "close" + std::to_string(k),
                              {526.8, 313.45}, {537.2, 1289.9}, 0, rt::Ev::Click);
  p.handler = "close" + std::to_string(k) + "func";
  // Every examined item but item 4 stays selected while its close-up is open.
  p.keepSelection = item != 4;
  p.consume = engine::PanelConsume::Sweep;
  return p;
}

// Item 32's note: unfolding it unlocks both tile puzzles; its icon shows it read.
engine::PanelSpec notePanel() {
  engine::PanelSpec p = panelOf(9, 32);
  p.opened = [](engine::Room& r) {
    auto* note = r.part("panel9.obj32");
    if (auto* c = note ? note->asClip() : nullptr; c && r.flags().get("a55")) c->gotoAndStop(2);
    auto* unfold = r.part("panel9.obj32.unfold");
    if (!unfold) return;
    unfold->hand = true;
    unfold->on(rt::Ev::Down, "unfold", [&r](rt::PointerEvent&) {
      r.flags().set("a55", true);
      if (auto* c = r.part("panel9.obj32")->asClip()) c->gotoAndStop(2);
    });
  };
  p.refresh = [](engine::Room& r) {
    auto* icon = r.part("inventory.obj32");
    if (auto* c = icon ? icon->asClip() : nullptr; c && r.flags().get("a55")) c->gotoAndStop(2);
  };
  return p;
}

// Item 24's box: its lid takes item 30 and then offers item 31.
engine::PanelSpec boxPanel() {
  engine::PanelSpec p = panelOf(8, 24);
  p.opened = [](engine::Room& r) {
    if (auto* l = dynamic_cast<level4*>(&r)) {
      if (auto* t = r.part("panel8.laddle_hit")) {
        t->hand = true;
        t->visible = !r.flags().get("b21");
        t->on(rt::Ev::Down, "laddle_hitfun", [l](rt::PointerEvent& e) { l->laddle_hitfun(e); });
      }
      if (r.flags().get("a53")) showFrame(r, "panel8.obj24", 2);
      wireSteelBar(r);
    }
  };
  p.refresh = [](engine::Room& r) {
    if (r.flags().get("a53") && !r.flags().get("temp31")) showFrame(r, "inventory.obj24", 2);
  };
  return p;
}

}  // namespace

engine::RoomConfig level4Config() {
  engine::RoomConfig c;
  c.level = 4;
  engine::RoomNames& n = c.names;
  n.pickup = "stobj";
  n.taken = "temp";
  n.served = "b";
  n.removed = "d";
  n.backButton = "back_btn";
  n.backArray = "backarray";
  n.hitfunction = "hitobject";
  c.itemCount = 32;
  c.takenFlags = 32;
  c.servedFlags = 21;
  c.slots = 30;
  c.pageSize = 5;
  c.pages = 5;
  c.nextFlags = 5;
  c.lastNextPage = 3;
  c.parkedSlot = {0.45, -428.6};
  c.disabledAlpha = 0.5;
  c.disabledAlphaOnNext = 0.58;
  c.startView = "bg1";
  c.startDelayMs = 0;
  c.hideEveryStart = {};
  c.hideFirstStart = {"ophide", "stop_panel"};
  c.coversAtStart = true;
  // Both hubs share one table: bg1 holds hit1 .. hit10, z1 hit11 .. hit21.
  c.hubs = {{"bg1array", "hit", "hitfun", {"bg1", "z1"}, {"",    "z2",  "z3",  "z29", "z31", "z18",
                                                          "z6",  "z5",  "z45", "z23", "z8",  "z33",
                                                          "z13", "z37", "z38", "z14", "z21", "z26",
                                                          "z16", "z15", "z39", "z42"}}};
  c.hubLabels = {"bg1"};
  c.animationBlocker = "stop_panel";
  c.panelBlocker = "stop_panel";
  c.panels = {boxPanel(), notePanel()};
  c.closeKeepsSelection = true;
  c.itemGlow = rt::Glow{{255, 255, 255, 255}, 1, 5, 5, 4, 4, false, false};
  c.slotGlow = rt::Glow{{255, 255, 255, 255}, 1, 7, 7, 5, 5, false, false};
  c.clearFixEachTry = true;
  c.sweepAfterUse = false;
  c.missRestoresAlpha = false;
  c.rules = useRules();
  c.removals = removals();
  engine::CountedItem rope;
  rope.handler = "addfun1";
  rope.piecePrefix = "rope";
  rope.pieceFlag = "bt";
  rope.item = 14;
  rope.count = "gcout";
  rope.total = "gtcout";
  rope.text = "txt";
  engine::CountedItem cotton;
  cotton.handler = "addfun2";
  cotton.piecePrefix = "ctn";
  cotton.pieceFlag = "t";
  cotton.item = 6;
  cotton.count = "gcout1";
  cotton.text = "txt1";
  c.counted = {rope, cotton};
  c.stepMs = 100;
  c.endDelayMs = 500;
  c.endScreen = "escapepage";
  c.incAfterScore = true;
  return c;
}

}  // namespace rooms
