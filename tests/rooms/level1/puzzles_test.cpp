// The level 1 puzzles: the clue flag gates them, success sets the flag, moves the room and
// requests an advert in that order, and leaving within the delay ends it.
#include "harness.h"

namespace level1test {
namespace {

struct Puzzle {
  const char* view;
  const char* clip;
  const char* clue;
  const char* solved;
  const char* exit;
  std::vector<int> taps;  // pieces to tap, in order, from the starting pattern
};

const std::vector<Puzzle>& puzzles() {
  static const std::vector<Puzzle> all = {
      {"pzoom1", "ninetiles", "g1", "t1", "zoom3", {2, 5, 6, 7, 8}},
      {"pzoom2", "sixtiles", "g2", "t2", "zoom4", {1, 3, 5}},
      {"pzoom3", "eightstate", "g8", "t3", "zoom5", {1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4,
                                                     4, 4, 4, 4, 4, 4, 6, 6, 6, 6, 6, 6, 6}},
      {"czoom4", "doorlock", "t8", "t7", "zoom1", {1, 3, 3, 3, 4, 4}},
  };
  return all;
}

void solve(Harness& h, const Puzzle& p) {
  for (int k : p.taps) h.tap(std::string(p.clip) + ".q" + std::to_string(k));
}

TEST(Puzzles, OpenOnlyOnATapWithTheClueFoundThenFlagMoveAdvert) {
  for (const Puzzle& p : puzzles()) {
    Harness h;
    h.go(p.view);
    solve(h, p);
    h.wait(200);
    EXPECT_FALSE(h.flag(p.solved)) << p.clip << ": opened without its clue";
    // The clue found while the pieces are right: a tap that leaves them right is needed.
    h.set({p.clue});
    h.wait(200);
    EXPECT_FALSE(h.flag(p.solved)) << p.clip;
    const std::string first = std::string(p.clip) + ".q" + std::to_string(p.taps.front());
    const int last = p.clip == std::string("eightstate") ? 8
                     : p.clip == std::string("doorlock") ? 4
                                                         : 2;
    for (int k = 0; k < last; ++k) h.tap(first);  // one full turn
    EXPECT_FALSE(h.obj(first)->hand) << p.clip << ": pieces stay armed";
    h.wait(99);
    EXPECT_FALSE(h.flag(p.solved)) << p.clip;
    // The advert is asked for after the flag is set and the room has moved.
    bool flagAtAdvert = false;
    std::string viewAtAdvert;
    h.shell->onAdvert = [&] {
      flagAtAdvert = h.flag(p.solved);
      viewAtAdvert = h.view();
    };
    h.wait(1);
    EXPECT_TRUE(flagAtAdvert) << p.clip;
    EXPECT_EQ(viewAtAdvert, p.exit) << p.clip;
    EXPECT_TRUE(h.flag(p.solved)) << p.clip;
    EXPECT_EQ(h.view(), p.exit) << p.clip;
    EXPECT_EQ(h.shell->count("interAdFun"), 1) << p.clip;
  }
}

TEST(Puzzles, LeavingWithinTheSuccessDelayEndsIt) {
  for (const Puzzle& p : puzzles()) {
    Harness h;
    h.set({p.clue});
    h.go(p.view);
    solve(h, p);
    h.tap("back_btn");
    h.wait(500);
    EXPECT_FALSE(h.flag(p.solved)) << p.clip;
    EXPECT_EQ(h.shell->count("interAdFun"), 0) << p.clip;
    h.go(p.view);
    EXPECT_EQ(h.frame(std::string(p.clip) + ".q1"), 1) << p.clip << ": starts afresh";
  }
}

TEST(Puzzles, TheToolboxOpensHalfASecondAfterItsSolvingTap) {
  Harness h;
  h.give(5);
  h.set({"t6"});
  h.tap("inv_box.obj5");
  h.tap("panel2_mc.toolbox.hand1");
  for (const char* d : {"q2", "q2", "q3", "q3", "q3"}) h.tap(std::string("panel2_mc.toolbox.") + d);
  h.wait(499);
  EXPECT_EQ(h.frame("panel2_mc.toolbox"), 2);
  h.wait(1);
  EXPECT_EQ(h.frame("panel2_mc.toolbox"), 3);
  EXPECT_EQ(h.shell->count("interAdFun"), 0);
  EXPECT_TRUE(h.shown("panel2_mc.toolbox.object9"));
}

}  // namespace
}  // namespace level1test
