// Options panel, quit dialog, music and focus, adverts, links and the random permutation.
#include <algorithm>
#include <map>
#include <numeric>

#include "common/random_number.h"
#include "harness.h"

namespace shelltest {
namespace {

TEST(Music, TitleStartsItFromTheBeginningLoopedForEver) {
  Game g;
  g.toTitle();
  auto& snd = *g.fx().sound;
  ASSERT_EQ(snd.plays.size(), 1u);
  EXPECT_EQ(snd.plays[0].name, "bgSound");
  EXPECT_EQ(snd.plays[0].startMs, 0);
  // The loop count is the largest 32-bit signed int, which is what looping without end amounts to
  // here.
  EXPECT_EQ(snd.plays[0].loops, 2147483647);
  EXPECT_EQ(g.sh().bgSoundChannel, snd.plays[0].channel);
  // Back to the title through the panel's menu button: stopped, then started afresh.
  g.startLevel(3);
  g.tap("options");
  g.rt().advance(600);
  g.tap("menuBtn");
  // plays records each start, while playingCount tells how many copies still sound. Two starts
  // with one sounding shows that the first copy was stopped before the second began.
  EXPECT_EQ(snd.plays.size(), 2u);
  EXPECT_EQ(snd.playingCount(), 1);
}

TEST(Music, FocusCases) {
  Game g;
  g.toTitle();
  auto& snd = *g.fx().sound;
  g.drv().focus(true);  // a gain without a loss before it: no second copy
  EXPECT_EQ(snd.playingCount(), 1);
  EXPECT_EQ(snd.plays.size(), 1u);
  g.drv().focus(false);
  EXPECT_EQ(snd.playingCount(), 0);
  // The count of pending timers is taken while the music is silent, so the comparison below
  // catches a focus gain that restarts the music but also leaves another timer running.
  const int running = static_cast<int>(g.rt().clock().pendingCount());
  g.drv().focus(true);
  EXPECT_EQ(snd.playingCount(), 1);
  EXPECT_EQ(static_cast<int>(g.rt().clock().pendingCount()), running);
}

TEST(Music, MutingInThePanelKeepsTheTitleAndFocusSilent) {
  Game g;
  g.toTitle();
  auto& snd = *g.fx().sound;
  g.startLevel(3);
  g.tap("options");
  g.rt().advance(600);
  g.tap("optionsPanel.sound");
  EXPECT_TRUE(g.sh().pauseSoundVar);
  EXPECT_TRUE(g.sh().soundVar);
  EXPECT_EQ(g.find("optionsPanel.sound")->asClip()->currentFrame(), 2);
  EXPECT_EQ(snd.playingCount(), 0);
  // Closing and reopening the panel must not reset the sound button: frame 2 is its muted picture
  // and has to agree with pauseSoundVar.
  g.tap("closeOp");
  g.rt().advance(600);
  g.tap("options");
  EXPECT_EQ(g.find("optionsPanel.sound")->asClip()->currentFrame(), 2);
  g.rt().advance(600);
  g.tap("menuBtn");
  EXPECT_EQ(snd.playingCount(), 0);
  // A focus gain after a loss normally restarts the music, so this pair shows that the player's
  // mute outranks it.
  g.drv().focus(false);
  g.drv().focus(true);
  EXPECT_EQ(snd.playingCount(), 0);
  // The title's toggle shows frame 1; its first tap mutes again, its second unmutes.
  auto* s1 = g.find("sound1")->asClip();
  EXPECT_EQ(s1->currentFrame(), 1);
  g.tap("sound1");
  EXPECT_EQ(s1->currentFrame(), 2);
  EXPECT_EQ(snd.playingCount(), 0);
  g.tap("sound1");
  EXPECT_EQ(s1->currentFrame(), 1);
  EXPECT_EQ(snd.playingCount(), 1);
  EXPECT_FALSE(g.sh().pauseSoundVar);
}

TEST(QuitDialog, BackKeyShowsItAndOnlyYesExits) {
  Game g;
  g.toTitle();
  auto* dialog = g.find("gamesClose_mc");
  EXPECT_FALSE(dialog->visible);
  for (int i = 0; i < 3; ++i) g.drv().key("back");
  EXPECT_EQ(g.fx().host->exits, 0);
  EXPECT_TRUE(dialog->visible);
  EXPECT_EQ(dialog->x, 717.85);
  EXPECT_EQ(dialog->y, 380.35);
  g.tap("no_btn");
  // 350 ms falls inside the fade. The next wait brings the total to 750 ms, by which time the fade
  // has hidden the dialog and parked it at y 1500, below the 700-high stage.
  g.rt().advance(350);
  EXPECT_TRUE(dialog->visible);
  g.drv().key("back");  // during the fade: shown again, and the fade goes on to its end
  EXPECT_TRUE(dialog->visible);
  EXPECT_EQ(dialog->y, 380.35);
  g.rt().advance(400);
  EXPECT_FALSE(dialog->visible);
  EXPECT_EQ(dialog->y, 1500);
  EXPECT_EQ(dialog->alpha, 0);
  g.drv().key("back");
  EXPECT_TRUE(dialog->visible);
  // The finished fade left alpha at 0, so showing the dialog has to restore it; otherwise it would
  // be visible by its flag but transparent.
  EXPECT_EQ(dialog->alpha, 1);
  g.tap("no_btn");
  g.rt().advance(700);
  EXPECT_FALSE(dialog->visible);
  EXPECT_EQ(dialog->y, 1500);
  g.drv().key("back");
  g.tap("yes_btn");
  EXPECT_EQ(g.fx().host->exits, 1);
  EXPECT_EQ(g.fx().sound->playingCount(), 0);
}

TEST(Adverts, FirstRequestOnlyLoadsALaterOneShowsWhatArrived) {
  Game::Options o;
  o.ads = rt::FakeAdverts::Mode::After;
  o.adsAfterMs = 2000;
  Game g(o);
  g.toTitle();
  auto& ads = *g.fx().adverts;
  g.sh().interAdFun();
  EXPECT_EQ(ads.shown, 0);
  EXPECT_EQ(ads.loads, 1);
  EXPECT_EQ(ads.loadedUnit, g.sh().fullID);
  g.rt().advance(1000);
  g.sh().interAdFun();  // not arrived yet: asks again
  EXPECT_EQ(ads.shown, 0);
  g.rt().advance(1000);
  g.startLevel(3);
  // startLevel adds 20 ms, so this tap comes 2020 ms after the first request but 1020 ms after the
  // second. The advert is shown, so asking again must not push back the arrival of the first load.
  g.tap("options");  // each opening asks before the panel slides in
  EXPECT_EQ(ads.shown, 1);
  EXPECT_EQ(g.find("optionsPanel")->y, -350);
}

TEST(Links, WalkthroughOfTheCurrentLevelOnly) {
  // Level 7 is the last one with a walkthrough address and level 8 the first without. Each level
  // gets a new Game, so the list of opened links holds nothing from the level before.
  for (int level : {3, 7, 8}) {
    Game g;
    g.toTitle();
    g.startLevel(level);
    g.tap("options");
    g.rt().advance(600);
    g.tap("walk_mc");
    if (level <= 7) {
      EXPECT_EQ(
          g.fx().links->opened,
          std::vector<std::string>{g.sh().settings().walkthrough[static_cast<std::size_t>(level)]});
    } else {
      EXPECT_TRUE(g.fx().links->opened.empty());
    }
  }
}

TEST(RandomPermutation, ExactOrdersFromScriptedDraws) {
  struct Case {
    int low, high;
    std::vector<double> draws;
    std::vector<int> order;
  };
  // The orders follow one rule: each draw times (numbers left - 1), rounded with halves up, is the
  // index into the ascending numbers still left. For 1..3, draw 0.25 gives 0.5, index 1, so 2;
  // then 0.5 among {1, 3} gives index 1, so 3; 1 remains. The last number needs no draw, so 4..4
  // uses none, and 5..4 is empty.
  const Case cases[] = {
      {1, 3, {0.5, 0.0}, {2, 1, 3}},
      {1, 3, {0.5, 0.99}, {2, 3, 1}},
      {1, 3, {0.0, 0.0}, {1, 2, 3}},
      {1, 3, {0.24, 0.49}, {1, 2, 3}},
      {1, 3, {0.25, 0.5}, {2, 3, 1}},
      {1, 3, {0.75, 0.5}, {3, 2, 1}},
      {1, 6, {0.99, 0.99, 0.99, 0.99, 0.99}, {6, 5, 4, 3, 2, 1}},
      {4, 4, {}, {4}},
      {5, 4, {}, {}},
      {-2, 1, {0.5, 0.5, 0.5}, {0, -1, 1, -2}},
  };
  for (const Case& c : cases) {
    rt::ScriptedRandom r(c.draws);
    EXPECT_EQ(common::randomNumber::generateRandom(r, c.low, c.high), c.order)
        << c.low << ".." << c.high;
  }
}

// Rounding is what makes the ends rarer. With 20 numbers the first index is draw * 19 rounded:
// index 0 needs a product below 0.5, an interval half as wide as that of an inner index.
TEST(RandomPermutation, EveryResultIsAPermutationAndEndsAreHalfAsLikely) {
  rt::SeededRandom r(42);
  std::map<int, int> first;
  const int runs = 20000;
  for (int i = 0; i < runs; ++i) {
    auto v = common::randomNumber::generateRandom(r, 1, 20);
    auto sorted = v;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> want(20);
    std::iota(want.begin(), want.end(), 1);
    ASSERT_EQ(sorted, want);
    first[v[0]]++;
  }
  // 1 and 20 with 1/38 each, the others 1/19.
  EXPECT_NEAR(first[1] / double(runs), 1.0 / 38, 0.006);
  EXPECT_NEAR(first[20] / double(runs), 1.0 / 38, 0.006);
  // About 1053 of the 20000 runs should start with 10, and the tolerance allows 160 either way.
  // The fixed seed makes the counts repeat from run to run.
  EXPECT_NEAR(first[10] / double(runs), 1.0 / 19, 0.008);
}

}  // namespace
}  // namespace shelltest
