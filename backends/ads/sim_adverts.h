// The simulated advert service: no real advert network exists for this platform, so the
// banner and the interstitial are drawn by the window. This class keeps their state (free of
// SDL so it can be tested); the window asks it what to draw and gives it every pointer event
// and the back key first. The banner lies in stage units at the bottom centre, so it scales
// with the stage like the rest of the picture.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/geometry.h"
#include "runtime/services.h"

namespace ads {

// When an interstitial becomes ready.
struct AdMode {
  enum class Kind { Never, Ready, After };
  Kind kind = Kind::Never;
  double afterMs = 0;  // for After: delay between load and ready
};

// Parses "never", "ready" or "after=MS" (MS a finite number >= 0); nullopt otherwise.
std::optional<AdMode> parseAdMode(const std::string& text);

class SimAdverts : public rt::Adverts {
 public:
  // `now` gives the time in milliseconds that the ready delay is measured in.
  SimAdverts(AdMode mode, std::function<double()> now);

  void init(const std::string& appId) override { appId_ = appId; }
  void showBanner(const std::string& unitId, int w, int h) override;
  bool interstitialReady() const override;
  // Shows a ready interstitial; does nothing when none is ready or one is showing.
  void showInterstitial() override;
  void loadInterstitial(const std::string& unitId) override;

  // What the window draws.
  bool bannerShown() const { return bannerShown_; }
  int bannerWidth() const { return bannerW_; }
  int bannerHeight() const { return bannerH_; }
  // The banner's box on the stage (empty when none is shown).
  rt::Rect bannerBox() const;
  bool interstitialShowing() const { return showing_; }
  // Whether a stage point is on an advert: anywhere while the interstitial shows, else on
  // the banner.
  bool covers(rt::Point stage) const;

  // Pointer events at stage positions. Each returns true when the event belongs to an
  // advert and must not reach the game. A press on the banner or the interstitial keeps
  // its moves and release; a tap (down, then up) on the interstitial closes it; a release
  // whose press went to the game before the advert opened still goes to the game, so the
  // game never sees a press without its release.
  bool pointerDown(rt::Point stage);
  bool pointerMove(rt::Point stage);
  bool pointerUp(rt::Point stage);
  // The back key closes a showing interstitial, like the back key of a phone; true when it
  // did, and the game then does not see the key.
  bool backKey();

  const std::string& appId() const { return appId_; }
  const std::string& bannerUnit() const { return bannerUnit_; }
  const std::string& interstitialUnit() const { return interstitialUnit_; }
  int shownCount() const { return shown_; }

 private:
  AdMode mode_;
  std::function<double()> now_;
  std::string appId_, bannerUnit_, interstitialUnit_;
  bool bannerShown_ = false;
  int bannerW_ = 0, bannerH_ = 0;
  std::optional<double> readyAt_;  // After mode: time the loaded interstitial is ready
  bool showing_ = false;
  enum class Press { None, Banner, Interstitial };
  Press press_ = Press::None;  // which advert holds the pointer down
  int shown_ = 0;
};

}  // namespace ads
