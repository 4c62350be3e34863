// Level 3's engine configuration: its names, counts and positions, the hub table, the use
// rules, the removal sweep, the counted sticks and the eleven close-up panels.
#include "rooms/level3/clips/common.h"
#include "rooms/level3/room.h"

namespace rooms {

namespace {

using engine::PanelConsume;
using R = engine::UseRule;
using l3::show;

// The removal sweep after a rule.
void sweep(engine::Room& r, rt::DisplayObject*) {
  // The configuration switches sweepAfterUse off, so a rule that wants items removed from the bar
  // has to run the sweep itself, as its then step.
  r.moveinventory();
}

// Sweeps first and then calls the given level3 method, so that method sees the bar with used-up
// items already dealt with. The cotton rule uses it with firefnnc.
void sweepAnd(engine::Room& r, void (level3::*check)()) {
  r.moveinventory();
  if (auto* l = dynamic_cast<level3*>(&r)) (l->*check)();
}

// A part of the fireplace placed by a rule shows at full opacity.
void opaque(engine::Room& r, const std::string& path) {
  // A path that finds nothing is skipped silently, so a mistyped part name shows up as a part that
  // stays faint, not as a crash.
  if (auto* o = r.part(path)) o->alpha = 1;
}

// Shared ending of the two stick rules. It rewrites the count beside item 1 from gcout1, makes the
// placed stick opaque, sweeps if asked and lets the level check the fireplace. The first stick
// passes false for swept, because item 1 is removed on b15, which the second stick sets.
void stickPlaced(engine::Room& r, const char* part, bool swept) {
  if (auto* t = r.part("inventory.obj1.txt1"); t && t->asText()) {
    t->asText()->setText(std::to_string(r.flags().getInt("gcout1")));
  }
  opaque(r, part);
  if (swept) r.moveinventory();
  // Runs after either stick, and the cotton rule does the same through sweepAnd, because the
  // cotton may be placed before, between or after the sticks.
  if (auto* l = dynamic_cast<level3*>(&r)) l->firefnnc();
}

// A scene rule of hitobject: item, view, conditions.
R scene(int item, const char* view, engine::Condition need) {
  // The target counts only in the named view, so several rules can share the kind kScene. The
  // target is hidden once the rule has run, and the caller adds the served flag, the frame and the
  // sweep.
  return R::at(item, level3::kScene).alsoInView(view).needs(std::move(need)).hidesTarget();
}

// A rule of a target inside a close-up panel: any view.
R inPanel(int item, int kind, engine::Condition need) {
  // Targets here are told apart by their own kind instead of by view, since a panel can be open
  // over different views.
  return R::at(item, kind).needs(std::move(need)).hidesTarget();
}

// Builds the rule for one leaf slot. The slot number gives the target, the flag and the leaf clip:
// leaf(14, 1) puts item 14 on lhit1, needs b17 unset, sets b17 and shows leafpuz.leaf1 at frame 2.
// Slots 1 to 5 therefore own b17 to b21, the same flags that z26 and the removal rows read.
R leaf(int item, int slot) {
  const std::string k = std::to_string(slot);
  return R::at(item, slot)
      .onPrefix("lhit")
      .alsoInView("z26")
      .needs({"!b" + std::to_string(16 + slot)})
      .serves("b" + std::to_string(16 + slot))
      .hidesTarget()
      .shows("leafpuz.leaf" + k, 2)
      .then([](engine::Room& r, rt::DisplayObject*) {
        if (auto* l = dynamic_cast<level3*>(&r)) l->freeff();
        r.moveinventory();
      });
}

// Each rule needs its own served flag to be unset, which makes it work once. Multi-step objects
// are put in order by needing the flag of the step before: the fireplace takes item 36 after b14,
// b15 and b24, then item 34 after b25, then item 25 after b26.
std::vector<engine::UseRule> useRules() {
  return {
      inPanel(4, level3::kRope, {"!b1"}).serves("b1").shows("panel1.obj22", 2).then(sweep),
      scene(6, "z13", {"!b2"}).serves("b2").shows("tyre_mc", 2).advertises().then(sweep),
      scene(5, "z15", {"!b3"}).serves("b3").shows("class_window", 2).then(sweep),
      scene(23, "z8", {"!b4"}).serves("b4").shows("boat_mc", 2).then(sweep),
      scene(3, "z15", {"!b5", "b3"}).serves("b5").shows("class_window", 7).then(sweep),
      inPanel(16, level3::kChain1, {"!b6"})
          .serves("b6")
          .shows("panel6.obj17", 3)
          .advertises()
          .then(sweep),
      inPanel(24, level3::kChain4, {"!b7", "b6"})
          .serves("b7")
          .shows("panel6.obj17", 6)
          .advertises()
          .then(sweep),
      scene(29, "z14", {"!b8"}).serves("b8").shows("boaat_mc2", 2).then(sweep),
      scene(19, "z9", {"!b9"}).serves("b9").shows("lock_mc", 2).advertises().then(sweep),
      inPanel(35, level3::kKey, {"!b10"})
          .serves("b10")
          .shows("panel7.obj21", 2)
          .advertises()
          .then(sweep),
      scene(30, "z19", {"!b11"}).serves("b11").shows("bottle_mc", 2).then(sweep),
      scene(26, "z19", {"!b12", "b11"})
          .serves("b12")
          .shows("bottle_mc", 3)
          .advertises()
          .then(sweep),
      scene(20, "z23", {"!b13"}).serves("b13").shows("frame_mc1", 3).advertises().then(sweep),
      R::at(1, 1)
          .onPrefix("fhit")
          .alsoInView("z28")
          .needs({"!b14", "gtcout1 == 2"})
          .counts("gcout1", -1)
          .serves("b14")
          .hidesTarget()
          .then([](engine::Room& r, rt::DisplayObject*) { stickPlaced(r, "fireplace.h1", false); }),
      R::at(1, 2)
          .onPrefix("fhit")
          .alsoInView("z28")
          .needs({"!b15", "b14", "gtcout1 == 2"})
          .counts("gcout1", -1)
          .serves("b15")
          .hidesTarget()
          .then([](engine::Room& r, rt::DisplayObject*) { stickPlaced(r, "fireplace.h2", true); }),
      leaf(14, 1),
      leaf(13, 2),
      leaf(12, 3),
      leaf(15, 4),
      leaf(11, 5),
      scene(8, "z30", {"!b22"}).serves("b22").shows("box_mmc", 2).then(sweep),
      inPanel(31, level3::kFire, {"!b23"})
          .serves("b23")
          .shows("panel11.obj18", 2)
          .advertises()
          .then(sweep),
      scene(27, "z28", {"!b24"}).serves("b24").then([](engine::Room& r, rt::DisplayObject*) {
        // The cotton is already part of the fireplace clip and is revealed by its alpha, so this
        // rule has no shows step. On later visits z1 and z28 make it opaque again from b24.
        opaque(r, "fireplace.cotton_mc");
        sweepAnd(r, &level3::firefnnc);
      }),
      scene(36, "z28", {"!b25", "b14", "b15", "b24"})
          .serves("b25")
          .shows("fireplace", 3)
          .advertises()
          .then(sweep),
      scene(34, "z28", {"!b26", "b25"}).serves("b26").shows("fireplace", 4).then(sweep),
      scene(25, "z28", {"!b27", "b26"}).serves("b27").shows("fireplace", 6).then(sweep),
      scene(9, "z32", {"!b28"}).serves("b28").shows("handd_mc", 2).then(sweep),
  };
}

// The removal sweep: each item with the condition that ends its use, in sweep order.
std::vector<engine::RemovalRow> removals() {
  // Most rows wait for the flag of the item's last use rule, so item 3 goes on b5. Others wait for
  // a pick-up: item 10 goes when all five things inside it are taken. There is one row for each of
  // the 36 items, and item 16 comes before item 15, so don't look a row up by its position.
  std::vector<engine::RemovalRow> rows = {
      {1, {"b15"}},     {2, {"temp24"}},
      {3, {"b5"}},      {4, {"b1"}},
      {5, {"b3"}},      {6, {"b2"}},
      {7, {"temp3"}},   {8, {"b22"}},
      {9, {"b28"}},     {10, {"temp5", "temp6", "temp17", "temp18", "temp25"}},
      {11, {"b21"}},    {12, {"b19"}},
      {13, {"b18"}},    {14, {"b17"}},
      {16, {"b6"}},     {15, {"b20"}},
      {17, {"temp29"}}, {18, {"temp36"}},
      {19, {"b9"}},     {20, {"b13"}},
      {21, {"temp31"}}, {22, {"temp23"}},
      {23, {"b4"}},     {24, {"b7"}},
      {25, {"b27"}},    {26, {"b12"}},
      {27, {"b24"}},    {28, {"temp19"}},
      {29, {"b8"}},     {30, {"b11"}},
      {31, {"b23"}},    {32, {"a44"}},
      {33, {"a53"}},    {34, {"b26"}},
      {35, {"b10"}},    {36, {"b25"}},
  };
  return rows;
}

// An icon frame set on closing when its condition holds.
struct IconRow {
  engine::Condition when;
  int frame;
};

// Returns a refresh step that owns its copy of the rows. It doesn't stop at the first match, so if
// two rows held, the later frame would stay. The tables avoid that by excluding the next flag: for
// item 17, a24 without a25 gives frame 2, and once a25 is set only the next row can hold, giving
// frame 3.
std::function<void(engine::Room&)> icon(int item, std::vector<IconRow> rows) {
  return [item, rows = std::move(rows)](engine::Room& r) {
    for (const IconRow& row : rows) {
      if (r.holds(row.when)) show(r, "inventory.obj" + std::to_string(item), row.frame);
    }
  };
}

// Brings the bar icon of item 10 in line with its panel: frame 3 once a7 is set, and each thing
// taken out of the box hidden in the icon too.
void closeBox(engine::Room& r) {
  if (r.flags().get("a7")) show(r, "inventory.obj10", 3);
  // The order ties each item to its mark flag: 5 to a9, 6 to a10, 17 to a11, 18 to a12 and 25 to
  // a13. Reordering the list would change what the stored flags mean.
  const int items[] = {5, 6, 17, 18, 25};
  for (int i = 0; i < 5; ++i) {
    const std::string taken = "temp" + std::to_string(items[i]);
    const std::string mark = "a" + std::to_string(9 + i);
    // Skips things still in the box and those already marked, so each one is hidden in the icon
    // once.
    if (!r.flags().get(taken) || r.flags().get(mark)) continue;
    r.flags().set(mark, true);
    if (auto* o = r.part("inventory.obj10.ob" + std::to_string(items[i]))) o->visible = false;
  }
}

// Works like closeBox for a single thing: the first close after temp20 is set marks a41 and hides
// the key in the icon, and later closes return at once.
void closeFlask(engine::Room& r) {
  if (!r.flags().get("temp20") || r.flags().get("a41")) return;
  r.flags().set("a41", true);
  if (auto* o = r.part("inventory.obj34.key")) o->visible = false;
}

// The number k names the panel, its close button and its handler, so panelOf(6, 17, ...) uses
// panel6, close6 and close6func for item 17. An empty refresh, as for panels 3 and 5, means the
// icon needs no change on closing.
engine::PanelSpec panelOf(int k, int item, std::function<void(engine::Room&)> refresh) {
  engine::PanelSpec p =
      engine::PanelSpec::make(item, "panel" + std::to_string(k), "close" + std::to_string(k),
                              {526.8, 313.45}, {537.2, 1289.9}, 0, rt::Ev::Click);
  p.handler = "close" + std::to_string(k) + "func";
  // Every examined item but the bag stays selected while its close-up is open.
  p.keepSelection = item != 22;
  p.consume = PanelConsume::Sweep;
  p.refresh = std::move(refresh);
  return p;
}

// Panel k sits at index k - 1, and the lines after the list rely on it: p[1] is panel 2, p[7] is
// panel 8 and p[9] is panel 10. A panel inserted in the middle would shift those settings to the
// wrong one.
std::vector<engine::PanelSpec> panels() {
  std::vector<engine::PanelSpec> p = {
      panelOf(1, 22, icon(22, {{{"a6", "!temp23"}, 2}})),
      panelOf(2, 10, closeBox),
      panelOf(3, 7, {}),
      panelOf(4, 2, icon(2, {{{"a8", "!temp24"}, 2}})),
      panelOf(5, 28, {}),
      panelOf(6, 17,
              icon(17, {{{"a24", "!a25"}, 2},
                        {{"a25", "!a26"}, 3},
                        {{"a26", "!a27"}, 4},
                        {{"a27", "!a28"}, 5},
                        {{"a28", "!a29"}, 9},
                        {{"a29", "!a30"}, 10},
                        {{"a30", "!temp29"}, 11}})),
      panelOf(7, 21, icon(21, {{{"a33", "!temp31"}, 5}})),
      panelOf(8, 32, icon(32, {{{"a35"}, 2}})),
      panelOf(9, 33, icon(33, {{{"a36"}, 2}})),
      panelOf(10, 34, closeFlask),
      panelOf(11, 18, icon(18, {{{"a55", "!temp36"}, 9}})),
  };
  // The box shows closed again at every opening until its lock is solved, a fresh lock
  // each time; the note shows unfolded once read.
  p[1].opened = [](engine::Room& r) {
    if (!r.flags().get("a7")) show(r, "panel2.obj10", 1);
  };
  p[7].opened = [](engine::Room& r) {
    if (r.flags().get("a35")) show(r, "panel8.obj32", 2);
  };
  // Item 34 can be examined while temp20 is unset, the same flag on which closeFlask hides the
  // key.
  p[9].examinable = {"!temp20"};
  return p;
}

}  // namespace

engine::RoomConfig level3Config() {
  engine::RoomConfig c;
  c.level = 3;
  engine::RoomNames& n = c.names;
  n.pickup = "stobj";
  n.taken = "temp";
  // These prefixes carry a slot number, and the stick and leaf rules match them with onPrefix.
  n.targets = {"lhit", "fhit"};
  n.served = "b";
  n.removed = "d";
  n.backButton = "back_btn";
  n.backArray = "backarray";
  n.hitfunction = "hitobject";
  c.itemCount = 36;
  c.takenFlags = 36;
  c.servedFlags = 28;
  // Must come before the next two lines, which replace values of the shared bar with this level's
  // own.
  engine::useEngineBar(c);
  c.nextFlags = 5;          // inVar1 .. inVar5: one next-button flag more than the engine's bar
  c.nextFollowedPages = 3;  // on pages 3 and 4 the next button is left as it was
  c.startView = "bg1";
  c.startDelayMs = 0;
  c.hideEveryStart = {};
  c.hideFirstStart = {"ophide", "stop_panel"};
  c.coversAtStart = true;
  // One view list serves both hubs, and it doesn't run in number order: "z34" follows "z8". Views
  // missing from it are reached another way, such as "z9" from the door in "z34" and "z35" from
  // "z25", both through oneOff.
  c.hubs = {
      {"bg1array", "hit", "hitfun", {"bg1", "z1"}, {"",    "z2",  "z3",  "z4",  "z5",  "z6",  "z7",
                                                    "z8",  "z34", "z10", "z11", "z12", "z13", "z14",
                                                    "z15", "z22", "z19", "z18", "z21", "z23", "z25",
                                                    "z28", "z30", "z32", "z33"}}};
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
  c.multiUse = {};
  c.removals = removals();
  // The sticks keep two counts. Placing one lowers gcout1, the number shown in the bar, while both
  // stick rules test gtcout1 == 2. The second rule still has to pass after the first has lowered
  // gcout1, so the two can't be merged.
  engine::CountedItem sticks;
  sticks.handler = "addfun1";
  sticks.piecePrefix = "stick";
  sticks.pieceFlag = "bt";
  sticks.item = 1;
  sticks.count = "gcout1";
  sticks.total = "gtcout1";
  sticks.text = "txt1";
  c.counted = {sticks};
  c.stepMs = 100;
  c.endDelayMs = 500;
  c.endScreen = "escapepage";
  c.incAfterScore = true;
  return c;
}

}  // namespace rooms
