// Chooses the real services that have been built, falling back to the recording fakes, and
// hands windowed play to the window module.
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/application.h"
#include "app/headless.h"
#include "app/options.h"
#include "app/store_dir.h"
#include "runtime/package_loader.h"

#ifdef WENDLOW_HAVE_SQLITE
#include "backends/sqlite/sqlite_store.h"
#endif
#ifdef WENDLOW_HAVE_CURL
#include "backends/curl/curl_http.h"
#endif
#ifdef WENDLOW_HAVE_WINDOW
#include "backends/sdl/module/window_module.h"
#endif

namespace app {

namespace {
std::unique_ptr<rt::StoreService> storeIn(const std::string& dir) {
#ifdef WENDLOW_HAVE_SQLITE
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return std::make_unique<backends::SqliteStoreService>(dir);
#else
  (void)dir;
  return std::make_unique<rt::FakeStoreService>();
#endif
}

#ifdef WENDLOW_HAVE_WINDOW
// The folder of the running binary.
std::filesystem::path binaryDir() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path(".") : self.parent_path();
}

// An entry point of the window module, loaded from beside the binary on first use; null,
// with dlerror()'s reason in `error`, when it cannot be loaded. The module stays loaded
// until the process ends: its code may still be on the stack of exit handlers (SDL's, the
// font library's).
void* windowEntry(const char* symbol, std::string& error) {
  std::filesystem::path module = binaryDir() / sdlapp::kWindowModuleFile;
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* entry = handle ? dlsym(handle, symbol) : nullptr;
  if (!entry) {
    const char* why = dlerror();
    error = why ? why : "no entry point";
  }
  return entry;
}
#endif
}  // namespace

std::unique_ptr<rt::StoreService> makeStoreService(const Options& opt) {
  std::string dir = opt.storeDir;
  if (dir.empty()) dir = (std::filesystem::temp_directory_path() / "wendlow-headless").string();
  return storeIn(dir);
}

std::unique_ptr<rt::Http> makeHttp() {
#ifdef WENDLOW_HAVE_CURL
  return std::make_unique<backends::CurlHttp>();
#else
  return std::make_unique<rt::FakeHttp>();
#endif
}

int runWindow(const Options& opt) {
#ifdef WENDLOW_HAVE_WINDOW
  std::string error;
  auto entry = reinterpret_cast<sdlapp::RunWindowFn>(windowEntry(sdlapp::kRunWindowSymbol, error));
  if (!entry) {
    std::cerr << "wendlow: cannot load the window (" << error
              << "); headless play still works: --headless --script FILE\n";
    return 1;
  }

  std::string storeDir = opt.storeDir;
  if (storeDir.empty()) storeDir = defaultStoreDir();
  if (storeDir.empty()) storeDir = (std::filesystem::temp_directory_path() / "wendlow").string();

  sdlapp::WindowRequest req;
  req.services.stores = storeIn(storeDir);
  req.services.http = makeHttp();
  std::uint64_t seed =
      opt.seedSet
          ? opt.seed
          : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  req.services.random = std::make_unique<rt::SeededRandom>(seed);
  req.services.loader = std::make_unique<rt::ArtworkPackageLoader>();
  sdlapp::Options& w = req.window;
  w.width = opt.width;
  w.height = opt.height;
  w.fullscreen = opt.width == 0;
  w.screenshot = opt.screenshot;
  w.atMs = opt.atMs;
  if (!opt.adsText.empty()) w.ads = opt.adsText;
  w.storeDir = storeDir;
  w.sounds = {{"bgSound", WENDLOW_MUSIC_FILE}};
  std::string assets = opt.assetsDir;
  req.makeApp = [assets](rt::Services services) {
    return makeApplication(std::move(services), assets);
  };
  return entry(req);
#else
  (void)opt;
  std::cerr << "wendlow: this build has no window; use --headless\n";
  return 2;
#endif
}

rt::Driver::Shooter stageShooter() {
#ifdef WENDLOW_HAVE_WINDOW
  // Made at the first picture, so a script that takes none loads no SDL.
  auto shooter = std::make_shared<std::unique_ptr<sdlapp::StageShooter>>();
  return [shooter](rt::Runtime& rt, const std::string& file) {
    if (!*shooter) {
      std::string error;
      auto make =
          reinterpret_cast<sdlapp::MakeShooterFn>(windowEntry(sdlapp::kMakeShooterSymbol, error));
      if (!make) throw std::runtime_error("cannot load the window's renderer (" + error + ")");
      shooter->reset(make(error));
      if (!*shooter) throw std::runtime_error("cannot start the renderer: " + error);
    }
    // The banner the game has asked for, drawn where the window would show it.
    int bw = 0, bh = 0;
    if (auto* ads = dynamic_cast<rt::FakeAdverts*>(&rt.adverts())) {
      if (ads->bannerShows > 0) {
        bw = ads->bannerW;
        bh = ads->bannerH;
      }
    }
    (*shooter)->shoot(rt.stage(), bw, bh, file);
  };
#else
  return [](rt::Runtime&, const std::string&) {
    throw std::runtime_error("this build has no window to draw with");
  };
#endif
}

}  // namespace app
