// Level 4's tile puzzles: targets from the deal, the note's gate, 8 back to 1, reset, the
// first solved back to the hub, the second to the box machine, and success kept when the
// player leaves within its delay.
#include "rooms/level4/puzzles/tiles.h"

#include "harness.h"

namespace level4test {
namespace {

rooms::l4::TilePuzzle* puzzle(Level4& h, const std::string& name) {
  return dynamic_cast<rooms::l4::TilePuzzle*>(h.obj(name));
}

// Taps each tile of the shown puzzle onto its target.
void solve(Level4& h, const std::string& name, int first) {
  auto* p = puzzle(h, name);
  ASSERT_NE(p, nullptr);
  for (int k = 1; k <= 8; ++k) {
    const std::string tile = name + ".f" + std::to_string(first + k - 1);
    for (int taps = (p->targetOf(k) - p->shown(k) + 8) % 8; taps > 0; --taps) h.tap(tile);
  }
}

TEST(Level4Tiles, TargetsAreTheDealRearranged) {
  Level4 h;
  struct Case {
    const char* view;
    const char* name;
    std::vector<int> order;  // targets for the deal 1 .. 8
  };
  for (const Case& c : {Case{"z2", "puzzled5", {8, 5, 6, 3, 4, 7, 2, 1}},
                        Case{"z3", "puzzled4", {7, 5, 8, 1, 6, 4, 3, 2}}}) {
    h.go(c.view);
    auto* p = puzzle(h, c.name);
    ASSERT_NE(p, nullptr);
    for (int k = 1; k <= 8; ++k) {
      EXPECT_EQ(p->shown(k), p->deal().at(k - 1));
      EXPECT_EQ(p->targetOf(k), p->deal().at(c.order[static_cast<std::size_t>(k - 1)] - 1));
      EXPECT_NE(p->targetOf(k), p->shown(k)) << "a fresh deal is never solved";
    }
  }
}

TEST(Level4Tiles, TheNoteGatesTheNextTapAndTilesWrap) {
  Level4 h;
  h.go("z2");
  solve(h, "puzzled5", 1);
  h.wait(200);
  EXPECT_FALSE(h.flag("a1")) << "solved without the note";
  EXPECT_EQ(h.view(), "z2");
  h.set({"a55"});
  // A full turn of one tile (8 taps, through 8 -> 1) ends on target and tests again.
  for (int i = 0; i < 8; ++i) h.tap("puzzled5.f1");
  EXPECT_TRUE(h.flag("a1"));
  EXPECT_EQ(h.view(), "z2");
  h.wait(100);
  EXPECT_EQ(h.view(), "bg1");
  EXPECT_EQ(h.shell->count("interAdFun"), 1);
  EXPECT_FALSE(h.shown("hit1"));
}

TEST(Level4Tiles, ResetShowsTheDealAgain) {
  Level4 h;
  h.go("z3");
  auto* p = puzzle(h, "puzzled4");
  std::vector<int> start;
  for (int k = 1; k <= 8; ++k) start.push_back(p->shown(k));
  h.tap("puzzled4.f9");
  h.tap("puzzled4.f12");
  h.tap("puzzled4.reset_btn1");
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(p->shown(k), start[static_cast<std::size_t>(k - 1)]);
  h.tap("puzzled4.f9");
  EXPECT_EQ(p->shown(1), start[0] % 8 + 1) << "one handler after reset: one step per tap";
}

TEST(Level4Tiles, TheSecondSolvedLeadsToTheBoxMachineEvenWhenThePlayerLeaves) {
  for (bool leave : {false, true}) {
    Level4 h;
    h.set({"a55", "a1"});
    h.go("z3");
    solve(h, "puzzled4", 9);
    EXPECT_TRUE(h.flag("a2"));
    if (leave) h.tap("back_btn");
    h.wait(100);
    EXPECT_TRUE(h.flag("a3")) << "leave " << leave;
    EXPECT_EQ(h.view(), "z6") << "leave " << leave;
  }
}

TEST(Level4Tiles, HubThumbnailsAreDealtAfreshOnEveryEntry) {
  Level4 h;
  auto thumbs = [&h](int first) {
    std::vector<int> v;
    for (int k = 0; k < 8; ++k)
      v.push_back(
          h.frame("fish" + std::to_string(first == 1 ? 1 : 2) + ".f" + std::to_string(first + k)));
    return v;
  };
  EXPECT_EQ(thumbs(1), h.room->genArray1);
  EXPECT_EQ(thumbs(9), h.room->genArray1);
  h.set({"a1"});
  h.go("bg1");
  const std::vector<int>& g = h.room->genArray2;
  EXPECT_EQ(thumbs(1), (std::vector<int>{g[7], g[4], g[5], g[2], g[3], g[6], g[1], g[0]}));
  EXPECT_FALSE(h.shown("hit1"));
}

}  // namespace
}  // namespace level4test

namespace level4test {
namespace {

// The note of item 32 opens from the bar, unfolds (the tiles' gate) and keeps its item;
// swept while its close-up is open, the item does not come back when it closes.
TEST(Level4Note, UnfoldingOpensTheGateAndASweptItemStaysGone) {
  for (bool swept : {false, true}) {
    Level4 h;
    h.give(32);
    h.tap("inventory.obj32");
    EXPECT_EQ(h.openPanel(), "panel9");
    EXPECT_EQ(h.room->selectedItem(), 32);
    EXPECT_TRUE(h.blocked());
    h.tap("panel9.obj32.paper_hit3v");
    EXPECT_TRUE(h.flag("a55"));
    if (swept) {
      h.set({"a3"});
      h.room->moveinventory();
    }
    h.tap("panel9.close9");
    EXPECT_FALSE(h.blocked());
    EXPECT_EQ(h.shown("inventory.obj32"), !swept);
    if (!swept) {
      EXPECT_EQ(h.frame("inventory.obj32"), 2);
    }
  }
}

}  // namespace
}  // namespace level4test
