#include "backends/ads/sim_adverts.h"

#include <gtest/gtest.h>

namespace {

using ads::AdMode;
using ads::SimAdverts;

TEST(AdModeParse, AcceptsTheThreeModesAndRejectsTheRest) {
  struct Case {
    const char* text;
    bool ok;
    AdMode::Kind kind;
    double afterMs;
  };
  const Case cases[] = {
      {"never", true, AdMode::Kind::Never, 0},
      {"ready", true, AdMode::Kind::Ready, 0},
      {"after=0", true, AdMode::Kind::After, 0},
      {"after=30000", true, AdMode::Kind::After, 30000},
      {"after=2.5", true, AdMode::Kind::After, 2.5},
      {"after=", false, {}, 0},
      {"after=-1", false, {}, 0},
      {"after=10ms", false, {}, 0},
      {"after=nan", false, {}, 0},
      {"after=inf", false, {}, 0},
      {"Ready", false, {}, 0},
      {"", false, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto m = ads::parseAdMode(c.text);
    ASSERT_EQ(m.has_value(), c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(m->kind, c.kind);
    EXPECT_EQ(m->afterMs, c.afterMs);
  }
}

// Points of the stage: its middle, and on the banner (bottom centre, 320 x 50).
constexpr rt::Point kMid{600, 350};
constexpr rt::Point kOnBanner{600, 680};
constexpr rt::Point kBesideBanner{430, 680};

struct Clocked {
  double now = 0;
  SimAdverts ads;
  explicit Clocked(AdMode mode) : ads(mode, [this] { return now; }) {}
};

TEST(SimAdverts, BannerIsRecordedForTheWindowToDraw) {
  Clocked c({AdMode::Kind::Never, 0});
  EXPECT_FALSE(c.ads.bannerShown());
  c.ads.init("app-1");
  c.ads.showBanner("banner-1", 320, 50);
  EXPECT_TRUE(c.ads.bannerShown());
  EXPECT_EQ(c.ads.bannerWidth(), 320);
  EXPECT_EQ(c.ads.bannerHeight(), 50);
  EXPECT_EQ(c.ads.bannerUnit(), "banner-1");
  EXPECT_EQ(c.ads.appId(), "app-1");
  // In stage units at the bottom centre: the window scales it with the stage.
  rt::Rect b = c.ads.bannerBox();
  EXPECT_EQ(b.x, 440);
  EXPECT_EQ(b.y, 650);
  EXPECT_EQ(b.w, 320);
  EXPECT_EQ(b.h, 50);
}

TEST(SimAdverts, TapsOnTheBannerNeverReachTheGame) {
  Clocked c({AdMode::Kind::Never, 0});
  EXPECT_FALSE(c.ads.pointerDown(kOnBanner));  // no banner yet
  EXPECT_FALSE(c.ads.pointerUp(kOnBanner));
  c.ads.showBanner("banner-1", 320, 50);
  EXPECT_TRUE(c.ads.covers(kOnBanner));
  EXPECT_FALSE(c.ads.covers(kBesideBanner));
  // A press on the banner keeps its moves and its release, wherever they happen.
  EXPECT_TRUE(c.ads.pointerDown(kOnBanner));
  EXPECT_TRUE(c.ads.pointerMove(kMid));
  EXPECT_TRUE(c.ads.pointerUp(kMid));
  // Beside it the game has the pointer, and keeps the release of its own press on it.
  EXPECT_FALSE(c.ads.pointerDown(kBesideBanner));
  EXPECT_FALSE(c.ads.pointerMove(kOnBanner));
  EXPECT_FALSE(c.ads.pointerUp(kOnBanner));
}

TEST(SimAdverts, BackKeyClosesAShowingInterstitialAndNothingElse) {
  Clocked c({AdMode::Kind::Ready, 0});
  EXPECT_FALSE(c.ads.backKey());  // nothing showing: the game gets the key
  c.ads.showInterstitial();
  EXPECT_TRUE(c.ads.backKey());
  EXPECT_FALSE(c.ads.interstitialShowing());
  EXPECT_FALSE(c.ads.backKey());
}

TEST(SimAdverts, NeverModeIsNeverReadyAndShowDoesNothing) {
  Clocked c({AdMode::Kind::Never, 0});
  c.ads.loadInterstitial("inter");
  c.now = 1e9;
  EXPECT_FALSE(c.ads.interstitialReady());
  c.ads.showInterstitial();
  EXPECT_FALSE(c.ads.interstitialShowing());
  EXPECT_EQ(c.ads.shownCount(), 0);
}

TEST(SimAdverts, AfterModeIsReadyTheSetTimeAfterLoadAndUsedUpByShowing) {
  Clocked c({AdMode::Kind::After, 1000});
  EXPECT_FALSE(c.ads.interstitialReady());  // nothing loaded
  c.now = 500;
  c.ads.loadInterstitial("inter");
  EXPECT_EQ(c.ads.interstitialUnit(), "inter");
  c.now = 1499;
  EXPECT_FALSE(c.ads.interstitialReady());
  c.ads.loadInterstitial("inter");  // a second load keeps the first one's time
  c.now = 1500;
  EXPECT_TRUE(c.ads.interstitialReady());
  c.ads.showInterstitial();
  EXPECT_TRUE(c.ads.interstitialShowing());
  EXPECT_EQ(c.ads.shownCount(), 1);
  EXPECT_FALSE(c.ads.interstitialReady());  // not while showing
  c.ads.showInterstitial();                 // nor shown twice
  EXPECT_EQ(c.ads.shownCount(), 1);
  EXPECT_TRUE(c.ads.pointerDown(kMid));
  EXPECT_TRUE(c.ads.pointerUp(kMid));
  EXPECT_FALSE(c.ads.interstitialShowing());
  c.now = 1e6;
  EXPECT_FALSE(c.ads.interstitialReady());  // used up: the next one needs a load
  c.ads.loadInterstitial("inter");
  EXPECT_FALSE(c.ads.interstitialReady());
  c.now += 1000;
  EXPECT_TRUE(c.ads.interstitialReady());
}

TEST(SimAdverts, ReadyModeIsReadyWithoutLoadingAndAgainAfterClosing) {
  Clocked c({AdMode::Kind::Ready, 0});
  EXPECT_TRUE(c.ads.interstitialReady());
  c.ads.showInterstitial();
  c.ads.pointerDown(kMid);
  c.ads.pointerUp(kMid);
  EXPECT_TRUE(c.ads.interstitialReady());
  EXPECT_EQ(c.ads.shownCount(), 1);
}

TEST(SimAdverts, TapOnTheInterstitialIsSwallowedAndClosesIt) {
  Clocked c({AdMode::Kind::Ready, 0});
  // No interstitial: every event belongs to the game.
  EXPECT_FALSE(c.ads.pointerDown(kMid));
  EXPECT_FALSE(c.ads.pointerMove(kMid));
  EXPECT_FALSE(c.ads.pointerUp(kMid));

  c.ads.showInterstitial();
  EXPECT_TRUE(c.ads.pointerMove(kMid));
  EXPECT_TRUE(c.ads.pointerDown(kMid));
  EXPECT_TRUE(c.ads.interstitialShowing());  // closes on the release, not the press
  EXPECT_TRUE(c.ads.pointerMove(kMid));
  EXPECT_TRUE(c.ads.pointerUp(kMid));
  EXPECT_FALSE(c.ads.interstitialShowing());
  EXPECT_FALSE(c.ads.pointerDown(kMid));  // the game has the pointer again
}

TEST(SimAdverts, ReleaseOfAPressMadeBeforeTheAdvertOpenedGoesToTheGame) {
  // A press handler of the game shows the advert: the release of that same press must
  // neither close the advert nor be lost to the game.
  Clocked c({AdMode::Kind::Ready, 0});
  EXPECT_FALSE(c.ads.pointerDown(kMid));
  c.ads.showInterstitial();
  EXPECT_FALSE(c.ads.pointerUp(kMid));
  EXPECT_TRUE(c.ads.interstitialShowing());
  EXPECT_TRUE(c.ads.pointerDown(kMid));
  EXPECT_TRUE(c.ads.pointerUp(kMid));
  EXPECT_FALSE(c.ads.interstitialShowing());
}

}  // namespace
