// Level 4's use rules: each rule by its item, view, flags, clip frame and counter, fires
// or only drops the selection; the multi-use items, the rope's count, the checks that
// finish the rope and the fan; the small box that leads to the box machine.
#include "harness.h"

namespace level4test {
namespace {

using rooms::level4;

struct RuleCase {
  const char* name;
  int item;
  const char* view;
  int handler;
  std::vector<const char*> flags;                   // set before the press
  std::vector<std::pair<const char*, int>> frames;  // clips shown at a frame before it
  int pieces;                                       // rope pieces taken (gcout)
  const char* served;                               // the rule's flag: set when it fires
  bool fires;
};

void PrintTo(const RuleCase& c, std::ostream* os) {
  *os << c.name;
}

class Level4RuleTable : public ::testing::TestWithParam<RuleCase> {};

TEST_P(Level4RuleTable, FiresOrOnlyDeselects) {
  const RuleCase& c = GetParam();
  Level4 h;
  for (const char* f : c.flags) h.room->flags().set(f, true);
  h.give(c.item);
  h.room->flags().setInt("gcout", c.pieces);
  h.room->flags().setInt("gtcout", c.pieces);
  h.go(c.view);
  for (auto [clip, f] : c.frames) {
    auto* o = h.obj(clip);
    ASSERT_TRUE(o && o->asClip()) << clip;
    o->asClip()->gotoAndStop(f);
  }
  h.room->select(c.item);
  int adsBefore = h.shell->count("interAdFun");
  if (c.handler == level4::kBox) {
    rt::PointerEvent e;
    h.room->boxfun1(e);
  } else {
    h.room->useOn(c.handler, nullptr);
  }
  EXPECT_EQ(h.flag(c.served), c.fires);
  EXPECT_FALSE(h.flag("fix")) << "no rule sets fix";
  EXPECT_EQ(h.room->selectedItem(), 0) << "every press with an item ends its selection";
  if (!c.fires) {
    EXPECT_TRUE(h.room->inBar(c.item));
    EXPECT_EQ(h.shell->count("interAdFun"), adsBefore + (c.handler == level4::kBox ? 1 : 0));
  }
  EXPECT_TRUE(barWhole(*h.room));
}

constexpr int S = level4::kScene;

INSTANTIATE_TEST_SUITE_P(
    Rules, Level4RuleTable,
    ::testing::Values(
        RuleCase{"r1", 31, "z6", S, {}, {}, 0, "b1", true},
        RuleCase{"r1_elsewhere", 31, "z9", S, {}, {}, 0, "b1", false},
        RuleCase{"r1_done", 31, "z6", S, {"b1"}, {}, 0, "b2", false},
        RuleCase{"r2", 23, "z9", S, {}, {}, 0, "b2", true},
        RuleCase{"r3", 3, "z46", S, {}, {}, 0, "b3", true},
        RuleCase{"r4", 19, "z17", S, {}, {}, 0, "b4", true},
        RuleCase{"r5", 15, "z15", S, {}, {}, 0, "b5", true},
        RuleCase{"r6_before_r5", 15, "z21", S, {}, {}, 0, "b6", false},
        RuleCase{"r6", 15, "z21", S, {"b5"}, {}, 0, "b6", true},
        RuleCase{"r7", 14, "z26", S, {"b14"}, {{"rope_mc", 2}}, 2, "b7", true},
        RuleCase{"r7_one_piece", 14, "z26", S, {"b14"}, {{"rope_mc", 2}}, 1, "b7", false},
        RuleCase{"r7_before_r14", 14, "z26", S, {}, {{"rope_mc", 2}}, 2, "b7", false},
        RuleCase{"r7_rope_moved_on", 14, "z26", S, {"b14"}, {{"rope_mc", 3}}, 2, "b7", false},
        RuleCase{"r14", 28, "z26", S, {}, {}, 0, "b14", true},
        RuleCase{"r9", 13, "z37", S, {}, {}, 0, "b9", true},
        RuleCase{"r10", 13, "z38", S, {}, {}, 0, "b10", true},
        RuleCase{"r12", 27, "z18", S, {}, {}, 0, "b12", true},
        RuleCase{"r15", 2, "z32", S, {}, {}, 0, "b15", true},
        RuleCase{"r16", 16, "z39", S, {}, {}, 0, "b16", true},
        RuleCase{"r17_before_r16", 6, "z39", S, {}, {}, 0, "b17", false},
        RuleCase{"r17", 6, "z39", S, {"b16"}, {}, 0, "b17", true},
        RuleCase{"r20_note_unread", 1, "z39", S, {}, {{"faan_mc", 26}}, 0, "b20", false},
        RuleCase{"r20_fan_not_run", 1, "z39", S, {"a29"}, {{"faan_mc", 2}}, 0, "b20", false},
        RuleCase{"r20", 1, "z39", S, {"a29"}, {{"faan_mc", 26}}, 0, "b20", true},
        RuleCase{"r18", 22, "z40", S, {}, {}, 0, "b18", true},
        RuleCase{"r19_net_not_down", 17, "z29", S, {}, {}, 0, "b19", false},
        RuleCase{"r19", 17, "z29", S, {}, {{"fish_tank", 2}}, 0, "b19", true},
        RuleCase{"r8", 14, "bg1", level4::kStick, {}, {}, 2, "b8", true},
        RuleCase{"r8_one_piece", 14, "bg1", level4::kStick, {}, {}, 1, "b8", false},
        RuleCase{"r11_before_r8", 26, "bg1", level4::kStick1, {}, {}, 0, "b11", false},
        RuleCase{"r11", 26, "bg1", level4::kStick1, {"b8"}, {}, 0, "b11", true},
        RuleCase{"r13_card_inside", 5, "bg1", level4::kBox, {}, {}, 0, "b13", false},
        RuleCase{"r13", 5, "bg1", level4::kBox, {"temp9"}, {}, 0, "b13", true},
        RuleCase{"r21", 30, "bg1", level4::kLaddle, {}, {}, 0, "b21", true},
        RuleCase{"r21_wrong_item", 31, "bg1", level4::kLaddle, {}, {}, 0, "b21", false}),
    [](const ::testing::TestParamInfo<RuleCase>& i) { return std::string(i.param.name); });

// A rule of one view's handler never fires on a target of another handler.
TEST(Level4Rules, AnItemWithARuleElsewhereOnlyDeselects) {
  Level4 h;
  h.give(31);
  h.go("z6");
  h.room->select(31);
  h.room->useOn(level4::kLaddle, nullptr);
  EXPECT_FALSE(h.flag("b1"));
  EXPECT_FALSE(h.flag("b21"));
  EXPECT_TRUE(h.room->inBar(31));
}

// Item 15 hides while the big boat works and comes back for its second use; item 13 the
// same between the beds. Each leaves the bar only with both uses done.
TEST(Level4Rules, MultiUseItemsLeaveOnlyAfterBothUses) {
  struct Case {
    int item;
    const char* first;
    const char* second;
  };
  for (const Case& c : {Case{15, "z15", "z21"}, Case{13, "z37", "z38"}}) {
    Level4 h;
    h.give(c.item);
    h.give(30);
    h.go(c.first);
    h.room->select(c.item);
    h.room->useOn(level4::kScene, nullptr);
    EXPECT_FALSE(h.shown("inventory.obj" + std::to_string(c.item))) << c.item;
    EXPECT_FALSE(h.room->consumed(c.item)) << "its slot is kept";
    h.room->barItem(c.item)->visible = true;  // the clip's resting frame shows it again
    h.go(c.second);
    h.room->select(c.item);
    h.room->useOn(level4::kScene, nullptr);
    EXPECT_TRUE(h.room->consumed(c.item)) << c.item;
    EXPECT_FALSE(h.shown("inventory.obj" + std::to_string(c.item)));
    EXPECT_TRUE(barWhole(*h.room));
  }
}

// The rope, with both pieces, is used in either order: its count reads 2, 1, and it leaves
// the bar with the second use, followed by one advert.
TEST(Level4Rules, TheRopeCountsDownAndLeavesAfterItsSecondUseInEitherOrder) {
  for (bool sceneFirst : {true, false}) {
    Level4 h;
    h.set({"b14"});
    auto* rope = h.obj("inventory.obj14.txt");
    ASSERT_TRUE(rope && rope->asText());
    h.give(14);
    h.room->flags().setInt("gcout", 2);
    h.room->flags().setInt("gtcout", 2);
    auto scene = [&h] {
      h.go("z26");
      h.obj("rope_mc")->asClip()->gotoAndStop(2);
      h.room->select(14);
      h.room->useOn(level4::kScene, nullptr);
    };
    auto panel = [&h] {
      h.room->select(14);
      h.room->useOn(level4::kStick, nullptr);
    };
    int ads = h.shell->count("interAdFun");
    if (sceneFirst)
      scene();
    else
      panel();
    EXPECT_EQ(rope->asText()->text(), "1");
    EXPECT_EQ(h.count("gtcout"), 1);
    EXPECT_TRUE(h.room->inBar(14));
    EXPECT_EQ(h.shell->count("interAdFun"), ads);
    if (sceneFirst)
      panel();
    else
      scene();
    EXPECT_EQ(rope->asText()->text(), "0");
    EXPECT_TRUE(h.flag("b7") && h.flag("b8"));
    EXPECT_TRUE(h.room->consumed(14));
    EXPECT_EQ(h.shell->count("interAdFun"), ads + 1);
  }
}

// The fan moves on once cotton and item 22 are both used: at once with an advert when the
// cotton comes last on its own view, on the next entry of the fan's view when item 22 comes
// last on "z40".
TEST(Level4Rules, FreeffInBothOrders) {
  for (bool cottonLast : {true, false}) {
    Level4 h;
    h.set({"b16"});
    h.give(6);
    h.give(22);
    auto cotton = [&h] {
      h.go("z39");
      h.room->select(6);
      h.room->useOn(level4::kScene, nullptr);
    };
    auto battery = [&h] {
      h.go("z40");
      h.room->select(22);
      h.room->useOn(level4::kScene, nullptr);
    };
    if (cottonLast)
      battery();
    else
      cotton();
    int ads = h.shell->count("interAdFun");
    if (cottonLast)
      cotton();
    else
      battery();
    EXPECT_TRUE(h.flag("b17") && h.flag("b18"));
    if (cottonLast) {
      EXPECT_EQ(h.frame("faan_mc"), 4);
      EXPECT_EQ(h.shell->count("interAdFun"), ads + 1);
    } else {
      EXPECT_EQ(h.shell->count("interAdFun"), ads);
      h.go("z39");
      EXPECT_EQ(h.frame("faan_mc"), 4);
    }
  }
}

TEST(Level4Rules, TheSmallBoxOffersTheSteelBarThatOpensTheBoxMachine) {
  Level4 h;
  h.go("z5");
  h.tap("stobj24");
  h.go("z8");
  h.tap("stobj30");
  h.select(24);
  EXPECT_EQ(h.openPanel(), "panel8");
  h.select(30);
  h.tap("panel8.laddle_hit");
  EXPECT_TRUE(h.flag("b21"));
  EXPECT_TRUE(h.flag("a53"));
  EXPECT_FALSE(h.room->inBar(30));
  h.tap("panel8.obj24.stobj31");
  EXPECT_TRUE(h.room->inBar(31));
  h.tap("panel8.close8");
  EXPECT_FALSE(h.room->inBar(24)) << "emptied, item 24 leaves on closing";
  EXPECT_TRUE(barWhole(*h.room));
  h.go("z6");
  h.use(31, "steel_hit");
  EXPECT_TRUE(h.flag("b1"));
  EXPECT_EQ(h.frame("box_mc"), 3);
  EXPECT_FALSE(h.room->inBar(31));
  EXPECT_EQ(h.shell->count("interAdFun"), 1);
  h.go("z6");
  EXPECT_FALSE(h.shown("steel_hit"));
  EXPECT_EQ(h.frame("box_mc"), 3);
}

TEST(Level4Rules, ARefusedItemOnlyDeselects) {
  Level4 h;
  h.give(30);
  h.go("z6");
  h.use(30, "steel_hit");
  EXPECT_EQ(h.room->selectedItem(), 0);
  EXPECT_FALSE(h.flag("b1"));
  EXPECT_TRUE(h.room->inBar(30));
  EXPECT_TRUE(h.shown("steel_hit"));
}

}  // namespace
}  // namespace level4test
