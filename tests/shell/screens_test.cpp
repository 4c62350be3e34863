// Start-up, preloader pacing, screen flow, level select and level start.
#include "harness.h"

namespace shelltest {
namespace {

// No frame is advanced in this test, so everything checked here has to be done by the time the
// shell has started, while it still stands on frame 1.
TEST(Startup, ConstructionSetsUpAdvertsStageHostAndStore) {
  Game g;
  auto& fx = g.fx();
  EXPECT_EQ(fx.adverts->bannerShows, 1);
  EXPECT_EQ(fx.adverts->bannerW, 320);
  EXPECT_EQ(fx.adverts->bannerH, 50);
  EXPECT_EQ(fx.adverts->bannerUnit, g.sh().bannerID);
  EXPECT_EQ(fx.adverts->appId, g.sh().appID);
  EXPECT_EQ(fx.host->stageSets, 1);
  EXPECT_EQ(fx.host->scale, rt::StageScale::ExactFit);
  EXPECT_EQ(fx.host->state, rt::DisplayState::FullScreenInteractive);
  EXPECT_TRUE(fx.host->keepAwake);
  EXPECT_FALSE(g.find("stopPanel")->visible);
  EXPECT_FALSE(g.sh().URLArray[6].empty());
  EXPECT_FALSE(g.sh().URLArray[7].empty());
  EXPECT_TRUE(g.sh().URLArray[8].empty());
  ASSERT_FALSE(g.storeData().opened.empty());
  EXPECT_EQ(g.storeData().opened.front(), "Wendlow");
  EXPECT_EQ(g.sh().lev, 6);
  // With nothing stored the count is 6, so a new player finds levels 1 to 6 open.
  EXPECT_EQ(g.sh().selectCnt, 6);
  EXPECT_EQ(g.sh().currentFrame(), 1);
}

// loadedval rises by one a frame even when everything is loaded, which sets the minimum wait. At
// 99 nothing is scheduled yet; the hundredth frame sets loadingVar and starts the one-second
// delay.
TEST(Startup, PreloaderWaitsHundredFramesAndOneSecondEvenWhenLoaded) {
  Game g;
  g.rt().advanceFrames(99);
  EXPECT_EQ(std::get<double>(*g.sh().readField("loadedval")), 99);
  EXPECT_FALSE(std::get<bool>(*g.sh().readField("loadingVar")));
  g.rt().advanceFrames(1);  // frame 100: the start is scheduled
  EXPECT_TRUE(std::get<bool>(*g.sh().readField("loadingVar")));
  const double scheduled = g.rt().clock().now();
  g.rt().advance(999);
  EXPECT_EQ(g.sh().currentFrame(), 1);
  g.rt().advance(1);
  // The delay ends on the clock, but the move to the title happens on the playhead, so a few
  // frames have to pass before the screen can be checked.
  g.rt().advanceFrames(2);
  EXPECT_EQ(g.screen(), "playPage");
  EXPECT_GE(g.rt().clock().now() - scheduled, 1000);
  EXPECT_FALSE(g.sh().playing());
}

TEST(Startup, PreloaderFollowsTheLoadedPercentage) {
  struct Case {
    double loaded, total, pct;
    bool reachesTitle;
  };
  // Half loaded rounds halves up; nothing to load counts as fully loaded.
  for (const Case& c : {Case{1, 2, 50, false}, Case{1005, 2000, 50, false}, Case{0, 0, 100, true},
                        Case{5, 0, 100, true}}) {
    Game::Options o;
    o.loaded = c.loaded;
    o.total = c.total;
    Game g(o);
    EXPECT_EQ(g.find("preloader.bar")->scaleX, 0);  // empty until a frame measures
    g.rt().advanceFrames(200);
    EXPECT_EQ(std::get<double>(*g.sh().readField("txtPerct")), c.pct) << c.loaded << "/" << c.total;
    // The bar is checked just for the stalled cases: with 100 percent the shell has already left
    // the preloader within these 200 frames.
    if (!c.reachesTitle) {
      EXPECT_EQ(g.find("preloader.bar")->scaleX, c.pct / 100);
    }
    EXPECT_EQ(g.screen() == "playPage", c.reachesTitle) << c.loaded << "/" << c.total;
    if (!c.reachesTitle) {
      // The counter stops at the measured percentage. From 50 it needs 50 more frames once loading
      // completes: after 49 the shell is still on frame 1, the next one schedules the start, and
      // the 35 after it cover the last second.
      EXPECT_EQ(std::get<double>(*g.sh().readField("loadedval")), c.pct);
      // Loading completes later: the counter goes on from where it was.
      g.fx().host->loaded = g.fx().host->total;
      g.rt().advanceFrames(49);
      EXPECT_EQ(g.sh().currentFrame(), 1);
      g.rt().advanceFrames(1 + 35);
      EXPECT_EQ(g.screen(), "playPage");
    }
  }
}

TEST(Startup, PreloaderShowsAMovingMarkAndNoFullBarWhileItWaits) {
  // Everything is loaded at once: the 100 paced frames and the last second are all wait.
  Game g;
  auto* mark = g.find("preloader.mark");
  ASSERT_NE(mark, nullptr);
  double last = mark->x, lo = mark->x, hi = mark->x;
  int frames = 0;
  // The limit of 200 frames ends the loop even if the shell never leaves the preloader.
  while (g.sh().currentFrame() == 1 && frames < 200) {
    g.rt().advanceFrames(1);
    ++frames;
    // The step just taken may have left the preloader's frame, and its bar and mark must not be
    // examined after that.
    if (g.sh().currentFrame() != 1) break;
    auto* bar = g.find("preloader.bar");
    EXPECT_FALSE(bar->visible && bar->scaleX >= 1) << "a full bar at frame " << frames;
    EXPECT_NE(mark->x, last) << "the mark stood still at frame " << frames;
    last = mark->x;
    lo = std::min(lo, mark->x);
    hi = std::max(hi, mark->x);
  }
  // 100 paced frames plus about 30 for the last second.
  EXPECT_GE(frames, 130);  // the last second included, after the pacing has stopped
  // To and fro within the track.
  EXPECT_GE(lo, 403);
  EXPECT_LE(hi, 403 + 394 - 90);
  // The bounds above leave the mark a span of 304 (403 to 707). Asking for more than 250 rules out
  // a mark that merely trembles in one place.
  EXPECT_GT(hi - lo, 250);
}

TEST(Screens, TitleWiresEveryVisitButOneTapRunsOnce) {
  Game g;
  g.toTitle();
  for (int i = 0; i < 3; ++i) {
    g.tap("play_btn");
    EXPECT_EQ(g.screen(), "levelpage");
    g.sh().gotoScreen("playPage");
  }
  // The title has been entered four times by now. Handlers added afresh at each visit would open
  // the link several times, so the list is compared as a whole.
  g.tap("Rate_mc");
  EXPECT_EQ(g.fx().links->opened, std::vector<std::string>{g.sh().settings().rateUrl});
  g.tap("sibling_btn");
  g.tap("social_btn");
  ASSERT_EQ(g.fx().links->opened.size(), 3u);
  EXPECT_EQ(g.fx().links->opened[1], g.sh().settings().siblingUrl);
  EXPECT_EQ(g.fx().links->opened[2], g.sh().settings().socialUrl);
}

// The panel is opened nine times over three visits and once more on a fourth. A handler bound
// again at each opening would show up below as more than one opened link from a single tap.
TEST(Screens, OptionsPanelOpenedManyTimesBindsEachButtonOnce) {
  Game g;
  g.toTitle();
  g.sh().lev = 3;
  for (int i = 0; i < 3; ++i) {
    g.sh().gotoScreen("addlevel");
    g.rt().advance(200);
    for (int k = 0; k < 3; ++k) {
      g.tap("options");
      g.rt().advance(600);
      g.tap("closeOp");
      g.rt().advance(600);
    }
    g.sh().gotoScreen("levelpage");
  }
  g.sh().gotoScreen("addlevel");
  g.rt().advance(200);
  g.tap("options");
  g.rt().advance(600);
  // Opening the panel asks for an advert itself, so the count is taken after the opening; the
  // comparison then covers the button taps alone.
  const int loads = g.fx().adverts->loads;
  g.tap("walk_mc");
  EXPECT_EQ(g.fx().links->opened.size(), 1u);
  g.tap("levelSelectBtn");
  EXPECT_EQ(g.screen(), "levelpage");
  EXPECT_EQ(g.fx().adverts->loads, loads);
}

TEST(Screens, LeavingTheGameScreenTakesTheRoomAndStartsTheNextVisitEmpty) {
  Game g;
  g.toTitle();
  g.startLevel(3);
  // This copy shares ownership of the room, so the room can still be examined after the shell has
  // replaced its own reference.
  auto room = g.sh().bgClip;
  ASSERT_TRUE(room);
  EXPECT_EQ(room->parent(), g.find("cont_mc"));
  g.tap("options");
  g.rt().advance(600);
  g.tap("levelSelectBtn");
  EXPECT_EQ(g.sh().bgClip, room);  // the object stays referenced
  EXPECT_FALSE(room->ended());     // and alive: its timers may still run
  EXPECT_EQ(room->parent(), nullptr);
  // The screen is entered directly and no time is advanced, because startLevel would also wait for
  // the new room. This shows the state in between: the old room has ended, the container is empty,
  // and the button and panel are back in their starting places.
  g.sh().gotoScreen("addlevel");
  EXPECT_TRUE(room->ended());  // the next visit ends it: nothing of it runs any more
  EXPECT_TRUE(g.find("cont_mc")->children().empty());
  EXPECT_TRUE(g.find("options")->visible);
  EXPECT_EQ(g.find("optionsPanel")->y, -350);
  EXPECT_FALSE(g.sh().panelOpen());
  g.rt().advance(20);
  EXPECT_NE(g.sh().bgClip, room);  // a new room in its initial state
  // Only 20 ms have passed and the fixture room starts after 100 ms, so a new room must still read
  // false here.
  EXPECT_FALSE(dynamic_cast<FixtureRoom&>(*g.sh().bgClip).started);
}

TEST(Screens, ARoomLeftBehindRunsItsTimersButCountsNoTime) {
  Game g;
  g.toTitle();
  g.tap("play_btn");
  g.sh().lev = 3;
  g.sh().gotoScreen("addlevel");
  g.rt().advance(20);  // the room is there; its start is 100 ms away
  auto room = std::dynamic_pointer_cast<FixtureRoom>(g.sh().bgClip);
  ASSERT_TRUE(room);
  g.sh().gotoScreen("levelpage");
  g.rt().advance(3000);
  // The fixture sets started before it calls startClock. A true value here with clockRunning3
  // false therefore means that the timer ran and the shell refused the request, since level 3 was
  // no longer on screen.
  EXPECT_TRUE(room->started);  // its delayed start ran off the display
  EXPECT_FALSE(std::get<bool>(*g.sh().readField("clockRunning3")));
  EXPECT_EQ(g.sh().timeCount[3], 0);
  // A downloaded level's start keeps the reference but ends the room.
  g.sh().lev = 6;
  g.sh().gotoScreen("addlevel");
  EXPECT_EQ(g.sh().bgClip, room);
  EXPECT_TRUE(room->ended());
}

// stripX is where the strip stands for a page: 60, -1000, -2000, -3000 and -4000 for pages 1 to 5.
// next and prev are the visibility of coml.nextlevel and coml.prevlevel, which work against their
// names: nextlevel is '<' and goes back towards page 1, prevlevel is '>' and goes on. open counts
// the open level buttons.
struct Layout {
  double selectCnt;
  double stripX;
  bool next, prev;
  int open;
};

TEST(LevelSelect, LayoutFollowsSelectCnt) {
  // As placed: page 1, '<' hidden (it would lead nowhere) and '>' shown.
  const Layout cases[] = {
      {1, 60, false, true, 1},      {2, 60, false, true, 2},    {3, -1000, true, true, 3},
      {4, -1000, true, true, 4},    {5, -2000, true, true, 5},  {6, -2000, true, true, 6},
      {7, -3000, true, false, 7},   {8, -3000, true, false, 8}, {9, -4000, true, false, 9},
      {10, -4000, true, false, 10}, {6.5, 60, false, true, 6},
  };
  // Two levels share a page, so counts 5 and 6 both place the strip at -2000. The value 6.5
  // matches no page and leaves the strip at 60, yet it still opens the six levels whose number
  // does not exceed it.
  for (const Layout& c : cases) {
    Game g;
    g.stored()["selectCnt"] = c.selectCnt;
    // The shell reads the store at start-up, so a value put there takes effect after a restart.
    g.restart();
    g.toTitle();
    g.tap("play_btn");
    auto* strip = g.find("coml.comlevel");
    EXPECT_EQ(strip->x, c.stripX) << c.selectCnt;
    EXPECT_EQ(strip->y, -24.9) << c.selectCnt;
    EXPECT_EQ(g.find("coml.nextlevel")->visible, c.next) << c.selectCnt;
    EXPECT_EQ(g.find("coml.prevlevel")->visible, c.prev) << c.selectCnt;
    int open = 0;
    for (int n = 1; n <= 10; ++n) {
      auto* b = g.find("coml.comlevel.levl" + std::to_string(n))->asClip();
      const bool isOpen = b->currentFrame() == 2;
      EXPECT_EQ(isOpen, n <= c.open) << c.selectCnt << " levl" << n;
      // A closed button has no press handler at all, so frame and handler have to change together.
      EXPECT_EQ(b->hasAny(rt::Ev::Down), isOpen);
      open += isOpen;
    }
    EXPECT_EQ(open, c.open);
  }
}

TEST(LevelSelect, ArrowsSlideBetweenPagesAndIgnoreTapsMidSlide) {
  Game g;  // fresh: page 3
  g.toTitle();
  g.tap("play_btn");
  auto* strip = g.find("coml.comlevel");
  ASSERT_EQ(strip->x, -2000);
  g.tap("coml.prevlevel");                          // towards page 4
  EXPECT_FALSE(g.find("coml.prevlevel")->visible);  // changed at the tap
  g.rt().advance(500);
  EXPECT_GT(strip->x, -3000);
  EXPECT_LT(strip->x, -2000);
  // The function is called directly to test its own guard. Had it acted, the strip would not come
  // to rest at -3000 below.
  g.sh().nextfunction();  // mid-slide: the strip is between pages
  g.rt().advance(600);
  EXPECT_EQ(strip->x, -3000);
  // '>' is hidden on page 4, so the handler is called without a tap.
  g.sh().prevlevelfun();  // on page 4: nothing, page 5 is never reached
  g.rt().advance(1100);
  EXPECT_EQ(strip->x, -3000);
  // Going back from page 4, the last step is 1060 wide rather than 1000, because page 1 rests at
  // 60.
  for (double want : {-2000.0, -1000.0, 60.0}) {
    g.tap("coml.nextlevel");
    g.rt().advance(1000);
    EXPECT_EQ(strip->x, want);
  }
  EXPECT_FALSE(g.find("coml.nextlevel")->visible);
  g.sh().nextfunction();  // page 1: nothing
  g.rt().advance(1100);
  EXPECT_EQ(strip->x, 60);
}

TEST(LevelSelect, OpenButtonStartsItsLevelClosedButtonDoesNothing) {
  Game g;
  g.toTitle();
  g.tap("play_btn");
  g.tap("coml.nextlevel");
  g.rt().advance(1000);  // page 2: levels 3 and 4
  // Clearing lev makes sure that the 4 expected below comes from the tapped button.
  g.sh().lev = 0;
  g.drv().tap("coml.comlevel.levl4");
  EXPECT_EQ(g.screen(), "addlevel");
  EXPECT_EQ(g.sh().lev, 4);
  g.rt().advance(20);
  EXPECT_EQ(g.sh().bgClip->symbol()->name, "level4");
  g.sh().gotoScreen("levelpage");
  g.tap("coml.prevlevel");  // placed on page 3 again, then on to page 4: both closed
  g.rt().advance(1000);
  for (const char* closed : {"coml.comlevel.levl7", "coml.comlevel.levl8"}) {
    g.drv().tap(closed);
    EXPECT_EQ(g.screen(), "levelpage");
    EXPECT_EQ(g.sh().lev, 4);
  }
  g.tap("coml.nextlevel");
  g.rt().advance(1000);
  g.tap("coml.comlevel.levl5");
  EXPECT_EQ(g.sh().lev, 5);
  EXPECT_EQ(g.screen(), "addlevel");
}

// With the count at 6 the strip would normally open at -2000. After play again selvar is set and
// the strip keeps its placed x of 60, while the buttons still open by the count: level 6 is open
// and level 7 closed.
TEST(LevelSelect, AfterPlayAgainTheStripStaysAsPlaced) {
  Game g;
  g.toTitle();
  g.sh().gotoScreen("scorepage");
  g.tap("Again_btn");
  EXPECT_TRUE(g.sh().selvar);
  EXPECT_EQ(g.screen(), "playPage");
  g.tap("play_btn");
  EXPECT_EQ(g.find("coml.comlevel")->x, 60);
  EXPECT_FALSE(g.find("coml.nextlevel")->visible);  // page 1 has nothing before it
  EXPECT_TRUE(g.find("coml.prevlevel")->visible);
  EXPECT_EQ(g.find("coml.comlevel.levl6")->asClip()->currentFrame(), 2);
  EXPECT_EQ(g.find("coml.comlevel.levl7")->asClip()->currentFrame(), 1);
  g.tap("coml.more_btn");
  EXPECT_EQ(g.fx().links->opened.back(), g.sh().settings().moreGamesUrl);
}

TEST(LevelStart, RoomsAreCreatedByClassNameAndKeepTheirClockCount) {
  Game g;
  g.toTitle();
  g.startLevel(3);
  auto first = g.sh().bgClip;
  EXPECT_FALSE(g.find("loader_mc")->visible);
  EXPECT_FALSE(g.find("ophide")->visible);
  g.rt().advance(100 + 3000);
  EXPECT_EQ(g.sh().timeCount[3], 3);
  g.tap("options");
  g.rt().advance(500);  // the panel slides in
  g.tap("menuBtn");
  EXPECT_EQ(g.screen(), "playPage");
  g.startLevel(3);
  EXPECT_NE(g.sh().bgClip, first);
  g.rt().advance(100 + 2000);
  // The room is a new object, but the seconds are kept in the shell: 3 from the first visit and 2
  // from this one. The extra 100 ms in each wait is the room's own delay before it starts the
  // clock.
  EXPECT_EQ(g.sh().timeCount[3], 5);
  // A downloaded level does not replace the room.
  auto room = g.sh().bgClip;
  g.sh().gotoScreen("levelpage");
  g.startLevel(6);
  EXPECT_EQ(g.sh().bgClip, room);
}

// These levels have neither a fixture room nor a download, so the loader stays on screen and no
// request goes out.
TEST(LevelStart, LevelsWithoutContentShowTheLoaderAndStartNoClock) {
  for (int level : {1, 5, 8, 9, 10}) {
    Game g;
    g.toTitle();
    g.startLevel(level);
    EXPECT_TRUE(g.find("loader_mc")->visible) << level;
    EXPECT_TRUE(g.fx().http->requests.empty()) << level;
    EXPECT_FALSE(g.sh().downloadPending());
    // The panel's stop and start find no clock to act on.
    g.tap("options");
    g.rt().advance(600);
    g.tap("closeOp");
    g.rt().advance(3000);
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(g.sh().timeCount[static_cast<std::size_t>(n)], 0);
    // The ids are read for levels 1 to 7 at most, so levels 8, 9 and 10 look at entry 7. An id
    // still at 0 means that closing the panel started no timer.
    EXPECT_EQ(g.sh().tId[std::min(level, 7)], 0u) << level;
  }
}

}  // namespace
}  // namespace shelltest

namespace shelltest {
namespace {

TEST(Fields, EveryNamedFieldIsReadableAndTheRoomScopeFollowsBgClip) {
  Game g;
  g.toTitle();
  std::vector<std::string> names = {"lev",          "selectCnt",     "bgClip",    "URLArray",
                                    "sharedObj",    "pauseSoundVar", "soundVar",  "selvar",
                                    "overallScore", "overallTime",   "bgmObj",    "bgSoundChannel",
                                    "appID",        "bannerID",      "fullID",    "ldr",
                                    "loadedval",    "txtPerct",      "loadingVar"};
  for (int n = 1; n <= 7; ++n) {
    for (const char* base : {"gameScore", "timeCount", "tId"})
      names.push_back(base + std::to_string(n));
  }
  // Reading a name that the shell has not registered as a field throws, so renaming or dropping
  // one of them fails here with its name.
  for (const std::string& n : names) EXPECT_NO_THROW(g.drv().read("shell." + n)) << n;
  EXPECT_EQ(std::get<std::string>(g.drv().read("shell.bgmObj")), "bgSound");
  // The room scope is looked up through bgClip, and before the first level start there is no room
  // to read from.
  EXPECT_THROW(g.drv().read("room.started"), rt::DriverError);
  g.startLevel(3);
  EXPECT_EQ(std::get<bool>(g.drv().read("room.started")), false);
  g.rt().advance(100);
  EXPECT_EQ(std::get<bool>(g.drv().read("room.started")), true);
  EXPECT_EQ(std::get<std::string>(g.drv().read("shell.bgClip")), "level3");
}

TEST(Screens, OphideCoversTheOptionsButton) {
  Game g;
  g.toTitle();
  g.startLevel(3);
  g.rt().advance(100);
  // The point is taken while the button is uncovered. tap checks that it reaches its object and
  // throws when something else is hit, whereas tapAt sends a plain tap to the point; using both
  // shows that the cover is hit and that the panel stays shut.
  const rt::Point at = g.drv().tapPoint(*g.find("options"));
  g.sh().ophide()->visible = true;  // a room's close-up is open
  EXPECT_THROW(g.drv().tap("options"), rt::DriverError);
  g.drv().tapAt(at.x, at.y);
  EXPECT_FALSE(g.sh().panelOpen());
  g.sh().ophide()->visible = false;
  g.tap("options");
  EXPECT_TRUE(g.sh().panelOpen());
  // While the panel is open the backdrop swallows taps meant for the room and the button.
  EXPECT_THROW(g.drv().tap("options"), rt::DriverError);
  // The same point again, now over the open panel's backdrop: the tap must not reach the button
  // beneath or close the panel.
  g.drv().tapAt(at.x, at.y);
  EXPECT_TRUE(g.sh().panelOpen());
}

}  // namespace
}  // namespace shelltest
