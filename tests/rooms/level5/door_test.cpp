// The tile-swap door: tiles inert before a deal, the deal kept in the room's fields, the
// test 300 ms after each swap on the tiles as they are then, pieces 16 and 20 in either
// order, the door open 300 ms after a passing test, and the room's effects even when the
// view is left meanwhile.
#include "tests/rooms/level5/harness.h"

namespace level5test {
namespace {

const std::string kDoor = "puzz.so1";

void lay(Level5& g, const std::vector<int>& faces) {
  for (int k = 1; k <= 20; ++k) {
    auto* t = g.obj(kDoor + ".s" + std::to_string(k))->asClip();
    t->gotoAndStop(faces[static_cast<std::size_t>(k - 1)]);
  }
}

std::vector<int> solvedFaces() {
  std::vector<int> f;
  for (int k = 1; k <= 20; ++k) f.push_back(k);
  return f;
}

struct DoorTest : ::testing::Test {
  Level5 g;
  void SetUp() override {
    g.go("zoom3");
    g.wait(1);  // armed on the next turn
  }
  void deal() { g.tap(kDoor + ".butt"); }
  void swap(int a, int b) {
    g.tap(kDoor + ".s" + std::to_string(a));
    g.tap(kDoor + ".s" + std::to_string(b));
  }
};

TEST_F(DoorTest, TilesAreInertBeforeTheFirstDeal) {
  lay(g, solvedFaces());
  swap(1, 1);
  g.wait(1000);
  EXPECT_FALSE(g.flag("open1"));
  EXPECT_EQ(g.frame("puzz"), 1);
}

TEST_F(DoorTest, TheDealIsAPermutationKeptInTheRoomsFields) {
  EXPECT_EQ(g.count("deal1"), 0);
  deal();
  std::vector<int> seen;
  for (int k = 1; k <= 20; ++k) {
    int f = g.count("deal" + std::to_string(k));
    EXPECT_EQ(g.frame(kDoor + ".s" + std::to_string(k)), f);
    seen.push_back(f);
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, solvedFaces());
  EXPECT_EQ(g.frame(kDoor + ".butt"), 2);
}

TEST_F(DoorTest, WholePictureOpensTheDoor600MsAfterTheLastSwap) {
  struct Case {
    const char* name;
    int a, b;  // the swap made on the solved layout
    bool opens;
  };
  const Case cases[] = {{"self-swap", 1, 1, true},
                        {"16 and 20 exchanged", 16, 20, true},
                        {"two tiles out", 3, 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Level5 h;
    h.go("zoom3");
    h.wait(1);
    h.tap(kDoor + ".butt");
    lay(h, solvedFaces());
    h.tap(kDoor + ".s" + std::to_string(c.a));
    h.tap(kDoor + ".s" + std::to_string(c.b));
    h.wait(599);
    EXPECT_FALSE(h.flag("open1"));
    h.wait(2);
    EXPECT_EQ(h.flag("open1"), c.opens);
    EXPECT_EQ(h.frame("puzz"), c.opens ? 3 : 1);
    EXPECT_EQ(h.shell->count("interAdFun"), c.opens ? 1 : 0);
  }
}

TEST_F(DoorTest, ATestReadsTheTilesAsTheyAreWhenItRunsAndTheDoorLeadsOn) {
  deal();
  lay(g, solvedFaces());
  swap(2, 2);
  g.wait(100);
  swap(5, 6);  // broken again before the first test: neither test finds it whole
  g.wait(1000);
  EXPECT_FALSE(g.flag("open1"));
  EXPECT_EQ(g.frame("puzz"), 1);
  EXPECT_EQ(g.shell->count("interAdFun"), 0);
  swap(5, 6);  // whole again
  g.wait(601);
  EXPECT_TRUE(g.flag("open1"));
  EXPECT_EQ(g.shell->count("interAdFun"), 1);
  g.tap("puzz.zss6");
  EXPECT_EQ(g.view(), "bg2");
}

TEST_F(DoorTest, ATestPendingWhenTheViewIsLeftReadsTheTilesAsTheyWereLeft) {
  deal();
  lay(g, solvedFaces());
  swap(2, 2);
  g.wait(100);
  swap(5, 6);  // broken, then the view left before either test
  g.wait(50);
  g.tap("back_btn");
  g.wait(1000);
  EXPECT_FALSE(g.flag("open1"));
  EXPECT_EQ(g.shell->count("interAdFun"), 0);
}

TEST_F(DoorTest, LeavingInEitherWaitStillOpensTheDoor) {
  for (double leaveAt : {100.0, 400.0}) {
    SCOPED_TRACE(leaveAt);
    Level5 h;
    h.go("zoom3");
    h.wait(1);
    h.tap(kDoor + ".butt");
    lay(h, solvedFaces());
    h.tap(kDoor + ".s7");
    h.tap(kDoor + ".s7");
    h.wait(leaveAt);
    h.tap("back_btn");
    h.wait(1000);
    EXPECT_TRUE(h.flag("open1"));
    EXPECT_EQ(h.shell->count("interAdFun"), 1);
    h.tap("zss1");
    EXPECT_EQ(h.frame("puzz"), 3);
  }
}

}  // namespace
}  // namespace level5test
