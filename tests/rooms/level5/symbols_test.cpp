// The symbol lock: one step a press round ten symbols, a test on every press gated on the
// clue of item 9, the room's success 300 ms later (item 9 dropped, the box opening and
// offering item 20 after 600 ms), also when the view is left in between.
#include "tests/rooms/level5/harness.h"

namespace level5test {
namespace {

struct SymbolTest : ::testing::Test {
  Level5 g;
  void SetUp() override {
    g.give(9);
    g.go("zoom6");
    g.wait(100);  // armed 100 ms after creation
  }
  void press(int k, int times) {
    for (int i = 0; i < times; ++i) g.tap("so3.s" + std::to_string(k));
  }
  // 8-6-8-6-8-6 from the blank start: seven presses give 8, five give 6.
  void setCode() {
    for (int k = 1; k <= 6; ++k) press(k, k % 2 ? 7 : 5);
  }
};

TEST_F(SymbolTest, SymbolsStepAndWrapRoundTenSymbols) {
  press(1, 1);
  EXPECT_EQ(g.frame("so3.s1"), 2);
  press(1, 9);
  EXPECT_EQ(g.frame("so3.s1"), 11);
  press(1, 1);
  EXPECT_EQ(g.frame("so3.s1"), 2);
}

TEST_F(SymbolTest, TheCodeWithoutTheClueDoesNothing) {
  setCode();
  g.wait(1000);
  EXPECT_FALSE(g.flag("open16"));
}

TEST_F(SymbolTest, SolvingOpensTheBoxAndDropsItem9) {
  g.set({"open15"});
  setCode();
  g.wait(299);
  EXPECT_FALSE(g.flag("open16"));
  g.wait(1);
  EXPECT_TRUE(g.flag("open16"));
  EXPECT_FALSE(g.room->inBar(9));
  EXPECT_EQ(g.frame("puz1"), 2);
  g.wait(300);
  EXPECT_EQ(g.frame("puz1"), 3);
  EXPECT_EQ(g.shell->count("interAdFun"), 1);
  g.tap("puz1.thing20");
  EXPECT_TRUE(g.room->inBar(20));
}

TEST_F(SymbolTest, LeavingBeforeTheSuccessStillSolvesTheLock) {
  g.set({"open15"});
  setCode();
  g.wait(100);
  g.tap("back_btn");
  g.wait(1000);
  EXPECT_TRUE(g.flag("open16"));
  EXPECT_FALSE(g.room->inBar(9));
  g.go("zoom6");
  EXPECT_EQ(g.frame("puz1"), 3);
}

}  // namespace
}  // namespace level5test
