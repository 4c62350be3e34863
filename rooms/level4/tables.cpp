// Level 4's engine configuration: its names, counts and positions, the hub table, the use
// rules, the removal table, the close-ups and the counted rope and cotton pieces.
#include "rooms/level4/puzzles/cards.h"
#include "rooms/level4/room.h"

namespace rooms {

namespace {

using R = engine::UseRule;
using Effect = std::function<void(engine::Room&, rt::DisplayObject*)>;

// --- The steps a rule's effects are made of ---

Effect hide(std::string path) {
  return [path](engine::Room& r, rt::DisplayObject*) {
    if (auto* o = r.part(path)) o->visible = false;
  };
}

Effect frame(std::string path, int f) {
  return [path, f](engine::Room& r, rt::DisplayObject*) { engine::show(r, path, f); };
}

void sweepNow(engine::Room& r, rt::DisplayObject*) {
  r.moveinventory();
}

void advert(engine::Room& r, rt::DisplayObject*) {
  if (auto* s = r.shell()) s->interAdFun();
}

// The rope's count text shows the pieces still to use.
void ropeCount(engine::Room& r, rt::DisplayObject*) {
  auto* t = r.part("inventory.obj14.txt");
  if (t && t->asText()) t->asText()->setText(std::to_string(r.flags().getInt("gtcout")));
}

Effect check(void (level4::*fn)()) {
  return [fn](engine::Room& r, rt::DisplayObject*) {
    if (auto* l = dynamic_cast<level4*>(&r)) (l->*fn)();
  };
}

// The effects of a rule in their order.
Effect steps(std::vector<Effect> all) {
  return [all = std::move(all)](engine::Room& r, rt::DisplayObject* target) {
    for (const Effect& e : all) e(r, target);
  };
}

const Effect sweep = sweepNow;
const Effect ad = advert;

// Rule K fires only while its use flag b<K> is clear, and sets it.
R once(int rule, R row, engine::Condition more) {
  const std::string flag = "b" + std::to_string(rule);
  more.push_back("!" + flag);
  return row.needs(std::move(more)).serves(flag);
}

// A rule of hitobject: decided by the item, the view shown and the flags, never by the
// target pressed.
R scene(int rule, int item, const char* view, engine::Condition more = {}) {
  return once(rule, R::at(item, level4::kScene).alsoInView(view), std::move(more));
}

// A rule of a target inside a close-up: the panel being open is its view.
R panelRule(int rule, int item, int handler, engine::Condition more = {}) {
  return once(rule, R::at(item, handler), std::move(more));
}

// Rows in the order the handlers test them.
std::vector<engine::UseRule> useRules() {
  return {
      // hitobject
      scene(1, 31, "z6").then(steps({hide("steel_hit"), frame("box_mc", 3), sweep, ad})),
      scene(2, 23, "z9").then(steps({hide("stl_hit"), frame("ball_mc", 2), sweep})),
      scene(3, 3, "z46").then(steps({hide("key_hit"), frame("door_mc", 2), sweep})),
      scene(4, 19, "z17").then(steps({hide("boat_mc1.light_hit"), frame("boat_mc1", 3), sweep})),
      scene(5, 15, "z15")
          .hidesItem()
          .then(steps({hide("boaat_mc.boat_hit2"), frame("boaat_mc", 3), sweep, ad})),
      scene(6, 15, "z21", {"b5"}).then(steps({hide("b_hit"), frame("boaat_mc1", 2), sweep})),
      scene(7, 14, "z26", {"b14", "gcout == 2", "rope_mc.frame == 2"})
          .counts("gtcout", -1)
          .then(steps(
              {hide("rope_mc.b1_hit"), frame("rope_mc", 3), ropeCount, check(&level4::frfun)})),
      scene(14, 28, "z26").then(steps({hide("b2_hit"), frame("rope_mc", 2), sweep})),
      scene(9, 13, "z37")
          .hidesItem()
          .then(steps({hide("bedhit1"), frame("bed_mc1", 2), sweep, ad})),
      scene(10, 13, "z38").hidesItem().then(steps({hide("bedhit2"), frame("bed_mc2", 2), sweep})),
      scene(12, 27, "z18").then(steps({hide("hole_hit"), frame("hole_mc", 3), sweep})),
      scene(15, 2, "z32").then(steps({hide("ky_hit"), frame("keydoor", 2), sweep, ad})),
      scene(16, 16, "z39").then(steps({hide("fan_hit"), frame("faan_mc", 2), sweep})),
      scene(17, 6, "z39", {"b16"})
          .then(steps({hide("faan_mc.fan_hit1"),
                       [](engine::Room& r, rt::DisplayObject*) {
                         if (auto* c = r.part("faan_mc.ctton")) c->alpha = 1;
                       },
                       check(&level4::freeff), sweep})),
      scene(20, 1, "z39", {"a29", "faan_mc.frame == 26"})
          .then(steps({hide("faan_mc.swt_hit"), frame("faan_mc.baby1_mc1", 2), sweep})),
      scene(18, 22, "z40")
          .then(steps({hide("fan_hit3"), frame("fan_mc", 3), check(&level4::freeff), sweep})),
      scene(19, 17, "z29", {"fish_tank.frame == 2"})
          .then(steps({hide("fish_tank.net_hit"), frame("fish_tank", 3), sweep, ad})),
      // The targets inside the close-ups.
      panelRule(8, 14, level4::kStick, {"gcout == 2"})
          .counts("gtcout", -1)
          .then(steps({ropeCount, hide("panel5.stick_hit"), frame("panel5.obj25", 2),
                       check(&level4::frfun)})),
      panelRule(11, 26, level4::kStick1, {"b8"})
          .then(steps({hide("panel5.obj25.stick_hit1"), frame("panel5.obj25", 3), sweep})),
      panelRule(13, 5, level4::kBox, {"temp9"})
          .then(steps({hide("panel1.box_hit1"), frame("panel1.obj4", 2), sweep})),
      panelRule(21, 30, level4::kLaddle)
          .then(steps({hide("panel8.laddle_hit"), frame("panel8.obj24", 2), sweep})),
  };
}

// The card board's slot targets cad1 .. cad6 (handler card1fn): card item 6 + i on slot s,
// slot by slot, each card once and each slot once. A card showing picture s also marks the
// slot right; three placements request an advert, before or after the board's check.
struct CardAdvert {
  int slot, card;
  bool afterCheck;
};
constexpr CardAdvert kCardAdverts[] = {{1, 9, false}, {4, 7, true}, {5, 9, true}};

std::vector<engine::UseRule> cardPlacements() {
  std::vector<engine::UseRule> rows;
  for (int s = 1; s <= l4::kCards; ++s) {
    for (int i = 1; i <= l4::kCards; ++i) {
      const int card = 6 + i;
      const CardAdvert* advert = nullptr;
      for (const CardAdvert& a : kCardAdverts) {
        if (a.slot == s && a.card == card) advert = &a;
      }
      const std::string slot = l4::slotFlag(s, i);
      const std::string right =
          l4::pictureOf(card) == s ? std::string("vd").append(std::to_string(s)) : "";
      const std::string placed = std::string("k").append(std::to_string(i));
      R row = R::at(card, s)
                  .onPrefix("cad")
                  .needs({std::string("!").append(placed), std::string("!").append(slot)})
                  .serves(slot)
                  .hidesTarget()
                  .shows("card" + std::to_string(s), l4::pictureOf(card));
      row.then([right, placed, advert](engine::Room& r, rt::DisplayObject*) {
        if (!right.empty()) r.flags().set(right, true);
        r.flags().set(placed, true);
        r.moveinventory();
        auto* shell = r.shell();
        if (advert && !advert->afterCheck && shell) shell->interAdFun();
        l4::cardfn1(r);
        if (advert && advert->afterCheck && shell) shell->interAdFun();
      });
      rows.push_back(std::move(row));
    }
  }
  return rows;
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

// --- Close-ups ---

// The bar icon of item n at frame f.
void icon(engine::Room& r, int n, int f) {
  engine::show(r, "inventory.obj" + std::to_string(n), f);
}

// A target or pick-up of a close-up armed with a room handler, hidden once `done` holds.
void arm(engine::Room& r, const std::string& path, const std::string& key,
         void (level4::*handler)(rt::PointerEvent&), const std::string& done) {
  auto* l = dynamic_cast<level4*>(&r);
  auto* o = r.part(path);
  if (!l || !o) return;
  o->hand = true;
  o->on(rt::Ev::Down, key, [l, handler](rt::PointerEvent& e) { (l->*handler)(e); });
  if (r.flags().get(done)) o->visible = false;
}

struct PanelOf {
  int k, item;
  std::function<void(engine::Room&)> opened, refresh;
};

engine::PanelSpec panelOf(const PanelOf& d) {
  engine::PanelSpec p =
      engine::PanelSpec::make(d.item, "panel" + std::to_string(d.k), "close" + std::to_string(d.k),
                              {526.8, 313.45}, {537.2, 1289.9}, 0, rt::Ev::Click);
  p.handler = "close" + std::to_string(d.k) + "func";
  // Every examined item but item 4 stays selected while its close-up is open.
  p.keepSelection = d.item != 4;
  // A container leaves the bar on closing once emptied; an item swept while its close-up
  // was open stays gone.
  p.consume = engine::PanelConsume::Sweep;
  p.opened = d.opened;
  p.refresh = d.refresh;
  return p;
}

// A note's icon shows it read from the next closing on.
std::function<void(engine::Room&)> readIcon(int item, const char* flag) {
  return [item, flag](engine::Room& r) {
    if (r.flags().get(flag)) icon(r, item, 2);
  };
}

std::vector<engine::PanelSpec> panels() {
  using Room = engine::Room;
  auto f = [](Room& r, const char* n) { return r.flags().get(n); };
  return {
      // Item 4's box: the card of item 9 inside; item 5 opens it; item 28 lies in it.
      panelOf({1, 4,
               [](Room& r) {
                 arm(r, "panel1.obj4.stobj9", "addfun", &level4::addfun, "temp9");
                 arm(r, "panel1.box_hit1", "boxfun1", &level4::boxfun1, "b13");
               },
               [f](Room& r) {
                 if (f(r, "temp9") && !f(r, "b13")) {
                   icon(r, 4, 1);
                   if (auto* crd = r.part("inventory.obj4.crd")) crd->visible = false;
                 }
                 if (f(r, "b13") && !f(r, "temp28")) icon(r, 4, 6);
               }}),
      panelOf({2, 21, {}, readIcon(21, "a29")}),
      panelOf({3, 20, {}, readIcon(20, "a30")}),
      panelOf({4, 18, {}, {}}),
      // Item 25: the rope ties the stick on; item 26 on its hook frees item 27.
      panelOf({5, 25,
               [f](Room& r) {
                 arm(r, "panel5.stick_hit", "hitfun1", &level4::hitfun1, "b8");
                 auto* obj = r.part("panel5.obj25");
                 auto* c = obj ? obj->asClip() : nullptr;
                 if (c && f(r, "b8") && c->currentFrame() == 1) c->gotoAndStop(2);
               },
               [f](Room& r) {
                 if (f(r, "b8") && !f(r, "b11")) icon(r, 25, 2);
                 if (f(r, "b11") && !f(r, "temp27")) icon(r, 25, 3);
               }}),
      panelOf({6,
               29,
               {},
               [f](Room& r) {
                 if (f(r, "a54") && !f(r, "temp2")) icon(r, 29, 2);
               }}),
      // Item 24's box: item 30 pries its lid; item 31 lies inside.
      panelOf({8, 24,
               [f](Room& r) {
                 arm(r, "panel8.laddle_hit", "laddle_hitfun", &level4::laddle_hitfun, "b21");
                 auto* obj = r.part("panel8.obj24");
                 auto* c = obj ? obj->asClip() : nullptr;
                 if (c && f(r, "b21") && c->currentFrame() == 1) c->gotoAndStop(2);
               },
               [f](Room& r) {
                 if (f(r, "a53") && !f(r, "temp31")) icon(r, 24, 2);
               }}),
      panelOf({9, 32, {}, readIcon(32, "a55")}),
  };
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
  c.nextFollowedPages = 3;  // on pages 3 and 4 the next button is left as it was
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
  c.panels = panels();
  c.closeKeepsSelection = true;
  c.itemGlow = rt::Glow{{255, 255, 255, 255}, 1, 5, 5, 4, 4, false, false};
  c.slotGlow = rt::Glow{{255, 255, 255, 255}, 1, 7, 7, 5, 5, false, false};
  c.clearFixEachTry = true;
  c.fixNeverSet = true;
  c.sweepAfterUse = false;
  c.missRestoresAlpha = false;
  c.rules = useRules();
  for (engine::UseRule& row : cardPlacements()) c.rules.push_back(std::move(row));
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
