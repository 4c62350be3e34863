// Chooses the real services that have been built, falling back to the recording fakes.
#include <chrono>
#include <filesystem>
#include <iostream>

#include "app/application.h"
#include "app/options.h"
#include "runtime/package_loader.h"

#ifdef WENDLOW_HAVE_SQLITE
#include "backends/sqlite/sqlite_store.h"
#endif
#ifdef WENDLOW_HAVE_CURL
#include "backends/curl/curl_http.h"
#endif
#ifdef WENDLOW_HAVE_WINDOW
#include <SDL.h>

#include "backends/sdl/audio/sdl_sound.h"
#include "backends/sdl/links/sdl_links.h"
#include "backends/sdl/window/sdl_app.h"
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
  std::string storeDir = opt.storeDir;
  if (storeDir.empty()) {
    if (char* pref = SDL_GetPrefPath("Wendlow", "Wendlow")) {
      storeDir = pref;
      SDL_free(pref);
    } else {
      storeDir = (std::filesystem::temp_directory_path() / "wendlow").string();
    }
  }
  rt::Services s;
  s.sound = std::make_unique<backends::SdlSound>(
      std::map<std::string, std::filesystem::path>{{"bgSound", WENDLOW_MUSIC_FILE}});
  s.stores = storeIn(storeDir);
  s.http = makeHttp();
  s.links = std::make_unique<backends::SdlLinks>();
  std::uint64_t seed = opt.seedSet ? opt.seed
                                   : static_cast<std::uint64_t>(
                                         std::chrono::steady_clock::now().time_since_epoch().count());
  s.random = std::make_unique<rt::SeededRandom>(seed);
  s.loader = std::make_unique<rt::ArtworkPackageLoader>();
  sdlapp::Options w;
  w.width = opt.width;
  w.height = opt.height;
  w.fullscreen = opt.width == 0;
  w.screenshot = opt.screenshot;
  w.atMs = opt.atMs;
  if (!opt.adsText.empty()) w.ads = opt.adsText;
  w.storeDir = storeDir;
  std::string assets = opt.assetsDir;
  return sdlapp::run(
      w, [assets](rt::Services services) { return makeApplication(std::move(services), assets); },
      std::move(s));
#else
  (void)opt;
  std::cerr << "wendlow: this build has no window; use --headless\n";
  return 2;
#endif
}

}  // namespace app
