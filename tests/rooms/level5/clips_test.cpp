// The scene clips of level 5: each restored from the flags on entering its view, the
// pick-ups they offer, their timed steps and the blocker they hold, the hotspots that open
// them or move the room, the lamp lights and the far copies on "bg2".
#include "tests/rooms/level5/harness.h"

namespace level5test {
namespace {

// What a use rule does to its clip: the served flag, then the clip's first step.
void serve(Level5& g, const char* flag, const std::string& clip, int frame) {
  g.set({flag});
  g.obj(clip)->asClip()->gotoAndStop(frame);
}

bool blocked(const Level5& g) {
  return g.shown("panel_stop_mc");
}

struct Restore {
  const char* view;
  const char* clip;
  std::vector<const char*> flags;
  int frame;
};

TEST(Level5Clips, EachClipShowsTheStateItsFlagsGiveOnEveryEntry) {
  const Restore rows[] = {
      {"bg1", "place1", {}, 1},
      {"bg1", "place1", {"use1"}, 20},
      {"bg1", "df", {"open3"}, 1},
      {"bg1", "df", {"open23"}, 2},
      {"zoom4", "cover", {"open7"}, 2},
      {"zoom6", "drawer", {"open8"}, 2},
      {"zoom8", "cabinet", {}, 1},
      {"zoom8", "cabinet", {"use4"}, 5},
      {"zoom12", "key", {}, 1},
      {"zoom13", "place2", {"use2"}, 11},
      {"zoom14", "rat", {"use5"}, 3},
      {"zoom14", "rat", {"use5", "th15"}, 9},
      {"zoom15", "shelf", {"use7"}, 1},
      {"zoom15", "shelf", {"open11"}, 2},
      {"zoom16", "switch", {"use7", "open11"}, 1},  // the switch has no restore
      {"zoom18", "box", {"use6"}, 2},
      {"zoom19", "power", {"use8"}, 2},
      {"zoom19", "power", {"use8", "open3"}, 4},
      {"bg2", "place2", {}, 1},
      {"bg2", "place2", {"use2"}, 11},
      {"bg2", "power", {"use8"}, 2},
      {"bg2", "power", {"use8", "open3"}, 4},
  };
  for (const Restore& r : rows) {
    SCOPED_TRACE(std::string(r.view) + " " + r.clip + " " + std::to_string(r.frame));
    Level5 g;
    for (const char* f : r.flags) g.set({f});
    g.go(r.view);
    EXPECT_EQ(g.frame(r.clip), r.frame);
    EXPECT_FALSE(blocked(g));  // a restore replays no animation
  }
}

TEST(Level5Clips, EachUseTargetCanBeTappedUntilServed) {
  const std::tuple<const char*, const char*, const char*> rows[] = {
      {"bg1", "place1.hitstobj1", "use1"}, {"zoom13", "place2.hitstobj2", "use2"},
      {"zoom12", "key.hitstobj4", ""},     {"zoom14", "rat.hitstobj5", "use5"},
      {"zoom18", "box.hitstobj6", "use6"}, {"zoom19", "power.hitstobj8", "use8"}};
  for (auto [view, target, served] : rows) {
    SCOPED_TRACE(target);
    Level5 g;
    g.go(view);
    EXPECT_TRUE(g.reaches(target));
    EXPECT_TRUE(g.obj(target)->hand);
    if (!*served) continue;
    g.set({served});
    g.go(view);
    EXPECT_EQ(g.obj(target), nullptr);  // the served state shows no target
  }
}

TEST(Level5Clips, TheShelfPicturesTheServedBoxAndSocket) {
  const std::pair<const char*, const char*> rows[] = {{"use6", "shelf.bo1"}, {"use7", "shelf.bo2"}};
  for (auto [flag, picture] : rows) {
    SCOPED_TRACE(flag);
    Level5 g;
    g.go("zoom15");
    EXPECT_EQ(g.frame(picture), 1);
    g.set({flag});
    g.go("zoom15");
    EXPECT_EQ(g.frame(picture), 2);
  }
}

struct Offer {
  const char* view;
  std::vector<const char*> flags;
  const char* pickup;
  int item;
};

TEST(Level5Clips, OpenClipsOfferTheirItemsUntilTaken) {
  const Offer rows[] = {
      {"zoom6", {"open8"}, "drawer.thing1", 1},      {"zoom4", {"open7"}, "cover.thing14", 14},
      {"zoom4", {"open7"}, "cover.thing17", 17},     {"zoom4", {}, "pick20.thing20", 20},
      {"zoom11", {}, "pick13.thing13", 13},          {"zoom15", {"open11"}, "shelf.thing2", 2},
      {"zoom13", {"use2"}, "place2.thing16", 16},    {"zoom14", {"use5"}, "rat.rat.thing15", 15},
      {"zoom14", {"use5", "th15"}, "rat.thing9", 9},
  };
  for (const Offer& o : rows) {
    SCOPED_TRACE(o.pickup);
    Level5 g;
    for (const char* f : o.flags) g.set({f});
    g.go(o.view);
    g.tap(o.pickup);
    EXPECT_TRUE(g.room->inBar(o.item));
    EXPECT_TRUE(barWhole(*g.room));
    g.go(o.view);
    EXPECT_FALSE(g.shown(o.pickup));
  }
}

TEST(Level5Clips, HotspotsOpenTheirClipsAndSetTheirFlags) {
  const std::tuple<const char*, const char*, const char*, const char*> rows[] = {
      {"zoom6", "drawer", "drawer.zs2", "open8"}, {"zoom4", "cover", "cover.zs1", "open7"}};
  for (auto [view, clip, hotspot, flag] : rows) {
    SCOPED_TRACE(hotspot);
    Level5 g;
    g.go(view);
    g.tap(hotspot);
    EXPECT_TRUE(g.flag(flag));
    EXPECT_EQ(g.frame(clip), 2);
  }
}

TEST(Level5Clips, PicturesOfTakenItemsAreHidden) {
  const std::tuple<const char*, const char*, const char*, std::vector<const char*>> rows[] = {
      {"bg1", "place1.thing4", "th4", {"use1"}},
      {"zoom8", "cabinet.thing11", "th11", {"use4"}},
      {"zoom8", "cabinet.thing13", "th13", {"use4"}},
      {"bg2", "place2.thing16", "th16", {"use2"}},
  };
  for (const auto& [view, picture, taken, flags] : rows) {
    SCOPED_TRACE(picture);
    Level5 g;
    for (const char* f : flags) g.set({f});
    g.go(view);
    EXPECT_TRUE(g.shown(picture));
    g.set({taken});
    g.go(view);
    EXPECT_FALSE(g.shown(picture));
  }
}

TEST(Level5Clips, TheCabinetLeadsToBothSides) {
  for (auto [hotspot, to] : {std::pair{"cabinet.zss7", "zoom10"}, {"cabinet.zss8", "zoom11"}}) {
    Level5 g;
    g.set({"use4"});
    g.go("zoom8");
    g.tap(hotspot);
    EXPECT_EQ(g.view(), to);
    g.tap("back_btn");
    EXPECT_EQ(g.view(), "zoom8");
  }
}

TEST(Level5Clips, Place1SlidesOpenIn600msWithoutBlockerAndLeadsToTheNiche) {
  Level5 g;
  serve(g, "use1", "place1", 2);
  EXPECT_FALSE(blocked(g));
  // 18 displayed frames, 600 ms at 30 frames a second.
  g.rt->advanceFrames(17);
  EXPECT_EQ(g.frame("place1"), 19);
  g.rt->advanceFrames(1);
  EXPECT_EQ(g.frame("place1"), 20);
  g.wait(200);
  EXPECT_EQ(g.frame("place1"), 20);  // it rests there
  g.tap("place1.zss5");
  EXPECT_EQ(g.view(), "zoom5");
}

// A chain shows the blocker from its first step to its resting frame; another reason (here
// one raised for another clip) keeps it shown past the rest.
TEST(Level5Clips, Place2OpensInNineStepsBehindTheBlocker) {
  Level5 g;
  g.go("zoom13");
  serve(g, "use2", "place2", 2);
  EXPECT_TRUE(blocked(g));
  EXPECT_FALSE(g.reaches("back_btn"));
  g.wait(2699);
  EXPECT_EQ(g.frame("place2"), 10);
  EXPECT_TRUE(blocked(g));
  g.wait(1);
  EXPECT_EQ(g.frame("place2"), 11);
  EXPECT_FALSE(blocked(g));
  g.tap("place2.thing16");
  EXPECT_TRUE(g.room->inBar(16));
}

// No chain's last frame hides the blocker outright: another reason (here one held for the
// bar) keeps it shown past the rest, and the blocker goes with that reason.
TEST(Level5Clips, AChainAtRestKeepsTheBlockerWhileAnotherReasonHolds) {
  struct Chain {
    const char* view;
    std::vector<const char*> flags;
    const char* clip;
    int first;
    double ms;
  };
  const Chain rows[] = {{"zoom13", {"use2"}, "place2", 2, 2700},
                        {"zoom14", {"use5", "th15"}, "rat", 4, 1500},
                        {"zoom12", {"use4"}, "key", 2, 900},
                        {"bg1", {}, "df.l1.l", 2, 800}};
  for (const Chain& c : rows) {
    SCOPED_TRACE(c.clip);
    Level5 g;
    g.give(19);
    g.go(c.view);
    rt::DisplayObject& other = *g.room->bar();
    g.room->raiseBlocker("panel_stop_mc", other);
    for (const char* f : c.flags) g.set({f});
    g.obj(c.clip)->asClip()->gotoAndPlay(c.first);
    g.wait(c.ms);
    EXPECT_TRUE(blocked(g));
    g.room->lowerBlockers(other);
    EXPECT_FALSE(blocked(g));
  }
}

// A chain's clip discarded by a move of the room (the power box's or the switch's, which
// run whichever view is shown): its blocker still goes when the chain would have ended.
TEST(Level5Clips, TheBlockerOfAChainWhoseClipIsGoneGoesWhenTheChainWouldHaveEnded) {
  const std::tuple<const char*, std::vector<const char*>, const char*, int, double> rows[] = {
      {"zoom13", {"use2"}, "place2", 2, 2700}, {"zoom14", {"use5", "th15"}, "rat", 4, 1500}};
  for (const auto& [view, flags, clip, first, ms] : rows) {
    for (double leaveAt : {0.0, 400.0}) {
      SCOPED_TRACE(std::string(clip) + " " + std::to_string(leaveAt));
      Level5 g;
      g.go(view);
      for (const char* f : flags) g.set({f});
      g.obj(clip)->asClip()->gotoAndStop(first);
      g.wait(leaveAt);
      g.room->goView("bg2");
      g.wait(ms - leaveAt - 1);
      EXPECT_TRUE(blocked(g));
      g.wait(1);
      EXPECT_FALSE(blocked(g));
      EXPECT_EQ(g.view(), "bg2");
    }
  }
}

TEST(Level5Clips, TheRatOffersItem15ThenLeavesItem9) {
  Level5 g;
  g.go("zoom14");
  serve(g, "use5", "rat", 2);
  EXPECT_FALSE(blocked(g));  // the first step runs without the blocker
  g.wait(300);
  EXPECT_EQ(g.frame("rat"), 3);
  g.tap("rat.rat.thing15");  // the room's pick-up hook plays the rat on from frame 4
  EXPECT_EQ(g.frame("rat"), 4);
  EXPECT_TRUE(blocked(g));
  g.wait(1499);
  EXPECT_EQ(g.frame("rat"), 8);
  g.wait(1);
  EXPECT_EQ(g.frame("rat"), 9);
  EXPECT_FALSE(blocked(g));
  g.wait(1000);
  EXPECT_EQ(g.frame("rat"), 9);  // played once: it rests on its last frame
  g.tap("rat.thing9");
  EXPECT_TRUE(g.room->inBar(9));
}

TEST(Level5Clips, TheKeyShowsItem19AgainAndLandsOnTheOpenCabinet) {
  Level5 g;
  g.give(19);
  g.go("zoom12");
  g.room->barItem(19)->visible = false;  // the rule hides it in its slot
  serve(g, "use4", "key", 2);
  EXPECT_TRUE(blocked(g));
  g.wait(899);
  EXPECT_EQ(g.view(), "zoom12");
  EXPECT_FALSE(g.shown("storagedevice.stobj19"));
  g.wait(1);
  EXPECT_EQ(g.view(), "zoom8");
  EXPECT_EQ(g.frame("cabinet"), 5);
  EXPECT_TRUE(g.shown("storagedevice.stobj19"));
  EXPECT_FALSE(blocked(g));
  EXPECT_FALSE(g.shown("zss4"));
}

// A close-up opened and closed while the key turns leaves the blocker to the key's chain.
TEST(Level5Clips, ClosingACloseUpMidTurnKeepsThePlayerWithTheKey) {
  Level5 g;
  g.give(19);
  g.give(1);
  g.go("zoom12");
  g.use(19, "key.hitstobj4");
  EXPECT_TRUE(g.flag("use4"));
  g.select(1);
  g.wait(500);
  g.tap("panel1_mc.close1_mc");
  EXPECT_TRUE(blocked(g));
  EXPECT_FALSE(g.reaches("back_btn"));
  g.wait(400);
  EXPECT_EQ(g.view(), "zoom8");
  EXPECT_TRUE(g.shown("storagedevice.stobj19"));
  EXPECT_FALSE(blocked(g));
}

// The key's chain is the room's: with its view gone mid-turn it still ends on time.
TEST(Level5Clips, TheKeyChainRunsToItsEndWhenItsViewIsLeft) {
  for (double leaveAt : {0.0, 350.0, 650.0}) {
    SCOPED_TRACE(leaveAt);
    Level5 g;
    g.give(19);
    g.go("zoom12");
    g.room->barItem(19)->visible = false;
    serve(g, "use4", "key", 2);
    g.wait(leaveAt);
    g.room->goView("zoom8");
    g.room->goView("bg2");
    EXPECT_TRUE(blocked(g));
    g.wait(899 - leaveAt);
    EXPECT_EQ(g.view(), "bg2");
    g.wait(1);
    EXPECT_EQ(g.view(), "zoom8");
    EXPECT_TRUE(g.shown("storagedevice.stobj19"));
    EXPECT_FALSE(blocked(g));
  }
}

TEST(Level5Clips, TheKeyLeavesAConsumedItem19Hidden) {
  Level5 g;
  g.give(19);
  g.go("zoom12");
  serve(g, "use4", "key", 2);
  g.room->removeobj(19);
  g.wait(900);
  EXPECT_FALSE(g.shown("storagedevice.stobj19"));
  EXPECT_TRUE(barWhole(*g.room));
}

TEST(Level5Clips, ThePowerSwitchTurnsThePowerOnAndReturnsToTheCellar) {
  for (bool leave : {false, true}) {
    SCOPED_TRACE(leave);
    Level5 g;
    g.go("zoom19");
    EXPECT_FALSE(g.shown("power.zs3"));
    serve(g, "use8", "power", 2);
    g.tap("power.zs3");
    EXPECT_TRUE(g.flag("open3"));
    EXPECT_EQ(g.frame("power"), 3);
    if (leave) g.tap("back_btn");
    g.wait(299);
    EXPECT_NE(g.view(), "bg1");
    g.wait(1);
    EXPECT_EQ(g.view(), "bg1");
  }
}

TEST(Level5Clips, TheSwitchStepsOnlyAfterUse7AndSetsOpen11OnTheThirdClick) {
  for (const char* view : {"zoom16", "bg2"}) {
    SCOPED_TRACE(view);
    Level5 g;
    g.go(view);
    g.tap("switch.zs61");
    EXPECT_EQ(g.frame("switch"), 1);
    g.set({"use7"});
    for (int f : {2, 3}) {
      g.tap("switch.zs61");
      EXPECT_EQ(g.frame("switch"), f);
      EXPECT_FALSE(g.flag("open11"));
    }
    g.tap("switch.zs61");
    EXPECT_EQ(g.frame("switch"), 4);
    EXPECT_TRUE(g.flag("open11"));
    g.tap("switch.zs61");
    EXPECT_EQ(g.frame("switch"), 4);
    g.wait(1000);
    EXPECT_EQ(g.view(), std::string(view) == "bg2" ? "bg2" : "zoom15");
  }
}

TEST(Level5Clips, TheSwitchOfZoom16ReturnsToTheShelfNowOfferingItem2) {
  Level5 g;
  g.set({"use7"});
  g.go("zoom15");
  g.tap("zss9");
  for (int i = 0; i < 3; ++i) g.tap("switch.zs61");
  g.wait(299);
  EXPECT_EQ(g.view(), "zoom16");
  g.wait(1);
  EXPECT_EQ(g.view(), "zoom15");
  EXPECT_FALSE(g.shown("zss9"));
  EXPECT_EQ(g.frame("shelf"), 2);
  EXPECT_TRUE(g.reaches("shelf.thing2"));
}

TEST(Level5Clips, TheLampCabinetOpensOnlyWithThePowerOnAndLeadsToTheAlcove) {
  Level5 g;
  g.tap("df.zs651");
  EXPECT_EQ(g.frame("df"), 1);
  EXPECT_FALSE(g.flag("open23"));
  g.set({"open3"});
  g.tap("df.zs651");
  EXPECT_TRUE(g.flag("open23"));
  EXPECT_EQ(g.frame("df"), 2);
  g.tap("df.zs65");
  EXPECT_EQ(g.view(), "zoom20");
}

TEST(Level5Clips, TheWallLampsFlashFor200ms) {
  Level5 g;
  g.tap("sh1");
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(g.frame("sha" + std::to_string(k) + ".l"), 2);
  EXPECT_EQ(g.frame("df.l1.l"), 1);
  EXPECT_FALSE(blocked(g));
  g.wait(199);
  EXPECT_EQ(g.frame("sha3.l"), 2);
  g.wait(1);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(g.frame("sha" + std::to_string(k) + ".l"), 1);
}

TEST(Level5Clips, TheCabinetLampsBlockTheViewWhileTheyPlay) {
  Level5 g;
  g.tap("sh2");
  EXPECT_EQ(g.frame("sha1.l"), 1);
  EXPECT_TRUE(blocked(g));
  EXPECT_FALSE(g.reaches("zss1"));
  g.rt->advanceFrames(21);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(g.frame("df.l" + std::to_string(k) + ".l"), 23);
  EXPECT_TRUE(blocked(g));
  g.rt->advanceFrames(1);  // frame 24 rests and goes dark
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(g.frame("df.l" + std::to_string(k) + ".l"), 1);
  EXPECT_FALSE(blocked(g));
  EXPECT_TRUE(g.reaches("zss1"));
}

TEST(Level5Clips, CabinetLampsDiscardedWhilePlayingTakeTheirBlockerAlong) {
  Level5 g;
  g.tap("sh2");
  g.room->goView("zoom15");  // as the switch of "zoom16" moves the room 300 ms on
  g.rt->advanceFrames(21);
  EXPECT_TRUE(blocked(g));
  g.rt->advanceFrames(2);
  EXPECT_FALSE(blocked(g));
}

TEST(Level5Clips, WithThePowerOnTheLampHotspotsAreGoneAndLightNothing) {
  Level5 g;
  g.set({"open3"});
  g.go("bg1");
  EXPECT_FALSE(g.shown("sh1"));
  EXPECT_FALSE(g.shown("sh2"));
  g.room->zsss1();
  g.room->zsss2();
  EXPECT_EQ(g.frame("sha1.l"), 1);
  EXPECT_EQ(g.frame("df.l1.l"), 1);
  EXPECT_FALSE(blocked(g));
}

TEST(Level5Clips, FarCopiesTakeNoInputAndLeaveTheBlockerAlone) {
  Level5 g;
  g.set({"use2", "use8", "open3"});
  g.go("bg2");
  rt::DisplayObject& other = *g.room->bar();  // a holder that outlives the views
  g.room->raiseBlocker("panel_stop_mc", other);
  g.go("bg2");
  EXPECT_EQ(g.frame("place2"), 11);
  EXPECT_TRUE(blocked(g));
  g.room->lowerBlockers(other);
  // A tap on a copy opens the close-up under it.
  g.tap("hit5");
  EXPECT_EQ(g.view(), "zoom13");
  for (const char* copy : {"place2", "power"}) {
    g.go("bg2");
    rt::DisplayObject* hit = g.rt->hitTest(g.obj(copy)->boundsOnStage().centre());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name.rfind("hit", 0), 0u) << copy << " takes the tap: " << hit->name;
  }
}

}  // namespace
}  // namespace level5test
