// Level 3's puzzles: the box lock's code by visit order, the drawer lock's gate, the leaf
// puzzle's blocking, the maze's walls and end, and the points' obstacles and pairs.
#include "harness.h"

namespace level3test {
namespace {

// Sets the dials of the box lock to `code` (dials start at 1).
void dial(Level3& h, const std::string& prefix, const std::vector<int>& code) {
  for (std::size_t i = 0; i < code.size(); ++i) {
    // Starts at 1 because a dial already shows 1: the code 1, 4, 3, 2 takes 0, 3, 2 and 1 taps.
    // The dials must be untouched beforehand, as the taps are relative.
    for (int k = 1; k < code[i]; ++k) h.tap(prefix + std::to_string(i + 1));
  }
}

TEST(Level3Locks, TheBoxLockOpensAtTheOrderOfFirstVisits) {
  // Each view stands for one digit: z9 is 1, z10 is 4, z11 is 3 and z12 is 2. The code lists them
  // by first visit, so in the last row the repeated z12 and z9 add nothing and the result is 2, 4,
  // 1, 3.
  const std::vector<std::pair<std::vector<const char*>, std::vector<int>>> cases = {
      {{"z9", "z10", "z11", "z12"}, {1, 4, 3, 2}},
      {{"z11", "z9", "z12", "z10"}, {3, 1, 2, 4}},
      {{"z12", "z12", "z10", "z9", "z11", "z9"}, {2, 4, 1, 3}},
  };
  for (const auto& [visits, code] : cases) {
    Level3 h;
    h.give(10);
    for (const char* v : visits) h.go(v);
    // Repeated visits must not lengthen the recorded order, so six entries still leave four
    // records.
    ASSERT_EQ(h.room->pzarray.size(), 4u);
    h.go("bg1");
    h.select(10);
    h.tap("panel2.obj10.box_hit5");
    dial(h, "panel2.obj10.puzzlec1.f", code);
    h.wait(100);
    EXPECT_TRUE(h.flag("a7")) << code[0] << code[1] << code[2] << code[3];
  }
}

TEST(Level3Locks, TheBoxLockCannotOpenBeforeTheFourthClueView) {
  Level3 h;
  h.give(10);
  for (const char* v : {"z9", "z10", "z11"}) h.go(v);
  h.go("bg1");
  h.select(10);
  h.tap("panel2.obj10.box_hit5");
  for (int a = 0; a < 4; ++a) {
    for (int b = 0; b < 4; ++b) h.tap("panel2.obj10.puzzlec1.f4");
    h.tap("panel2.obj10.puzzlec1.f3");
  }
  h.wait(200);
  EXPECT_FALSE(h.flag("a7"));
}

TEST(Level3Locks, TheDrawerLockWaitsForNoteAAndAdvertisesOnTheSolvingPress) {
  Level3 h;
  h.give(32);
  h.go("z35");
  h.wait(10);
  // This is the right combination, entered while a35 is unset, so the wait below must pass without
  // opening the lock.
  dial(h, "puzzlec2.c", {2, 3, 1, 4});
  h.wait(200);
  EXPECT_FALSE(h.flag("a44"));
  h.set({"a35"});
  // Setting the flag does not solve the lock; a press has to. The third dial stands on 1, and four
  // presses bring it back to 1, so only the last one meets the combination and the advert count is
  // exactly 1.
  for (int k = 0; k < 4; ++k) h.tap("puzzlec2.c3");  // a full turn of a dial
  EXPECT_EQ(h.shell->count("interAdFun"), 1);
  EXPECT_FALSE(h.flag("a44"));
  h.wait(100);
  EXPECT_TRUE(h.flag("a44"));
  EXPECT_FALSE(h.room->inBar(32));
  EXPECT_EQ(h.view(), "z25");
  // z25 was entered by the solved lock and not by a tap, and it still has z1 as the place that
  // back leads to.
  EXPECT_EQ(h.room->backStack().back(), "z1");
}

// A room with the leaf puzzle open and ready for presses. Of the flags set, c3 is the one without
// which presses are ignored, as the last leaf test shows.
struct Leaves : Level3 {
  Leaves() {
    set({"c3", "b17", "b18", "b19", "b20", "b21"});
    go("z26");
    wait(10);
  }
  void press(int k) { tap("leafpuz.puzzlec3.l" + std::to_string(k)); }
  int at(int k) const { return frame("leafpuz.puzzlec3.l" + std::to_string(k)); }
};

TEST(Level3Leaves, BlockedLeavesFallBackToOne) {
  {
    Leaves h;
    for (int k : {3, 3, 2}) h.press(k);  // l3 at 3, then l2 1 -> 2
    h.press(2);                          // 2 -> 3 is blocked: back to 1
    EXPECT_EQ(h.at(2), 1);
  }
  {
    Leaves h;
    // Each block builds its own room, so all leaves start at 1. With l5 moved to 4, the very first
    // press of l1 is refused and leaves it at 1.
    for (int i = 0; i < 3; ++i) h.press(5);  // l5 at 4
    h.press(1);
    EXPECT_EQ(h.at(1), 1);
  }
  {
    Leaves h;
    for (int i = 0; i < 5; ++i) h.press(4);  // 1 2 3 4 5 then back to 1
    EXPECT_EQ(h.at(4), 1);
  }
}

TEST(Level3Leaves, TenPressesSolveAndTheLeavesStayArmed) {
  Leaves h;
  // The presses leave l1 to l5 at 2, 4, 3, 4 and 2. The order matters, since a press that is
  // blocked on the way would send its leaf back to 1.
  for (int k : {2, 2, 2, 4, 4, 4, 3, 3, 1, 5}) h.press(k);
  h.press(3);  // breaks it: l3 to 4
  h.press(3);  // 4 -> 5
  EXPECT_EQ(h.at(3), 5);
  // The success was fixed by the tenth press, so it arrives after its delay even though l3 has
  // since moved off its solving place.
  h.wait(100);
  EXPECT_TRUE(h.flag("c2"));
  EXPECT_EQ(h.view(), "z25");
  EXPECT_EQ(h.frame("draw_mc1.pzbox"), 0);  // the drawer is still shut without a44
}

// Back into the drawer's view within the 100 ms after the solving press: the success lands
// on the view shown and enters it again, so the drawer shows what the success opened.
TEST(Level3Late, ASuccessLandingOnTheDrawerViewShowsTheDrawerOpened) {
  {
    Level3 h;
    h.give(32);
    h.set({"a35"});
    h.go("z35");
    h.wait(10);
    dial(h, "puzzlec2.c", {2, 3, 1, 4});
    h.tap("back_btn");
    ASSERT_EQ(h.view(), "z25");
    h.wait(100);
    EXPECT_TRUE(h.flag("a44"));
    EXPECT_EQ(h.frame("draw_mc1"), 2);
    EXPECT_FALSE(h.shown("pz_hit2")) << "the lock cannot be solved a second time";
    EXPECT_EQ(h.shell->count("interAdFun"), 1);
  }
  {
    Leaves h;
    h.set({"a44"});
    for (int k : {2, 2, 2, 4, 4, 4, 3, 3, 1, 5}) h.press(k);
    h.tap("back_btn");
    ASSERT_EQ(h.view(), "z25");
    ASSERT_EQ(h.frame("draw_mc1.pzbox"), 2);
    h.wait(100);
    EXPECT_TRUE(h.flag("c2"));
    EXPECT_EQ(h.frame("draw_mc1.pzbox"), 3);
    EXPECT_FALSE(h.shown("draw_mc1.pz_hit3"));
  }
}

TEST(Level3Leaves, WithoutTheFrameViewTheLeavesIgnorePresses) {
  Level3 h;
  h.set({"b17", "b18", "b19", "b20", "b21"});
  h.go("z26");
  h.wait(10);
  h.tap("leafpuz.puzzlec3.l2");
  EXPECT_EQ(h.frame("leafpuz.puzzlec3.l2"), 1);
}

// The corridor's centre line, stage coordinates.
const std::vector<rt::Point> kMaze = {
    {250, 260}, {250, 360}, {250, 460}, {250, 520}, {350, 520}, {450, 520}, {450, 420}, {450, 320},
    {450, 220}, {450, 160}, {550, 160}, {650, 160}, {650, 260}, {650, 360}, {650, 460}, {650, 520},
    {750, 520}, {850, 520}, {850, 420}, {850, 320}, {850, 220}, {850, 160}};

TEST(Level3Maze, AWallEndsTheDragAndAShortReleaseFails) {
  Level3 h;
  h.go("z18");
  h.wait(10);
  std::vector<rt::Point> wall = {{250, 260}, {300, 260}, {850, 160}};  // through a wall
  h.drag("puzframe_mc1.y1", wall);
  EXPECT_FALSE(h.flag("c1"));
  // Drops the final point, so the pointer is let go at 850, 220 instead of 850, 160. Following the
  // corridor without reaching its end must not solve the maze.
  std::vector<rt::Point> shortOf(kMaze.begin(), kMaze.end() - 1);
  h.drag("puzframe_mc1.y1", shortOf);
  EXPECT_FALSE(h.flag("c1"));
  EXPECT_DOUBLE_EQ(h.obj("puzframe_mc1.ball_mc")->x, -706);
}

TEST(Level3Maze, SolvedItBlocksForEightAndAHalfSecondsThenOffersTheDrop) {
  Level3 h;
  h.give(22);
  h.go("z18");
  h.wait(10);
  h.drag("puzframe_mc1.y1", kMaze);
  EXPECT_TRUE(h.flag("c1"));
  EXPECT_TRUE(h.blocked());
  h.select(22);  // a panel opened and closed meanwhile keeps the view covered
  h.tap("panel1.close1");
  EXPECT_TRUE(h.blocked());
  // The two waits bracket the rest time: nothing at 8400 ms, done by 8600 ms.
  h.wait(8400);
  EXPECT_FALSE(h.flag("a49"));
  h.wait(200);
  EXPECT_TRUE(h.flag("a49"));
  EXPECT_FALSE(h.blocked());
  h.tap("puzframe_mc1.stobj26");
  EXPECT_TRUE(h.flag("temp26"));
  // Entering again rebuilds the view from its flags: the maze stays on its solved frame, and the
  // item already taken is not offered twice.
  h.go("z18");
  EXPECT_EQ(h.frame("puzframe_mc1"), 3);
  EXPECT_FALSE(h.shown("puzframe_mc1.stobj26"));
}

struct Points : Level3 {
  Points() {
    set({"a36"});
    go("z31");
    wait(10);
    // The points stay hidden until their hhit spots are tapped, and this has to be repeated after
    // each entry to the view.
    for (int k = 1; k <= 6; ++k) tap("puzzlec5.hhit" + std::to_string(k));
  }
  // Gives stage coordinates, the same space as the fixed points in the drag paths, so the two can
  // be mixed in one path.
  rt::Point at(int k) const {
    return obj("puzzlec5.s" + std::to_string(k))->boundsOnStage().centre();
  }
};

TEST(Level3Points, ObstaclesForeignPointsAndShortReleasesMakeNothing) {
  Points h;
  ASSERT_TRUE(h.shown("puzzlec5.s1"));
  h.drag("puzzlec5.s1", {{550, 300}, h.at(2)});           // over an obstacle
  h.drag("puzzlec5.s1", {{550, 370}, h.at(4), h.at(2)});  // over a point of pair 2
  h.drag("puzzlec5.s3", {h.at(3)});                       // released on itself
  h.drag("puzzlec5.s5", {{550, 510}});                    // released short
  // Checked once after all four drags, so a line drawn by any of them would be caught here.
  for (const char* line : {"puzzlec5.line1", "puzzlec5.line2", "puzzlec5.line3"}) {
    EXPECT_DOUBLE_EQ(h.obj(line)->alpha, 0) << line;
  }
  // The path by 550, 230 misses the obstacle met at 550, 300. It reaches the partner twice in one
  // drag, and the pair must still be made.
  h.drag("puzzlec5.s1", {{550, 230}, h.at(2), {550, 230}, h.at(2)});
  EXPECT_DOUBLE_EQ(h.obj("puzzlec5.line1")->alpha, 1);
}

TEST(Level3Points, LeavingLosesThePairsAndTheThirdPairSolves) {
  Points h;
  h.give(33);
  h.drag("puzzlec5.s1", {{550, 230}, h.at(2)});
  h.drag("puzzlec5.s4", {{550, 370}, h.at(3)});
  // Entering the same view again counts as leaving it, so both pairs are dropped and the points
  // are hidden.
  h.go("z31");
  h.wait(10);
  EXPECT_FALSE(h.shown("puzzlec5.s1"));
  for (int k = 1; k <= 6; ++k) h.tap("puzzlec5.hhit" + std::to_string(k));
  for (int k : {1, 3, 5}) {
    // Moves across at the point's own height before going to its partner, which joins 1 with 2, 3
    // with 4 and 5 with 6.
    h.drag("puzzlec5.s" + std::to_string(k), {{550, h.at(k).y}, h.at(k + 1)});
  }
  EXPECT_TRUE(h.flag("a53"));
  EXPECT_FALSE(h.room->inBar(33));
  EXPECT_EQ(h.view(), "z30");
  EXPECT_EQ(h.frame("box_mmc"), 5);
  // The flag a53, the spent item and the change of view come at once with the third pair; c6
  // follows within 500 ms in the new view.
  h.wait(500);
  EXPECT_TRUE(h.flag("c6"));
}

}  // namespace
}  // namespace level3test
