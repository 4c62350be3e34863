/*
 * Keeps the state of the simulated banner and interstitial and decides which pointer events they
 * take from the game. A load sets the time of readiness in the delayed mode, showing uses it up,
 * and a tap or the back key closes the interstitial. The advert that took a press is remembered
 * until the release, so the release is judged by where the press went and not by its own position.
 */
#include "backends/ads/sim_adverts.h"

#include <cmath>
#include <cstdlib>

#include "runtime/display.h"

namespace ads {

std::optional<AdMode> parseAdMode(const std::string& text) {
  if (text == "never") return AdMode{AdMode::Kind::Never, 0};
  if (text == "ready") return AdMode{AdMode::Kind::Ready, 0};
  const std::string prefix = "after=";
  if (text.rfind(prefix, 0) != 0 || text.size() == prefix.size()) return std::nullopt;
  const char* begin = text.c_str() + prefix.size();
  char* end = nullptr;
  double ms = std::strtod(begin, &end);
  // Refuses a value without a number, trailing text such as 500ms, infinity, NaN and negative
  // delays.
  if (end == begin || *end != '\0' || !std::isfinite(ms) || ms < 0) return std::nullopt;
  return AdMode{AdMode::Kind::After, ms};
}

SimAdverts::SimAdverts(AdMode mode, std::function<double()> now)
    : mode_(mode), now_(std::move(now)) {}

void SimAdverts::showBanner(const std::string& unitId, int w, int h) {
  bannerUnit_ = unitId;
  bannerW_ = w;
  bannerH_ = h;
  bannerShown_ = w > 0 && h > 0;
}

bool SimAdverts::interstitialReady() const {
  if (showing_) return false;
  switch (mode_.kind) {
    case AdMode::Kind::Never:
      return false;
    case AdMode::Kind::Ready:
      return true;
    case AdMode::Kind::After:
      // Nothing is ready before a load. With a delay of 500, a load at 1000 is ready from 1500 on.
      return readyAt_ && now_() >= *readyAt_;
  }
  return false;
}

void SimAdverts::showInterstitial() {
  if (!interstitialReady()) return;
  showing_ = true;
  if (press_ == Press::Banner) press_ = Press::None;
  readyAt_.reset();  // a shown interstitial is used up; the next needs a new load
  ++shown_;
}

void SimAdverts::loadInterstitial(const std::string& unitId) {
  interstitialUnit_ = unitId;
  // A load while one is already on its way (or ready) keeps the earlier one.
  if (mode_.kind == AdMode::Kind::After && !readyAt_) readyAt_ = now_() + mode_.afterMs;
}

rt::Rect SimAdverts::bannerBox() const {
  if (!bannerShown_) return {};
  return {(rt::Stage::kWidth - bannerW_) / 2, rt::Stage::kHeight - bannerH_,
          static_cast<double>(bannerW_), static_cast<double>(bannerH_)};
}

bool SimAdverts::covers(rt::Point p) const {
  if (showing_) return true;
  rt::Rect b = bannerBox();
  // The left and top edges belong to the banner, the right and bottom edges do not.
  return bannerShown_ && p.x >= b.x && p.x < b.x + b.w && p.y >= b.y && p.y < b.y + b.h;
}

bool SimAdverts::pointerDown(rt::Point p) {
  if (showing_) {
    press_ = Press::Interstitial;
    return true;
  }
  if (!covers(p)) return false;
  press_ = Press::Banner;
  return true;
}

bool SimAdverts::pointerMove(rt::Point) {
  // Moves are swallowed while the interstitial shows, even for a press that the game received
  // earlier.
  return showing_ || press_ != Press::None;
}

bool SimAdverts::pointerUp(rt::Point) {
  if (press_ == Press::None) return false;
  // Only a press that began on the interstitial closes it, so the release of an older press cannot
  // dismiss it at once.
  if (press_ == Press::Interstitial) showing_ = false;
  press_ = Press::None;
  return true;
}

bool SimAdverts::backKey() {
  if (!showing_) return false;
  showing_ = false;
  press_ = Press::None;
  return true;
}

}  // namespace ads
