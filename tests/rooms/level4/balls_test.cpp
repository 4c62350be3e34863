// Level 4's ball puzzle: each ball dragged straight home -> target lands there; a wall sends
// the ball home at that move, mid-drag; a target beats a hole; a ball dropped anywhere else
// goes home; a ball moved off its target stops counting; nothing without the clue; a press
// and release alone tests again; the solving release opens the first drawer door.
#include "rooms/level4/puzzles/balls.h"

#include "../monkey.h"
#include "harness.h"

namespace level4test {
namespace {

std::string ball(int n) {
  return "puzzled3.ball" + std::to_string(n);
}

rt::Point centre(Level4& h, const std::string& path) {
  return h.obj(path)->boundsOnStage().centre();
}

rt::Point at(Level4& h, int n) {
  auto* b = h.obj(ball(n));
  return {b->x, b->y};
}

// Drags ball n in ten straight steps to the centre of `zone` and releases it there.
void dragTo(Level4& h, int n, const std::string& zone) {
  rt::Point from = centre(h, ball(n)), to = centre(h, "puzzled3." + zone);
  std::vector<rt::Point> path;
  for (int i = 1; i <= 10; ++i)
    path.push_back({from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10});
  h.drag(ball(n), path);
}

rooms::l4::puzzled3* board(Level4& h) {
  return dynamic_cast<rooms::l4::puzzled3*>(h.obj("puzzled3"));
}

TEST(Level4Balls, EveryBallGoesStraightHomeToTargetAndTheLastOpensTheDoor) {
  Level4 h;
  h.set({"a51"});
  h.go("z22");
  for (int n = 1; n <= 8; ++n) {
    dragTo(h, n, "shit" + std::to_string(n));
    if (n == 8) break;
    EXPECT_TRUE(board(h)->onTarget(n)) << n;
    const auto* target = h.obj("puzzled3.shit" + std::to_string(n));
    EXPECT_EQ(at(h, n).x, target->x) << n;
    EXPECT_EQ(at(h, n).y, target->y) << n;
  }
  EXPECT_TRUE(h.flag("a32"));
  EXPECT_EQ(h.view(), "z23") << "at once, on the solving release";
  EXPECT_EQ(h.shell->count("interAdFun"), 1);
  EXPECT_EQ(h.frame("draw1_mc.door1"), 2);
  EXPECT_FALSE(h.shown("pzhit1"));
}

TEST(Level4Balls, AWallSendsTheBallHomeMidDrag) {
  struct Case {
    int ball;
    const char* wall;
  };
  for (const Case& c : {Case{1, "hit1"}, Case{2, "ahit1"}, Case{3, "hit4"}, Case{4, "bhit2"},
                        Case{5, "bhit4"}, Case{6, "bhit5"}, Case{7, "chit1"}, Case{8, "hit6"}}) {
    Level4 h;
    h.go("z22");
    const rt::Point home = at(h, c.ball);
    h.rt->pointerDown(centre(h, ball(c.ball)));
    EXPECT_EQ(at(h, c.ball).x, home.x) << "a press alone does not move it";
    h.rt->pointerMove({centre(h, ball(c.ball)).x + 3, centre(h, ball(c.ball)).y});
    EXPECT_NE(at(h, c.ball).x, home.x) << c.ball << " follows the pointer";
    h.rt->pointerMove(centre(h, std::string("puzzled3.") + c.wall));
    EXPECT_EQ(at(h, c.ball).x, home.x) << c.ball << " home at the touch";
    EXPECT_EQ(at(h, c.ball).y, home.y) << c.ball;
    // The pointer still down: further moves do not drag it, the release leaves it home.
    h.rt->pointerMove(centre(h, "puzzled3.shit" + std::to_string(c.ball)));
    h.rt->pointerUp(centre(h, "puzzled3.shit" + std::to_string(c.ball)));
    EXPECT_EQ(at(h, c.ball).x, home.x) << c.ball;
    EXPECT_FALSE(board(h)->onTarget(c.ball));
    // Pressed again, it drags again.
    dragTo(h, c.ball, "shit" + std::to_string(c.ball));
    EXPECT_TRUE(board(h)->onTarget(c.ball)) << c.ball;
  }
}

TEST(Level4Balls, WhereAReleasedBallComesToRest) {
  struct Case {
    const char* what;
    const char* zone;  // dropped on this zone's centre, or between `zone` and `other`
    const char* other;
    const char* restsOn;  // "" = home
    bool onTarget;
  };
  const Case cases[] = {
      {"its target", "shit1", nullptr, "shit1", true},
      {"its first hole", "yhit1", nullptr, "yhit1", false},
      {"its second hole", "yhit2", nullptr, "yhit2", false},
      {"target and hole at once", "shit1", "yhit2", "shit1", true},
      {"another ball's target", "shit2", nullptr, "", false},
      {"another ball's hole", "yhit3", nullptr, "", false},
  };
  for (const Case& c : cases) {
    Level4 h;
    h.go("z22");
    const rt::Point home = at(h, 1);
    rt::Point drop = centre(h, std::string("puzzled3.") + c.zone);
    if (c.other) {
      rt::Point o = centre(h, std::string("puzzled3.") + c.other);
      drop = {(drop.x + o.x) / 2, (drop.y + o.y) / 2};
    }
    h.drag(ball(1), {drop});
    rt::Point want = home;
    if (*c.restsOn) {
      auto* z = h.obj(std::string("puzzled3.") + c.restsOn);
      want = {z->x, z->y};
    }
    EXPECT_EQ(at(h, 1).x, want.x) << c.what;
    EXPECT_EQ(at(h, 1).y, want.y) << c.what;
    EXPECT_EQ(board(h)->onTarget(1), c.onTarget) << c.what;
  }
}

TEST(Level4Balls, OnlyBallsStillOnTargetCountAndTheClueIsNeeded) {
  Level4 h;
  h.go("z22");
  for (int n = 1; n <= 8; ++n) dragTo(h, n, "shit" + std::to_string(n));
  EXPECT_FALSE(h.flag("a32")) << "the clue of z10 not seen";
  EXPECT_EQ(h.view(), "z22");
  h.set({"a51"});
  // Ball 1 off its target into its hole: the other seven on target do not solve.
  dragTo(h, 1, "yhit1");
  EXPECT_FALSE(board(h)->onTarget(1));
  dragTo(h, 8, "shit8");
  EXPECT_FALSE(h.flag("a32"));
  dragTo(h, 1, "shit1");
  EXPECT_TRUE(h.flag("a32"));
  EXPECT_EQ(h.view(), "z23");
  h.go("z22");
  ASSERT_NE(board(h), nullptr);
  EXPECT_FALSE(board(h)->onTarget(1)) << "a new board every entry";
  // A press and release without a move on a ball at rest tests again.
  Level4 again;
  again.go("z22");
  for (int n = 1; n <= 8; ++n) dragTo(again, n, "shit" + std::to_string(n));
  again.set({"a51"});
  again.drag(ball(3), {});  // press and release in place
  EXPECT_TRUE(again.flag("a32"));
}

// The board's artwork: balls 18 across and above every zone, targets and holes 18 by 18
// centred on their points (where a ball dropped on them rests: see above).
TEST(Level4Balls, TheArtworkAgreesWithTheTable) {
  Level4 h;
  h.go("z22");
  auto* p = h.obj("puzzled3");
  EXPECT_EQ(p->x, 600);
  EXPECT_EQ(p->y, 330);
  for (int n = 1; n <= 8; ++n) {
    rt::Rect b = h.obj(ball(n))->boundsOnStage();
    EXPECT_EQ(b.w, 18);
    EXPECT_TRUE(h.reaches(ball(n))) << n;
    for (const std::string& z : {"shit" + std::to_string(n), "yhit" + std::to_string(2 * n - 1),
                                 "yhit" + std::to_string(2 * n)}) {
      rt::Rect r = h.obj("puzzled3." + z)->boundsOnStage();
      EXPECT_EQ(r.w, 18) << z;
      EXPECT_EQ(r.centre().x, 600 + h.obj("puzzled3." + z)->x) << z;
    }
  }
}

// Random taps and drags over the puzzles' views, the balls dragged anywhere, with the cards
// and the notes at hand: nothing breaks and the bar stays whole.
TEST(Level4PuzzleMonkey, RandomPlayOnThePuzzlesKeepsTheBarWhole) {
  for (unsigned seed : {7u, 8u}) {
    Level4 h;
    for (int n = 7; n <= 12; ++n) h.give(n);
    h.give(20);
    h.give(17);
    h.set({"a51"});
    roomtest::randomPlay(h, seed,
                         {.steps = 1500,
                          .views = {"z22", "z22", "z23", "z24", "z25", "z29", "z30", "bg1"},
                          .dragFrom = engine::numbered("puzzled3.ball", 1, 8),
                          .back = "back_btn",
                          .pages = 5,
                          .blocker = "stop_panel"});
  }
}

}  // namespace
}  // namespace level4test
