// Chooses the real services that have been built, falling back to the recording fakes.
#include <filesystem>
#include <iostream>

#include "app/options.h"

#ifdef WENDLOW_HAVE_SQLITE
#include "backends/sqlite/sqlite_store.h"
#endif
#ifdef WENDLOW_HAVE_CURL
#include "backends/curl/curl_http.h"
#endif

namespace app {

std::unique_ptr<rt::StoreService> makeStoreService(const Options& opt) {
#ifdef WENDLOW_HAVE_SQLITE
  std::string dir = opt.storeDir;
  if (dir.empty()) {
    dir = (std::filesystem::temp_directory_path() / "wendlow-headless").string();
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return std::make_unique<backends::SqliteStoreService>(dir);
#else
  (void)opt;
  return std::make_unique<rt::FakeStoreService>();
#endif
}

std::unique_ptr<rt::Http> makeHttp() {
#ifdef WENDLOW_HAVE_CURL
  return std::make_unique<backends::CurlHttp>();
#else
  return std::make_unique<rt::FakeHttp>();
#endif
}

int runWindow(const Options&) {
  std::cerr << "wendlow: this build has no window; use --headless\n";
  return 2;
}

}  // namespace app
