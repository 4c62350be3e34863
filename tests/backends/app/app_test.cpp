// The game binary's own parts: the shipped artwork reads and checks whole; a room's artwork
// is read when the room starts, and a broken room file stops that start with its file,
// place and reason; a restart reuses the artwork read at the first start; and the default
// store folder is the one SDL names for the game (so progress stays where earlier versions
// kept it).
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/application.h"
#include "app/headless.h"
#include "app/options.h"
#include "app/store_dir.h"

namespace {

namespace fs = std::filesystem;

// A copy of the shipped assets in a folder of its own, whose files a test may break.
struct AssetsCopy {
  fs::path dir = fs::temp_directory_path() / ("wendlow-assets-" + std::to_string(getpid()));
  AssetsCopy() {
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(WENDLOW_ASSETS_DIR, dir / "assets", fs::copy_options::recursive);
  }
  ~AssetsCopy() { fs::remove_all(dir); }
  std::string assets() const { return (dir / "assets").string(); }
  std::string room(int n) const {
    return (dir / "assets/rooms").string() + "/level" + std::to_string(n) + ".json";
  }
  // Gives the room's own symbol a key the format does not have.
  void breakRoom(int n) const {
    nlohmann::json doc;
    std::ifstream(room(n)) >> doc;
    doc["symbols"]["level" + std::to_string(n)]["colour"] = 1;
    std::ofstream(room(n)) << doc.dump(1);
  }
};

TEST(Artwork, EveryShippedFileReadsAndChecks) {
  EXPECT_NO_THROW(app::checkArtwork(WENDLOW_ASSETS_DIR));
  // The check reaches every room: a broken last one fails it.
  AssetsCopy copy;
  copy.breakRoom(5);
  EXPECT_THROW(app::checkArtwork(copy.assets()), rt::LoadError);
}

TEST(Headless, ABrokenRoomFileStopsItsLevelStartWithItsFilePlaceAndReason) {
  AssetsCopy copy;
  copy.breakRoom(5);
  const std::string assets = copy.assets(), store = (copy.dir / "store").string();
  const char* argv[] = {"wendlow", "--headless",  "--assets", assets.c_str(),
                        "--store", store.c_str(), "--script", "-"};
  app::Options opt;
  std::string error;
  ASSERT_TRUE(app::parseOptions(8, const_cast<char**>(argv), opt, error)) << error;
  rt::Driver driver(app::headlessFactory(opt));
  // The title comes as ever; a fresh start's level select shows level 5.
  std::istringstream toLevelSelect("until screen == \"playPage\" 10000\ntap play_btn\n");
  std::ostringstream out, err;
  ASSERT_EQ(driver.run(toLevelSelect, out, err), 0) << err.str();
  std::istringstream startLevel5("tap coml.comlevel.levl5\nwait 200\n");
  try {
    driver.run(startLevel5, out, err);
    ADD_FAILURE() << "level 5 started on a broken file";
  } catch (const rt::LoadError& e) {
    EXPECT_EQ(e.file(), copy.room(5));
    EXPECT_EQ(e.pointer(), "/symbols/level5/colour");
    EXPECT_EQ(e.reason(), "unknown key \"colour\"");
  }
  // Nothing of the room was shown.
  ASSERT_FALSE(driver.runtime().stage().children().empty());
  rt::DisplayObject* cont = driver.runtime().stage().children().front()->find("cont_mc");
  ASSERT_TRUE(cont);
  EXPECT_TRUE(cont->children().empty());
}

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
