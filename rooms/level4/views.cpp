// The entry of every view of level 4: the hub's start and hotspots, or the close-up's
// fixed parent pushed for the back button, and the view's pick-ups and one-off hotspots.
#include <map>

#include "common/random_number.h"
#include "rooms/level4/puzzles/cards.h"
#include "rooms/level4/room.h"
#include "runtime/runtime.h"

namespace rooms {

namespace {

// What a close-up wires on entry: its parent, its pick-up spots, its use targets, its
// one-off hotspots, the pictures of items it hides once taken, and its restore lines.
struct OneOff {
  // A part name in the view. The default handler name is built from it, so renaming the part also
  // renames the handler unless the row gives its own.
  const char* hotspot;
  const char* label;
  // True hides the hotspot when it is pressed. Rows such as z23's pzhit1 keep it false, so the
  // hotspot is not hidden by its own press.
  bool hides;
  const char* handler = "";  // "": the hotspot's name followed by "fn"
};
// Rows in closeUps() fill these fields by position and may stop early, so the field order is part
// of the table's format. For example {"bg1", {"stobj24"}} gives a parent and one pick-up and
// leaves the rest empty.
struct CloseUp {
  const char* parent;
  std::vector<const char*> pickups = {};
  std::vector<const char*> targets = {};
  std::vector<OneOff> oneOffs = {};
  std::vector<level4::Restore> restore = {};
  // Item numbers, not part names. They only hide pictures of taken items, while an item that can
  // be picked up in the view belongs in `pickups`.
  std::vector<int> displays = {};
};

// The cradle as the views near it show it.
const std::vector<level4::Restore> kCradle = {
    {{"a40"}, "baby_mc", 2}, {{"a41"}, "baby_mc", 3}, {{"a43"}, "baby_mc", 4}};
// Listed from the earliest door state to the latest, because every line that holds is run and the
// last one decides. With a17 and a19 set, the door goes to frame 2 and then rests at frame 4.
const std::vector<level4::Restore> kDoor = {{{"a17"}, "door_mc", 2},
                                            {{"a18"}, "door_mc", 3},
                                            {{"a19"}, "door_mc", 4},
                                            {{"a20"}, "door_mc", 5}};
// For views that only show the rope. z26, where the rope is worked on, has its own lines with the
// same frames that also hide used targets, so a change of frame must be made in both.
const std::vector<level4::Restore> kRope = {
    {{"b14"}, "rope_mc", 2}, {{"b7"}, "rope_mc", 3}, {{"a26"}, "rope_mc", 6}};
const std::vector<level4::Restore> kSmallBoat = {{{"a21"}, "boat_mc1", 2}, {{"b4"}, "boat_mc1", 3}};
// Frame numbers are those of the clip itself, so they need not follow the line count: the second
// state is frame 9.
const std::vector<level4::Restore> kBigBoat = {{{"a23"}, "boaat_mc", 2}, {{"a24"}, "boaat_mc", 9}};

// Keeps the order of the lists and of the lines in them. That order carries meaning, since a later
// line for the same clip overrides an earlier one.
std::vector<level4::Restore> join(std::vector<std::vector<level4::Restore>> parts) {
  std::vector<level4::Restore> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Built once, on the first call, by copying the shared lists above. That call must therefore come
// after this file's constants are initialised, not from another file's static initialiser. A label
// without a row is legal and is handled in enterCloseUp.
const std::map<std::string, CloseUp>& closeUps() {
  static const std::map<std::string, CloseUp> kViews = {
      {"z2", {"bg1"}},
      {"z3", {"bg1"}},
      {"z5", {"bg1", {"stobj24"}}},
      {"z6",
       {"bg1",
        {},
        {"steel_hit"},
        {{"n_hit1", "z8", true}},
        {{{"a3"}, "box_mc.red", 2},
         {{"b1", "!a7"}, "box_mc", 3, "steel_hit"},
         {{"a7"}, "box_mc", 7, "steel_hit"}}}},
      {"z8", {"bg1", {"stobj30"}}},
      {"z9",
       {"bg1",
        {},
        {"stl_hit"},
        {},
        {{{"a8"}, "ball_mc", 2, "stl_hit"}, {{"a9"}, "ball_mc", 3}, {{"a10"}, "ball_mc", 4}}}},
      {"z10", {"z9"}},
      {"z11", {"bg1", {"stobj1"}}},
      {"z12", {"bg1", {"stobj3"}}},
      {"z13", {"z1", {"stobj19"}}},
      {"z14", {"z1", {"stobj15"}}},
      {"z15", {"z1", {}, {}, {}, kBigBoat}},
      {"z16", {"z1", {}, {}, {{"boad_hitt", "z17", true}}, kSmallBoat}},
      {"z17", {"z16", {}, {}, {}, kSmallBoat}},
      {"z18",
       {"bg1",
        {},
        {"hole_hit"},
        {},
        join({{{{"a13"}, "", 0, "chain"},
               {{"a34"}, "hole_mc", 6, "hole_hit"},
               {{"a15"}, "steel_mc", 2, "chain"}},
              kDoor}),
        {1}}},
      {"z21", {"z1", {}, {"b_hit"}, {}, {{{"a25"}, "boaat_mc1", 3, "b_hit"}}}},
      {"z22", {"z23"}},
      {"z23",
       {"bg1",
        {},
        {},
        {{"pzhit1", "z22", false}, {"pzhit2", "z25", false}},
        {{{"a32"}, "draw1_mc.door1", 2, "pzhit1"},
         {{}, "draw1_mc.door2.puzl", level4::kBoard},
         {{"a42"}, "draw1_mc.door2", 2, "pzhit2"}}}},
      {"z24", {"z25"}},
      {"z25", {"z23", {}, {}, {{"card_hit", "z24", false, "cardfn"}}}},
      {"z26",
       {"z1",
        {},
        {"b2_hit"},
        {},
        {{{"b14"}, "rope_mc", 2, "b2_hit"},
         {{"b7"}, "rope_mc", 3, "rope_mc.b1_hit"},
         {{"a26"}, "rope_mc", 6}}}},
      {"z29",
       {"bg1",
        {},
        {},
        {{"fish_hit", "z30", true}},
        {{{"a32"}, "fish_tank.door1", 2},
         {{"a42"}, "fish_tank.door2", 2},
         {{"a16"}, "fish_tank", 2, "fish_hit"},
         {{"a35"}, "fish_tank", 9}}}},
      {"z30", {"z29"}},
      {"z31",
       {"bg1",
        {},
        {},
        {{"k_hit", "z46", true}},
        {{{"a17"}, "door_mc", 2},
         {{"a18"}, "door_mc", 3},
         {{"a19"}, "door_mc", 4},
         {{"a20"}, "door_mc", 5, "k_hit"}}}},
      // The key door turned by item 2 (a36) shows its next frame with its keyhole gone,
      // as after its second step.
      {"z32",
       {"z33",
        {},
        {"ky_hit"},
        {},
        {{{"a36"}, "keydoor", 3, "ky_hit"},
         {{"a37"}, "keydoor", 3, "ky_hit"},
         {{"a38"}, "keydoor", 4}}}},
      {"z33",
       {"z1",
        {},
        {},
        {{"keydoor_hit", "z32", true}},
        {{{"a36"}, "keydoor", 2},
         {{"a37"}, "keydoor", 3},
         {{"a38"}, "keydoor", 4},
         {{"a39"}, "keydoor", 6, "keydoor_hit"},
         {{"a28"}, "bed_mc1", 2}},
        {19}}},
      {"z34", {"z33", {"stobj21", "stobj22"}}},
      {"z36", {"z33", {}, {}, {}, kCradle}},
      {"z37",
       {"z1",
        {"stobj16"},
        {"bedhit1"},
        {},
        join({{{{"a28"}, "bed_mc1", 12, "bedhit1"}, {{"a27"}, "bed_mc2", 2}}, kCradle})}},
      {"z38", {"z1", {"stobj16"}, {"bedhit2"}, {}, {{{"a27"}, "bed_mc2", 12, "bedhit2"}}}},
      {"z39",
       {"z1",
        {},
        {"fan_hit"},
        {},
        join({kCradle,
              {{{"b16"}, "faan_mc", 2, "fan_hit"},
               {{"b17"}, "faan_mc", 2, "faan_mc.fan_hit1"},
               {{"b18"}, "faan_mc", 2, "faan_mc.fan_hit2"},
               {{"b17", "b18", "!a43"}, "faan_mc", 4},
               {{"a43"}, "faan_mc", 26},
               {{"a44"}, "faan_mc.baby1_mc1", 4},
               {{"temp18"}, "faan_mc.baby1_mc1", 5}},
              kRope})}},
      {"z40", {"z39", {}, {"fan_hit3"}}},
      {"z42", {"z1", {"stobj16"}, {}, {}, {{{"a27"}, "bed_mc2", 2}}}},
      {"z43", {"z39", {"stobj18"}}},
      {"z45", {"bg1", {"stobj23"}}},
      {"z46",
       {"z31",
        {},
        {"key_hit"},
        {},
        {{{"a17"}, "door_mc", 2, "key_hit"}, {{"a18"}, "door_mc", 3}, {{"a19"}, "door_mc", 4}}}},
  };
  return kViews;
}

// The hub's machine, fish tank, door and hole, restored after its start.
const std::vector<level4::Restore>& bg1Lines() {
  // The box_mc lines follow the machine's progress. With a3, b1 and a7 set, it passes frames 2 and
  // 3 and rests at 4. Hiding adds up instead: once a46 hides hit6, no later line shows it again,
  // whichever frame wins.
  static const std::vector<level4::Restore> kLines =
      join({{{{"a3"}, "box_mc", 2},
             {{"b1"}, "box_mc", 3},
             {{"a7"}, "box_mc", 4},
             {{"a46"}, "box_mc", 5, "hit6"},
             {{"a47"}, "box_mc", 6},
             {{"a48"}, "box_mc", 7},
             {{"a11"}, "box_mc", 8},
             {{"a12"}, "box_mc", 9},
             {{"a8"}, "box_mc", 10},
             {{"a9"}, "box_mc", 11},
             {{"a10"}, "box_mc", 12},
             {{"a13", "a14"}, "box_mc", 13},
             {{"a15"}, "box_mc", 14},
             {{"temp1", "temp3"}, "box_mc", 15},
             {{}, "fish_tank.door2.puzl", level4::kBoard},
             {{"a32"}, "fish_tank.door1", 2},
             {{"a42"}, "fish_tank.door2", 2},
             {{"a16"}, "fish_tank", 2, "hit9"},
             {{"a35"}, "fish_tank", 3}},
            kDoor,
            {{{"a34"}, "hole_mc", 6}}});
  return kLines;
}

// The bedroom's boats, rope, beds, fan and key door.
const std::vector<level4::Restore>& z1Lines() {
  // The fan lines build on each other. With b16, b17 and b18 set and a43 clear, the fan is sent to
  // frame 2 three times and then to 4; once a43 is set, the frame 4 line is skipped and it ends at
  // 26. The lines for baby1_mc1 come after those of faan_mc, the clip that contains it.
  static const std::vector<level4::Restore> kLines = join({kSmallBoat,
                                                           kBigBoat,
                                                           {{{"a25"}, "boaat_mc1", 3}},
                                                           kRope,
                                                           {{{"a28"}, "bed_mc1", 2},
                                                            {{"a27"}, "bed_mc2", 2},
                                                            {{"b16"}, "faan_mc", 2},
                                                            {{"b17"}, "faan_mc", 2},
                                                            {{"b18"}, "faan_mc", 2},
                                                            {{"b17", "b18", "!a43"}, "faan_mc", 4},
                                                            {{"a43"}, "faan_mc", 26, "hit11"},
                                                            {{"a44"}, "faan_mc.baby1_mc1", 4},
                                                            {{"temp18"}, "faan_mc.baby1_mc1", 5},
                                                            {{"a36"}, "keydoor", 2},
                                                            {{"a37"}, "keydoor", 3},
                                                            {{"a38"}, "keydoor", 4},
                                                            {{"a39"}, "keydoor", 6}}});
  return kLines;
}

}  // namespace

// Callers must check the result before wiring anything more, because on false the lines left over
// belong to a view that is no longer current. Lines run before the move are not undone.
bool level4::restore(const std::vector<Restore>& lines) {
  // Taken before the first line runs, so that each later comparison is with the view being
  // restored and not with one a script has moved to.
  const std::string label = currentLabel();
  for (const Restore& line : lines) {
    if (!holds(line.when)) continue;
    if (!line.hides.empty()) {
      // A missing part is passed over silently, so a misspelt name shows no error here.
      // restoreProblems is what reports it.
      if (auto* o = part(line.hides)) o->visible = false;
    }
    // kBoard is -1 and is tested first. Frame 0 matches neither branch and makes a line that only
    // hides: z18's a13 line has an empty clip and frame 0, and just removes the chain.
    if (line.frame == kBoard) {
      showBoard(line.clip);
    } else if (line.frame > 0) {
      engine::show(*this, line.clip, line.frame);
    }
    if (currentLabel() != label) return false;  // a frame script moved the room on
  }
  return true;
}

// Problems are labelled by table and zero-based line, so "z6 restore[2]" is the third line of z6's
// list.
std::vector<std::string> level4::restoreProblems(const std::string& table,
                                                 const std::vector<Restore>& lines) const {
  std::vector<std::string> out;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string row = table + "[" + std::to_string(k) + "]";
    for (auto& p : rowProblems(row, lines[k].when, lines[k].clip)) out.push_back(std::move(p));
    // The hidden part is checked like a clip, with an empty condition so that a bad flag in the
    // line's real condition is not reported twice.
    for (auto& p : rowProblems(row, {}, lines[k].hides)) out.push_back(std::move(p));
  }
  return out;
}

// Covers the close-up table only. Pick-ups, the hubs' numbered hotspots and the targets armed
// inside item close-ups are not in this list.
std::vector<std::string> level4::ownControls() const {
  std::vector<std::string> out;
  for (const auto& [label, v] : closeUps()) {
    for (const char* t : v.targets) out.emplace_back(t);
    for (const OneOff& o : v.oneOffs) out.emplace_back(o.hotspot);
  }
  return out;
}

// A shared list such as kDoor is checked through each table that includes it, so a new list is
// covered only once a hub or a close-up row uses it.
std::vector<std::string> level4::viewTableProblems() const {
  std::vector<std::string> out;
  auto add = [&out](std::vector<std::string> more) {
    for (auto& p : more) out.push_back(std::move(p));
  };
  add(restoreProblems("bg1 restore", bg1Lines()));
  add(restoreProblems("z1 restore", z1Lines()));
  for (const auto& [label, v] : closeUps()) add(restoreProblems(label + " restore", v.restore));
  return out;
}

void level4::hideTaken(const std::vector<int>& items) {
  for (int n : items) {
    // Item n counts as taken when its flag temp<n> is set: for 19, temp19 hides stobj19.
    if (!flags().test("temp", n)) continue;
    if (auto* o = part("stobj" + std::to_string(n))) o->visible = false;
  }
}

// Pick-ups and targets are wired before the restore lines run, so those lines can hide a target
// that is already used up. One-off hotspots come last.
void level4::enterCloseUp(const std::string& label) {
  currentbg(label);
  auto it = closeUps().find(label);
  // Reached by z4, z7, z19, z20, z27, z28, z35, z41 and z44, which have no row. They return before
  // enterView, so no parent is pushed and nothing is wired.
  if (it == closeUps().end()) {
    stop();  // a label nothing reaches: an empty frame
    return;
  }
  const CloseUp& v = it->second;
  // The parent comes from the row, not from where the player was: z8 can be opened from z6 by
  // n_hit1, yet its parent is bg1.
  enterView(v.parent);
  for (const char* p : v.pickups) wirePickup(p);
  for (const char* t : v.targets) wireTarget(t);
  hideTaken(v.displays);
  // If a frame script has moved the room on, wiring the hotspots now would act for a view already
  // left.
  if (!restore(v.restore)) return;
  for (const OneOff& o : v.oneOffs) {
    // Tests the first character, so "" selects the default: pzhit1 gets "pzhit1fn". The row for
    // card_hit gives "cardfn", where the default would be "card_hitfn".
    const std::string handler = *o.handler ? o.handler : std::string(o.hotspot) + "fn";
    oneOff(o.hotspot, o.label, o.hides, handler);
  }
}

void level4::bg1() {
  currentbg("bg1");
  // Without a runtime there is no random source, and both arrays keep what they held before.
  if (rt::Runtime* r = runtime()) {
    genArray1 = common::randomNumber::generateRandom(r->random(), 1, 8);
    genArray2 = common::randomNumber::generateRandom(r->random(), 1, 8);
  }
  enterHub("bg1");
  // The thumbnails belong to this hub, so they are left out when a restore line has already led
  // elsewhere.
  if (!restore(bg1Lines())) return;
  thumbnails();
}

void level4::z1() {
  currentbg("z1");
  // This hub is entered like a close-up first, with bg1 as its parent, and only then set up as a
  // hub. bg1 itself pushes no parent.
  enterView("bg1");
  enterHub("z1");
  hideTaken({15, 16, 19});
  // hit21 opens z42, whose only pick-up is item 16, so the way in is closed once that item is
  // taken.
  if (flags().test("temp", 16))
    if (auto* o = part("hit21")) o->visible = false;
  // The result can be ignored because nothing is wired after it.
  restore(z1Lines());
}

void level4::z2() {
  enterCloseUp("z2");
}

void level4::z3() {
  enterCloseUp("z3");
}

void level4::z4() {
  enterCloseUp("z4");
}

void level4::z5() {
  enterCloseUp("z5");
}

void level4::z6() {
  enterCloseUp("z6");
  auto* steel = part("steel_hit");
  auto* box = part("box_mc");
  rt::Clip* boxClip = box ? box->asClip() : nullptr;
  // The two cases exclude each other: b1 with a7 clear puts the box at frame 3, and a7 puts it at
  // frame 7 whatever b1 is.
  if (flag("b1") && !flag("a7")) {
    if (steel) steel->visible = false;
    if (boxClip) boxClip->gotoAndStop(3);
  }
  if (flag("a7")) {
    if (steel) steel->visible = false;
    if (boxClip) boxClip->gotoAndStop(7);
  }
}

void level4::z7() {
  enterCloseUp("z7");
}

void level4::z8() {
  enterCloseUp("z8");
}

void level4::z9() {
  enterCloseUp("z9");
}

// Opening the view is enough to set the flag; no press is needed, and entering again changes
// nothing.
void level4::z10() {
  enterCloseUp("z10");
  flags().set("a51", true);  // the ball puzzle's clue is seen
}

void level4::z11() {
  enterCloseUp("z11");
}

void level4::z12() {
  enterCloseUp("z12");
}

void level4::z13() {
  enterCloseUp("z13");
}

void level4::z14() {
  enterCloseUp("z14");
}

void level4::z15() {
  enterCloseUp("z15");
}

void level4::z16() {
  enterCloseUp("z16");
}

void level4::z17() {
  enterCloseUp("z17");
}

void level4::z18() {
  enterCloseUp("z18");
}

void level4::z19() {
  enterCloseUp("z19");
}

void level4::z20() {
  enterCloseUp("z20");
}

void level4::z21() {
  enterCloseUp("z21");
}

void level4::z22() {
  enterCloseUp("z22");
}

void level4::z23() {
  enterCloseUp("z23");
}

void level4::z24() {
  enterCloseUp("z24");
}

// The board is set up on top of the wired close-up. This row has no restore lines, so no frame
// script run by one can move the room before enterBoard.
void level4::z25() {
  enterCloseUp("z25");
  l4::enterBoard(*this);
}

void level4::z26() {
  enterCloseUp("z26");
}

void level4::z27() {
  enterCloseUp("z27");
}

void level4::z28() {
  enterCloseUp("z28");
}

void level4::z29() {
  enterCloseUp("z29");
}

void level4::z30() {
  enterCloseUp("z30");
}

void level4::z31() {
  enterCloseUp("z31");
}

void level4::z32() {
  enterCloseUp("z32");
}

void level4::z33() {
  enterCloseUp("z33");
}

// Item 22 from here is used on the fan in z40, while item 21 is a note examined in its own
// close-up.
void level4::z34() {
  enterCloseUp("z34");
}

void level4::z35() {
  enterCloseUp("z35");
}

void level4::z36() {
  enterCloseUp("z36");
}

void level4::z37() {
  enterCloseUp("z37");
}

void level4::z38() {
  enterCloseUp("z38");
}

void level4::z39() {
  enterCloseUp("z39");
}

void level4::z40() {
  enterCloseUp("z40");
}

void level4::z41() {
  enterCloseUp("z41");
}

void level4::z42() {
  enterCloseUp("z42");
}

// Taking item 18 here sets temp18, which z1 and z39 read to put baby1_mc1 at frame 5.
void level4::z43() {
  enterCloseUp("z43");
}

void level4::z44() {
  enterCloseUp("z44");
}

void level4::z45() {
  enterCloseUp("z45");
}

// Opened by k_hit in z31. Item 3 is used here on key_hit, and the rule for it checks that this
// view is shown, so renaming the label means changing that rule too.
void level4::z46() {
  enterCloseUp("z46");
}

}  // namespace rooms
