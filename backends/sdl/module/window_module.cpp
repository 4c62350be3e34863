#include "backends/sdl/module/window_module.h"

#include <exception>
#include <functional>

#include "backends/ads/sim_adverts.h"
#include "backends/sdl/window/offscreen.h"

extern "C" __attribute__((visibility("default"))) int wendlow_run_window(
    sdlapp::WindowRequest& request) {
  return sdlapp::run(request.window, request.makeApp, std::move(request.services));
}

namespace {

class OffscreenShooter : public sdlapp::StageShooter {
 public:
  void shoot(const rt::Stage& stage, int bannerW, int bannerH, const std::string& file) override {
    // The banner as the window's simulated adverts would show it.
    ads::SimAdverts adverts(ads::AdMode{}, [] { return 0.0; });
    if (bannerW > 0 && bannerH > 0) adverts.showBanner("banner", bannerW, bannerH);
    shot_.write(stage, &adverts, file);
  }

 private:
  sdlapp::OffscreenShot shot_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) sdlapp::StageShooter* wendlow_make_shooter(
    std::string& error) {
  try {
    return new OffscreenShooter();
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
}
