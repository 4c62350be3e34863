#include "shell/preloader.h"

#include <algorithm>
#include <cmath>

#include "runtime/runtime.h"
#include "shell/mainclass.h"

namespace shell {

void PreloaderClass::created() {
  if (auto* shell = dynamic_cast<Mainclass*>(parent())) {
    shell->preloader = std::static_pointer_cast<PreloaderClass>(shared_from_this());
  }
  runtime()->onFrame(this, "loadStep", [this] { loadStep(); });
  // Apart from the pacing, which stops a second before the title: the mark moves until the
  // preloader leaves the screen.
  runtime()->onFrame(this, "markStep", [this] { markStep(); });
}

namespace {
// As drawn in the artwork: the inside of the track's outline and the mark's width.
constexpr double kTrackX = 403, kTrackWidth = 394, kMarkWidth = 90;
constexpr int kMarkPeriodFrames = 48;  // there and back: 1.6 s at 30 frames a second
}  // namespace

void PreloaderClass::markStep() {
  rt::DisplayObject* mark = child("mark");
  if (!mark) return;
  const double kPi = 3.14159265358979323846;
  const double travel = kTrackWidth - kMarkWidth;
  const double phase = static_cast<double>(++markFrames_ % kMarkPeriodFrames) / kMarkPeriodFrames;
  // Eases in and out at both ends of the track.
  mark->x = kTrackX + travel * (1 - std::cos(2 * kPi * phase)) / 2;
}

void PreloaderClass::loadStep() {
  const rt::Host& host = runtime()->host();
  const double total = host.bytesTotal();
  const double loaded = host.bytesLoaded();
  // Nothing to load counts as everything loaded.
  double pct = (std::isfinite(total) && total > 0) ? std::floor(loaded / total * 100 + 0.5) : 100;
  if (!std::isfinite(pct)) pct = 0;
  txtPerct = pct;
  // The bar shows the loaded percentage, empty at 0; once everything is loaded it goes,
  // and only the moving mark shows the wait.
  if (auto* bar = child("bar")) {
    bar->scaleX = std::clamp(txtPerct, 0.0, 100.0) / 100;
    bar->visible = txtPerct < 100;
  }
  if (txtPerct > loadedval) loadedval += 1;
  if (loadedval >= 100 && txtPerct >= 100 && !loadingVar) {
    loadingVar = true;
    runtime()->offFrame(this, "loadStep");
    delay(1000, [this] { loadCompleteFun(); });
  }
}

void PreloaderClass::loadCompleteFun() {
  if (auto* shell = dynamic_cast<rt::Clip*>(parent())) shell->gotoAndPlay(2);
}

}  // namespace shell
