// Level clocks, scores, the progress store "Wendlow" and the end screens.
#include <cmath>
#include <limits>

#include "harness.h"

namespace shelltest {
namespace {

TEST(Score, TableOfTimes) {
  struct Case {
    std::int64_t t;
    int score;
  };
  for (const Case& c : {Case{0, 0}, Case{-3, 0}, Case{1, 5000000}, Case{7, 714285},
                        Case{100, 50000}, Case{160, 31250}, Case{30, 166666}, Case{5000000, 1},
                        Case{5000001, 0}, Case{std::numeric_limits<int>::max(), 0}}) {
    EXPECT_EQ(shell::Mainclass::scoreOf(c.t), c.score) << c.t;
  }
}

TEST(Score, TimeTexts) {
  EXPECT_EQ(shell::Mainclass::timeText(125), "02:05");
  EXPECT_EQ(shell::Mainclass::timeText(6000), "100:00");
  EXPECT_EQ(shell::Mainclass::timeText(0), "00:00");
  EXPECT_EQ(shell::Mainclass::timeText(59), "00:59");
}

// Plays the end of level `n` as its exit sequence does: scoreFunc then, except for level 5,
// incFunc.
void finish(Game& g, int n, int seconds) {
  g.sh().lev = n;
  g.sh().timeCount[static_cast<std::size_t>(n)] = seconds;
  g.sh().scoreFunc(n);
  if (n != 5) g.sh().incFunc();
}

TEST(Store, FreshInstallFirstSave) {
  Game g;
  g.toTitle();
  EXPECT_TRUE(g.stored().empty());
  g.sh().lev = 2;
  g.sh().timeCount[4] = 12;
  g.sh().incFunc();
  EXPECT_EQ(g.stored()["selectCnt"], 6);
  EXPECT_EQ(g.stored()["timeCount4"], 12);
  EXPECT_EQ(g.stored().count("timeCount2"), 0u);
  EXPECT_EQ(g.stored().count("gameScore4"), 0u);
  EXPECT_EQ(g.fx().stores->flushes, 1);
}

TEST(Store, FirstStoredScoreAndTimeWinThroughARestart) {
  Game g;
  g.toTitle();
  // First completion of level 2 at 100 s.
  g.sh().lev = 2;
  g.sh().timeCount[2] = 100;
  g.sh().scoreFunc(2);
  EXPECT_EQ(g.stored()["timeCount2"], 100);
  EXPECT_EQ(g.stored().count("gameScore2"), 0u);  // the score reaches the store next save
  EXPECT_EQ(g.sh().gameScore[2], 50000);
  g.sh().incFunc();
  EXPECT_EQ(g.stored()["gameScore2"], 50000);
  // Level 1 left through the panel after 30 s; the next save stores its time.
  g.sh().timeCount[1] = 30;
  finish(g, 3, 40);
  EXPECT_EQ(g.stored()["timeCount1"], 30);
  EXPECT_EQ(g.stored()["selectCnt"], 6);

  g.restart();
  g.toTitle();
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(g.sh().timeCount[static_cast<std::size_t>(n)],
              g.stored()["timeCount" + std::to_string(n)]);
  }
  // Level 2 again at 160 s: the stored 100 comes back and the score stays.
  finish(g, 2, 160);
  EXPECT_EQ(g.sh().timeCount[2], 100);
  EXPECT_EQ(g.sh().gameScore[2], 50000);
  EXPECT_EQ(g.stored()["timeCount2"], 100);
  EXPECT_EQ(g.stored()["gameScore2"], 50000);
  // Level 1 finished later: its time goes back to 30.
  finish(g, 1, 75);
  EXPECT_EQ(g.sh().timeCount[1], 30);
  EXPECT_EQ(g.sh().gameScore[1], 166666);
  EXPECT_EQ(g.stored()["gameScore1"], 166666);
}

TEST(Store, SelectCntRisesToEightThenStays) {
  Game g;
  g.toTitle();
  finish(g, 4, 10);
  EXPECT_EQ(g.sh().selectCnt, 6);
  finish(g, 6, 10);
  EXPECT_EQ(g.sh().selectCnt, 7);
  EXPECT_EQ(g.stored()["selectCnt"], 7);
  g.sh().lev = 7;
  g.sh().incFunc();
  EXPECT_EQ(g.stored()["selectCnt"], 8);
  g.stored()["selectCnt"] = 3;  // from here on incFunc neither reads nor writes it
  g.sh().lev = 9;
  g.sh().incFunc();
  EXPECT_EQ(g.sh().selectCnt, 8);
  EXPECT_EQ(g.stored()["selectCnt"], 3);
}

TEST(Store, StoredValuesWinOverLiveOnesAtEverySave) {
  Game g;
  g.stored()["selectCnt"] = 7;
  g.restart();
  g.toTitle();
  g.sh().selectCnt = 6;  // the stored count is read back before it is raised
  g.sh().lev = 1;
  g.sh().incFunc();
  EXPECT_EQ(g.sh().selectCnt, 7);
}

TEST(Store, LoadAcceptsOnlySaneValues) {
  struct Case {
    const char* key;
    double stored;
    double loaded;  // the field after start-up
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"selectCnt", 9, 9},      {"selectCnt", 0, 6},    {"selectCnt", 11, 6},
      {"selectCnt", nan, 6},    {"selectCnt", -inf, 6}, {"gameScore3", 714285, 714285},
      {"gameScore3", 1.5, 0},   {"gameScore3", nan, 0}, {"gameScore3", 3e9, 0},
      {"timeCount5", 125, 125}, {"timeCount5", inf, 0}, {"timeCount5", -3e9, 0},
      {"timeCount5", -5, 0},    {"gameScore3", -1, 0},  {"timeCount5", 0, 0},
      {"selectCnt", 1, 1},      {"selectCnt", 10, 10},  {"selectCnt", -2, 6},
  };
  for (const Case& c : cases) {
    Game g;
    g.stored()[c.key] = c.stored;
    g.restart();
    auto v = g.sh().readField(c.key);
    ASSERT_TRUE(v);
    EXPECT_EQ(std::get<double>(*v), c.loaded) << c.key << " = " << c.stored;
  }
}

TEST(Store, TotalsAreSummedWithoutOverflow) {
  Game g;
  for (int n = 1; n <= 7; ++n) {
    g.stored()["timeCount" + std::to_string(n)] = std::numeric_limits<int>::max();
  }
  g.restart();
  g.sh().totalScrCalculation();
  EXPECT_EQ(g.sh().overallTime, 7LL * std::numeric_limits<int>::max());
}

TEST(Clock, PausesWhilePanelIsOpenAndRestartsWithAFreshInterval) {
  Game g;
  g.toTitle();
  g.startLevel(3);
  g.rt().advance(100);  // the room starts its clock
  g.rt().advance(2500);
  EXPECT_EQ(g.sh().timeCount[3], 2);
  g.tap("options");
  EXPECT_TRUE(g.find("stopPanel")->visible);
  g.rt().advance(5000);
  EXPECT_EQ(g.sh().timeCount[3], 2);
  g.tap("closeOp");
  g.tap("closeOp");  // a double click starts one clock, not two
  g.rt().advance(999);
  EXPECT_EQ(g.sh().timeCount[3], 2);  // the half second before the opening is lost
  g.rt().advance(1);
  EXPECT_EQ(g.sh().timeCount[3], 3);
  g.rt().advance(3000);
  EXPECT_EQ(g.sh().timeCount[3], 6);
  // Leaving by the level-select button leaves the clock stopped at its count.
  g.tap("options");
  g.rt().advance(600);
  g.tap("levelSelectBtn");
  g.rt().advance(5000);
  EXPECT_EQ(g.sh().timeCount[3], 6);
}

TEST(Clock, RoomStartWhilePanelIsOpenIsIgnoredAndLeftRoomsStartNothing) {
  Game g;
  g.toTitle();
  g.startLevel(3);
  g.tap("options");      // before the room's own start 100 ms after entry
  g.rt().advance(3000);  // the panel has slid in
  EXPECT_EQ(g.sh().timeCount[3], 0);
  EXPECT_FALSE(g.rt().clock().running(g.sh().tId[3]));
  g.tap("closeOp");
  g.rt().advance(2000);
  EXPECT_EQ(g.sh().timeCount[3], 2);
  // Direct starts never double a running clock.
  g.sh().startClock(3);
  g.sh().startClock(3);
  g.rt().advance(1000);
  EXPECT_EQ(g.sh().timeCount[3], 3);

  // Left for the level select before the room's start: it never starts the clock.
  g.tap("options");
  g.rt().advance(500);  // the panel slides in
  g.tap("levelSelectBtn");
  g.startLevel(4);
  g.sh().gotoScreen("levelpage");
  g.rt().advance(3000);
  EXPECT_EQ(g.sh().timeCount[4], 0);
}

TEST(Clock, PanelOpenAcrossTheLevelsEndDoesNotStartItsClockAgain) {
  Game g;
  g.toTitle();
  g.startLevel(3);
  g.rt().advance(100 + 2000);
  ASSERT_EQ(g.sh().timeCount[3], 2);
  // The panel opened just before the exit sequence scores the level.
  g.tap("options");
  g.rt().advance(500);  // the panel slides in
  g.sh().options()->visible = false;
  g.sh().scoreFunc(3);
  g.sh().incFunc();
  g.tap("closeOp");
  g.rt().advance(3000);
  EXPECT_EQ(g.sh().timeCount[3], 2);
  EXPECT_FALSE(g.rt().clock().running(g.sh().tId[3]));
}

TEST(EndScreens, ReachedWhileThePanelIsOpenTheyStillTakeTaps) {
  struct Case {
    const char* screen;
    const char* button;
    const char* next;
  };
  for (const Case& c :
       {Case{"escapepage", "nextbtnn", "levelpage"}, Case{"scorepage", "Again_btn", "playPage"},
        Case{"levelpage", "coml.comlevel.levl6", "addlevel"}}) {
    Game g;
    g.toTitle();
    g.startLevel(3);
    g.rt().advance(100);
    g.tap("options");
    // The room's delayed move to its result screen lands while the panel is open.
    g.sh().gotoScreen(c.screen);
    EXPECT_FALSE(g.find("stopPanel")->visible) << c.screen;
    g.tap(c.button);
    EXPECT_EQ(g.screen(), c.next) << c.screen;
  }
}

TEST(EndScreens, LevelCompleteShowsTheFirstStoredScore) {
  Game g;
  g.toTitle();
  finish(g, 2, 100);
  g.sh().gotoScreen("escapepage");
  EXPECT_EQ(g.find("levelscore_txt")->asText()->text(), "50000");
  g.tap("nextbtnn");
  EXPECT_EQ(g.screen(), "levelpage");
  finish(g, 2, 400);
  g.sh().gotoScreen("escapepage");
  EXPECT_EQ(g.find("levelscore_txt")->asText()->text(), "50000");
  g.tap("Rate_mc");
  g.tap("more_btn");
  EXPECT_EQ(g.fx().links->opened,
            (std::vector<std::string>{g.sh().settings().rateUrl, g.sh().settings().moreGamesUrl}));
}

TEST(EndScreens, FinalScoresTotalsStorePageAndPlayAgain) {
  Game g;
  g.stored()["gameScore1"] = 1000;
  g.stored()["timeCount1"] = 65;
  g.restart();
  g.toTitle();
  g.sh().gameScore[5] = 40000;
  g.sh().timeCount[5] = 60;
  g.sh().gameScore[1] = 7;  // a live value that the store replaces at play again
  g.sh().gotoScreen("scorepage");
  EXPECT_EQ(g.find("totaltime_mc")->asText()->text(), "02:05");
  EXPECT_EQ(g.find("totalscore_mc")->asText()->text(), "40007");
  EXPECT_EQ(g.fx().links->opened, std::vector<std::string>{g.sh().settings().rateUrl});
  // Focus changes do nothing until the title screen registers its handlers again.
  g.drv().focus(false);
  EXPECT_TRUE(g.fx().sound->playing("bgSound"));
  g.tap("Again_btn");
  EXPECT_EQ(g.screen(), "playPage");
  EXPECT_EQ(g.sh().gameScore[1], 1000);
  EXPECT_EQ(g.sh().gameScore[5], 40000);  // never stored: keeps its live value
  g.drv().focus(false);
  EXPECT_FALSE(g.fx().sound->playing("bgSound"));
  g.sh().gotoScreen("levelpage");
  g.sh().gotoScreen("scorepage");
  EXPECT_EQ(g.fx().links->opened.size(), 2u);  // every showing opens the store page
}

}  // namespace
}  // namespace shelltest
