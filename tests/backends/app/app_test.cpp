// The game binary's own parts: a restart reuses the artwork read at the first start, and
// the default store folder is the one SDL names for the game (so progress stays where
// earlier versions kept it).
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/headless.h"
#include "app/options.h"
#include "app/store_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(Headless, RestartUsesTheArtworkReadAtTheFirstStart) {
  fs::path dir = fs::temp_directory_path() / ("wendlow-app-test-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy(WENDLOW_ASSETS_DIR, dir / "assets", fs::copy_options::recursive);
  std::string assets = (dir / "assets").string(), store = (dir / "store").string();
  const char* argv[] = {"wendlow", "--headless",  "--assets", assets.c_str(),
                        "--store", store.c_str(), "--script", "-"};
  app::Options opt;
  std::string error;
  ASSERT_TRUE(app::parseOptions(8, const_cast<char**>(argv), opt, error)) << error;
  rt::Driver driver(app::headlessFactory(opt));
  driver.wait(100);
  // With the files gone a second reading would fail: the restart must not read them.
  fs::remove_all(dir / "assets");
  EXPECT_NO_THROW(driver.restart());
  EXPECT_FALSE(driver.runtime().stage().children().empty());
  fs::remove_all(dir);
}

// Sets an environment variable for the life of the object.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    const char* was = std::getenv(name);
    if (was) saved_ = was;
    had_ = was != nullptr;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvVar() {
    if (had_) {
      setenv(name_, saved_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::string saved_;
  bool had_ = false;
};

std::string sdlPrefPath() {
  char* p = SDL_GetPrefPath("Wendlow", "Wendlow");  // creates the folder
  std::string s = p ? p : "";
  SDL_free(p);
  return s;
}

TEST(StoreDir, IsTheFolderSdlNamesForTheGame) {
  fs::path base = fs::temp_directory_path() / ("wendlow-xdg-" + std::to_string(getpid()));
  std::string home = (base / "home").string();
  EnvVar homeVar("HOME", home.c_str());
  for (std::string xdg : {base.string(), base.string() + "/"}) {
    EnvVar xdgVar("XDG_DATA_HOME", xdg.c_str());
    EXPECT_EQ(app::defaultStoreDir(), sdlPrefPath());
  }
  EnvVar noXdg("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(app::defaultStoreDir(), sdlPrefPath());
  EXPECT_EQ(app::defaultStoreDir(), home + "/.local/share/Wendlow/Wendlow/");
  fs::remove_all(base);
}

}  // namespace
