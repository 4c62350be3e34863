/*
 * Samples the host's byte counts in a frame callback, turns them into a percentage and a bar
 * width, and moves the parent's timeline on when a slower counter has caught up.
 */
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
}

void PreloaderClass::loadStep() {
  const rt::Host& host = runtime()->host();
  const double total = host.bytesTotal();
  const double loaded = host.bytesLoaded();
  // Nothing to load counts as everything loaded.
  double pct = (std::isfinite(total) && total > 0) ? std::floor(loaded / total * 100 + 0.5) : 100;
  // Catches a loaded count that is not finite although the total is.
  if (!std::isfinite(pct)) pct = 0;
  txtPerct = pct;
  // The bar shows the loaded percentage, empty at 0 and full at 100.
  if (auto* bar = child("bar")) bar->scaleX = std::clamp(txtPerct, 0.0, 100.0) / 100;
  if (txtPerct > loadedval) loadedval += 1;
  // Starting from 0, loadedval needs 100 steps to get here, even if everything was loaded at once.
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
