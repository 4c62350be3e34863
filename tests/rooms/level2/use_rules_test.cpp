// The use rules: the multi-use items and when each leaves the bar, the adverts the rules
// request, the door panels' condition, and a wrong item that changes nothing.
#include "harness.h"

namespace level2test {
namespace {

// Each multi-use item stays in the bar until its last target is served, then leaves it with
// one advert request of its own.
TEST(UseRules, MultiUseItemsLeaveTheBarWithTheirLastUse) {
  struct Row {
    int item;
    const char* view;
    std::vector<const char*> targets;  // in the order of use
    double stepMs;                     // the target's chain before its resting frame
  };
  const std::vector<Row> rows = {
      {14, "", {"scrow1.hitobj10", "scrow2.hitobj11", "scrow3.hitobj12", "scrow4.hitobj13"}, 0},
      {15,
       "s25",
       {"k1.scr1.hitobj14", "k1.scr2.hitobj15", "k2.scr3.hitobj16", "k2.scr4.hitobj17",
        "k3.scr5.hitobj18", "k3.scr6.hitobj19", "k4.scr7.hitobj20", "k4.scr8.hitobj21",
        "k5.scr9.hitobj22", "k5.scr10.hitobj23"},
       900},
  };
  for (const Row& r : rows) {
    Level2 h;
    h.give(9);
    h.give(r.item);
    std::string prefix;
    if (r.item == 14) {
      h.tap("inventory.obj9");
      h.wait(600);
      prefix = "panel2_mc.lockbox.";
    } else {
      h.go(r.view);
      prefix = "scrowdoor.";
    }
    for (std::size_t i = 0; i < r.targets.size(); ++i) {
      const int adverts = h.shell->count("interAdFun");
      h.use(r.item, prefix + r.targets[i]);
      h.wait(r.stepMs);
      const bool last = i + 1 == r.targets.size();
      EXPECT_EQ(h.room->inBar(r.item), !last) << r.item << " after use " << i + 1;
      EXPECT_EQ(h.shown("inventory.obj" + std::to_string(r.item)), !last);
      // Item 15's seventh screw requests an advert of its own.
      int expected = (r.item == 15 && i == 6) ? 1 : 0;
      if (last) ++expected;
      EXPECT_EQ(h.shell->count("interAdFun") - adverts, expected) << r.item << " use " << i + 1;
    }
    EXPECT_TRUE(barWhole(*h.room));
  }
}

TEST(UseRules, TheTapeTwiceAndTheKnifeFourTimes) {
  Level2 h;
  h.give(23);
  h.go("s46");
  h.use(23, "hitobj42");
  EXPECT_FALSE(h.shown("inventory.obj23"));  // hidden while the machine takes it
  h.wait(600);
  EXPECT_TRUE(h.shown("inventory.obj23"));
  h.set({"ph27", "rtt", "openswitch", "opentik"});
  h.go("s46");
  ASSERT_EQ(h.frame("fishtape.func2"), 3);
  h.use(23, "fishtape.func2.hitobj37");
  EXPECT_FALSE(h.room->inBar(23));

  Level2 k;
  k.give(11);
  k.set({"use6", "use7", "ph6"});
  k.go("s17");
  const char* cuts[] = {"fishcut1", "fishcut2", "fishcut3"};
  const char* targets[] = {"hitobj8", "hitobj39", "hitobj40", "hitobj41"};
  for (int i = 0; i < 4; ++i) {
    const int adverts = k.shell->count("interAdFun");
    k.use(11, std::string("plainstick.") + targets[i]);
    EXPECT_TRUE(k.shown("stop_mc"));
    k.wait(300);
    EXPECT_FALSE(k.shown("stop_mc"));
    EXPECT_EQ(k.room->inBar(11), i < 3);
    EXPECT_EQ(k.shell->count("interAdFun") - adverts, i == 0 || i == 3 ? 1 : 0) << i;
    if (i < 3) k.tap(std::string("plainstick.") + cuts[i]);
  }
  EXPECT_EQ(k.frame("plainstick"), 15);
}

TEST(UseRules, DoorPanelsTakeItemFiveOnlyOnceAllTenScrewsAreOut) {
  Level2 h;
  h.give(5);
  for (int t = 14; t <= 22; ++t) h.room->flags().set("use" + std::to_string(t), true);
  h.go("s25");
  h.use(5, "scrowdoor.k1.hitobj24");
  EXPECT_FALSE(h.flag("use24"));
  EXPECT_EQ(h.room->selectedItem(), 0);
  EXPECT_TRUE(h.room->inBar(5));
  h.set({"use23", "use5"});
  h.go("s25");
  for (int k = 1; k <= 5; ++k) {
    h.use(5, "scrowdoor.k" + std::to_string(k) + ".hitobj" + std::to_string(23 + k));
    EXPECT_EQ(h.room->inBar(5), k < 5) << k;
  }
  EXPECT_EQ(h.view(), "s25");
  h.wait(300);
  EXPECT_EQ(h.view(), "s26");
  EXPECT_TRUE(h.flag("ph15"));
}

// Items 19 and 20 fill either compartment; the advert comes with 19 on 30 and 20 on 29.
TEST(UseRules, JacketCardsInEitherCompartment) {
  const struct {
    int first, second;
    int adverts;
  } rows[] = {{19, 20, 0}, {20, 19, 2}};
  for (const auto& r : rows) {
    Level2 h;
    h.give(r.first);
    h.give(r.second);
    h.go("s34");
    h.use(r.first, "mandoor.man1.hitobj29");
    h.use(r.second, "mandoor.man2.hitobj30");
    EXPECT_EQ(h.shell->count("interAdFun"), r.adverts) << r.first;
    EXPECT_EQ(h.room->heldCount(), 0);
    h.wait(300);
    EXPECT_EQ(h.frame("mandoor.man1"), 3);
    EXPECT_EQ(h.frame("mandoor.man2"), 3);
  }
}

TEST(UseRules, AWrongItemOnlyEndsTheSelection) {
  Level2 h;
  h.give(10);
  h.go("s10");
  h.use(10, "rodbox.hitobj5");
  EXPECT_EQ(h.frame("rodbox"), 1);
  EXPECT_EQ(h.room->selectedItem(), 0);
  EXPECT_TRUE(h.room->inBar(10));
  EXPECT_FALSE(h.obj("inventory.obj10")->glow.has_value());
}

}  // namespace
}  // namespace level2test

namespace level2test {
namespace {

// The hub's picture of the door takes items on its lower screws and panels; the last panel
// prised off there leaves the player in the hub, and the close-up then forwards.
TEST(UseRules, TheHubsDoorTakesItemsAndTheCloseUpForwardsAfterwards) {
  Level2 h;
  h.give(15);
  h.give(5);
  for (int t = 14; t <= 22; ++t) h.room->flags().set("use" + std::to_string(t), true);
  h.go("s1");
  h.use(15, "scrowdoor.k5.scr10.hitobj23");
  h.wait(1500);
  EXPECT_EQ(h.frame("scrowdoor.k5.scr10"), 7);
  EXPECT_FALSE(h.room->inBar(15));
  h.set({"use5", "use24", "use25", "use26", "use27"});
  h.go("s1");
  EXPECT_EQ(h.obj("scrowdoor.k5.scr10.hitobj23"), nullptr);  // served: nothing to tap
  h.use(5, "scrowdoor.k5.hitobj28");
  EXPECT_FALSE(h.room->inBar(5));
  h.wait(1500);
  EXPECT_EQ(h.frame("scrowdoor.k5"), 7);
  EXPECT_EQ(h.view(), "s1");
  EXPECT_FALSE(h.flag("ph15"));
  EXPECT_FALSE(h.shown("stop_mc"));
  h.tap("hitj1");
  EXPECT_EQ(h.view(), "s25");
  h.wait(300);
  EXPECT_EQ(h.view(), "s26");
}

}  // namespace
}  // namespace level2test
