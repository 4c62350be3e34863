// Chooses the real services that have been built, falling back to the recording fakes, and
// hands windowed play to the window module.
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "app/application.h"
#include "app/headless.h"
#include "app/options.h"
#include "app/store_dir.h"
#include "runtime/fakes.h"
#include "runtime/package_loader.h"

#ifdef WENDLOW_HAVE_SQLITE
#include "backends/sqlite/sqlite_store.h"
#endif
#ifdef WENDLOW_HAVE_CURL
#include "backends/curl/http_module.h"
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

#if defined(WENDLOW_HAVE_WINDOW) || defined(WENDLOW_HAVE_CURL)
// The folder of the running binary.
std::filesystem::path binaryDir() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path(".") : self.parent_path();
}

// An entry point of a module loaded from `file`; null, with dlerror()'s reason in `error`,
// when it cannot be loaded. A module stays loaded until the process ends: its code may
// still be on the stack of exit handlers (SDL's, the font library's, OpenSSL's).
void* moduleEntry(const std::filesystem::path& file, const char* symbol, std::string& error,
                  int mode = RTLD_NOW) {
  void* handle = dlopen(file.c_str(), mode | RTLD_LOCAL);
  void* entry = handle ? dlsym(handle, symbol) : nullptr;
  if (!entry) {
    const char* why = dlerror();
    error = why ? why : "no entry point";
  }
  return entry;
}
#endif

#ifdef WENDLOW_HAVE_WINDOW
// An entry point of the window module, loaded from beside the binary on first use.
void* windowEntry(const char* symbol, std::string& error) {
  return moduleEntry(binaryDir() / sdlapp::kWindowModuleFile, symbol, error);
}
#endif

#ifdef WENDLOW_HAVE_CURL
// The HTTP module, from beside the game binary; a program of the build that runs the game
// in its own process (a benchmark) finds it where the build made it.
std::unique_ptr<rt::Http> loadCurlHttp(std::string& error) {
  std::filesystem::path file = binaryDir() / httpmod::kHttpModuleFile;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) file = WENDLOW_HTTP_MODULE_BUILT;
  // Lazily bound: libcurl's thirty-odd libraries resolve a function when it is first
  // called, as they would linked into the binary; binding all of them now costs more.
  auto make = reinterpret_cast<httpmod::MakeHttpFn>(
      moduleEntry(file, httpmod::kMakeHttpSymbol, error, RTLD_LAZY));
  if (!make) return nullptr;
  return std::unique_ptr<rt::Http>(make(error));
}

// Answers every request with the same failure, at the next poll(): the HTTP service that
// stands in when the real one cannot be loaded.
class FailingHttp : public rt::Http {
 public:
  explicit FailingHttp(std::string why) : why_(std::move(why)) {}
  rt::RequestId get(const std::string&, std::function<void(rt::HttpResult)> done) override {
    waiting_.emplace(next_, std::move(done));
    return next_++;
  }
  void cancel(rt::RequestId id) override { waiting_.erase(id); }
  void poll(int) override {
    std::map<rt::RequestId, std::function<void(rt::HttpResult)>> due;
    due.swap(waiting_);
    for (auto& [id, done] : due) {
      rt::HttpResult r;
      r.error = why_;
      done(std::move(r));
    }
  }
  bool pending() const override { return !waiting_.empty(); }

 private:
  std::string why_;
  std::map<rt::RequestId, std::function<void(rt::HttpResult)>> waiting_;
  rt::RequestId next_ = 1;
};
#endif
}  // namespace

std::unique_ptr<rt::StoreService> makeStoreService(const Options& opt) {
  std::string dir = opt.storeDir;
  // Without --store, headless runs share a folder under the temporary directory, which keeps them
  // apart from the progress of windowed play.
  if (dir.empty()) dir = (std::filesystem::temp_directory_path() / "wendlow-headless").string();
  return storeIn(dir);
}

namespace {
// Made at the first request: a start that downloads nothing neither loads the HTTP library
// (the HTTP module) nor sets it up. Where the module cannot be loaded, every request fails
// with the reason, as a network failure would.
class LateHttp : public rt::Http {
 public:
  rt::RequestId get(const std::string& url, std::function<void(rt::HttpResult)> done) override {
    return made().get(url, std::move(done));
  }
  rt::RequestId getAtMost(const std::string& url, std::size_t maxBytes,
                          std::function<void(rt::HttpResult)> done) override {
    return made().getAtMost(url, maxBytes, std::move(done));
  }
  void cancel(rt::RequestId id) override {
    if (http_) http_->cancel(id);
  }
  void poll(int waitMs) override {
    if (http_) http_->poll(waitMs);
  }
  bool pending() const override { return http_ && http_->pending(); }

 private:
  rt::Http& made() {
#ifdef WENDLOW_HAVE_CURL
    if (!http_) {
      std::string error;
      http_ = loadCurlHttp(error);
      if (!http_) http_ = std::make_unique<FailingHttp>("HTTP is not available (" + error + ")");
    }
#else
    if (!http_) http_ = std::make_unique<rt::FakeHttp>();
#endif
    return *http_;
  }
  std::unique_ptr<rt::Http> http_;
};
}  // namespace

std::unique_ptr<rt::Http> makeHttp() {
  return std::make_unique<LateHttp>();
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
    if (auto* ads = dynamic_cast<rt::FakeAdverts*>(rt.services().adverts.get())) {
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
