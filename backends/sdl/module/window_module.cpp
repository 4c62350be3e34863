#include "backends/sdl/module/window_module.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>

#include "backends/ads/sim_adverts.h"
#include "backends/sdl/module/sound_module.h"
#include "backends/sdl/window/offscreen.h"

namespace {

// The real sound service, from the sound module beside this one; null (no sound, said on
// stderr) when it cannot be loaded. Like this module it stays loaded until the process ends.
std::unique_ptr<rt::Sound> openSound(const std::map<std::string, std::filesystem::path>& sounds) {
  Dl_info self{};
  std::string error = "cannot find the window module's folder";
  if (dladdr(reinterpret_cast<void*>(&openSound), &self) != 0 && self.dli_fname) {
    std::filesystem::path file =
        std::filesystem::path(self.dli_fname).parent_path() / sdlapp::kSoundModuleFile;
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto make = reinterpret_cast<sdlapp::MakeSoundFn>(
        handle ? dlsym(handle, sdlapp::kMakeSoundSymbol) : nullptr);
    if (make) {
      error.clear();
      if (rt::Sound* sound = make(sounds, error)) return std::unique_ptr<rt::Sound>(sound);
    } else {
      const char* why = dlerror();
      error = why ? why : "no entry point";
    }
  }
  std::fprintf(stderr, "wendlow: no sound (cannot load the sound module: %s)\n", error.c_str());
  return nullptr;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int wendlow_run_window(
    sdlapp::WindowRequest& request) {
  // The mixer and its codecs are loaded after the first frame, with the sound device.
  request.window.openSound = openSound;
  int rc = sdlapp::run(request.window, request.makeApp, std::move(request.services));
#if !defined(__SANITIZE_ADDRESS__)
  // The game has ended and its store is closed: the process ends here, without the exit
  // work of the system libraries it loaded (the graphics driver, the sound server's
  // connection, the font and X libraries), which the player would otherwise wait for after
  // the window has gone. Sanitizer builds still end normally, to check for leaks.
  std::fflush(nullptr);
  std::_Exit(rc);
#else
  return rc;
#endif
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
