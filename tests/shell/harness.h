// A headless game for the shell's tests: the real shell artwork and classes on the runtime's
// fakes and virtual clock, with a store that survives restarts and a small fixture room.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "runtime/driver.h"
#include "runtime/fakes.h"
#include "runtime/package_loader.h"
#include "shell/mainclass.h"
#include "shell/shell.h"

namespace shelltest {

// A room for levels 3 and 4: 100 ms after it is shown it starts its level's clock once, like
// a room's first hub view does.
class FixtureRoom : public rt::Clip, public rt::Fields {
 public:
  FixtureRoom() {
    field("started", &started);
    field("ended", [this] { return rt::FieldValue(ended()); });
  }
  int level() const { return symbol() && symbol()->name == "level4" ? 4 : 3; }
  bool started = false;

 protected:
  void created() override {
    delay(100, [this] {
      if (started) return;
      started = true;
      if (auto* s = common::shellOf(*runtime())) {
        if (auto* h = s->ophide()) h->visible = false;
        s->startClock(level());
      }
    });
  }
};

struct SharedStores : rt::StoreService {
  rt::FakeStoreService* data = nullptr;
  std::unique_ptr<rt::Store> open(const std::string& name) override { return data->open(name); }
};

struct GameOptions {
  rt::FakeAdverts::Mode ads = rt::FakeAdverts::Mode::Never;
  double adsAfterMs = 0;
  double loaded = 1, total = 1;
  bool realLoader = true;
  std::function<std::unique_ptr<rt::Http>()> http;  // default: rt::FakeHttp
};

class Game {
 public:
  using Options = GameOptions;

  explicit Game(Options o = {}) : opt_(std::move(o)) {
    driver_ = std::make_unique<rt::Driver>([this] { return boot(); });
  }
  ~Game() { shell::Mainclass::useBuildSettings(); }

  rt::Driver& drv() { return *driver_; }
  rt::Runtime& rt() { return driver_->runtime(); }
  shell::Mainclass& sh() { return *dynamic_cast<shell::Mainclass*>(common::shellOf(rt())); }
  rt::FakeServices& fx() { return fx_; }
  rt::FakeStoreService& storeData() { return stores_; }
  std::map<std::string, double>& stored() { return stores_.data["Wendlow"]; }

  std::string screen() { return sh().currentLabel(); }
  rt::DisplayObject* find(const std::string& path) { return sh().find(path); }
  void toTitle() {
    for (int i = 0; i < 400 && screen() != "playPage"; ++i) rt().advanceFrames(1);
    ASSERT_EQ(screen(), "playPage");
  }
  // Title -> level select -> level n, waiting for the level start.
  void startLevel(int n) {
    if (screen() == "playPage") tap("play_btn");
    sh().lev = n;
    sh().gotoScreen("addlevel");
    rt().advance(20);
  }
  // A tap that must reach the object (rt::DriverError says what it hit instead).
  void tap(const std::string& path) { driver_->tap(path); }
  void restart() { driver_->restart(); }

 private:
  std::unique_ptr<rt::Runtime> boot() {
    rt::Services s = rt::makeFakeServices(&fx_);
    auto shared = std::make_unique<SharedStores>();
    shared->data = &stores_;
    s.stores = std::move(shared);
    fx_.stores = &stores_;
    auto ads = std::make_unique<rt::FakeAdverts>(
        opt_.ads, opt_.adsAfterMs, [this] { return current_ ? current_->clock().now() : 0.0; });
    fx_.adverts = ads.get();
    s.adverts = std::move(ads);
    fx_.host->loaded = opt_.loaded;
    fx_.host->total = opt_.total;
    if (opt_.realLoader) {
      s.loader = std::make_unique<rt::ArtworkPackageLoader>();
      fx_.loader = nullptr;
    }
    if (opt_.http) {
      s.http = opt_.http();
      fx_.http = dynamic_cast<rt::FakeHttp*>(s.http.get());
    }
    auto r = std::make_unique<rt::Runtime>(std::move(s));
    current_ = r.get();
    shell::registerClasses(r->classes());
    r->classes().define<FixtureRoom>("level3");
    r->classes().define<FixtureRoom>("level4");
    r->library().loadFile(WENDLOW_SHELL_ASSETS "/shell.json");
    r->library().loadText(
        R"({"symbols": {
          "level3": {"class": "level3", "look": [{"rect": [0, 0, 1200, 640], "fill": "#333333"}]},
          "level4": {"class": "level4", "look": [{"rect": [0, 0, 1200, 640], "fill": "#334433"}]}}})",
        "fixture.json");
    r->library().validate(r->classes());
    shell::start(*r);
    return r;
  }

  Options opt_;
  rt::FakeServices fx_{};
  rt::FakeStoreService stores_;
  rt::Runtime* current_ = nullptr;
  std::unique_ptr<rt::Driver> driver_;
};

inline rt::Bytes readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return rt::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
inline rt::Bytes samplePackage(int level) {
  return readFile(std::string(WENDLOW_PACKAGE_DIR) + "/level" + std::to_string(level) + ".json");
}
// The build's settings with other addresses and digests for levels 6 and 7.
inline shell::ShellSettings packageSettings(const std::string& url6, const std::string& sha6,
                                            const std::string& url7, const std::string& sha7) {
  shell::ShellSettings s = shell::ShellSettings::fromBuild();
  s.url[6] = url6;
  s.sha256[6] = sha6;
  s.url[7] = url7;
  s.sha256[7] = sha7;
  return s;
}

// Plays the loaded sample package of level 6 or 7 to its end, `seconds` after its clock
// started, and waits for the level-complete screen.
inline void playSample(Game& g, int level, int seconds) {
  ASSERT_EQ(g.find("cont_mc.ldr.content") != nullptr, true);
  g.rt().advance(seconds * 1000.0);
  if (level == 6) {
    g.tap("toDesk");
    g.tap("back");
    g.tap("toDoor");
    for (const char* d : {"d1", "d1", "d1", "d2", "d3", "d3", "d3", "d3"}) g.tap(d);
  } else {
    g.tap("toShelf");
    g.tap("back");
    g.tap("toPanel");
    for (const char* s : {"s1", "s2", "s2", "s3"}) g.tap(s);
  }
  ASSERT_EQ(g.find("cont_mc.ldr.content")->asClip()->currentLabel(), level == 6 ? "open" : "vault");
  g.tap("exit");
  EXPECT_FALSE(g.find("options")->visible);
  g.rt().advance(500);
  EXPECT_EQ(g.screen(), "escapepage");
}

}  // namespace shelltest
