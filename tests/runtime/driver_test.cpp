// The script driver over a small fixture application: commands, targets, exit codes.
#include "runtime/driver.h"

#include <gtest/gtest.h>

#include <sstream>

#include "runtime/fakes.h"

namespace {

class Game : public rt::Clip, public rt::Fields {
 public:
  int taps = 0;
  bool solved = false;
  void start() {
    field("taps", &taps);
    field("solved", &solved);
    child("btn")->on(rt::Ev::Down, "tap", [this](rt::PointerEvent&) {
      taps++;
      if (taps == 2) gotoAndStop("won");
    });
  }
};

const char* kArt = R"({"symbols": {"Game": {
  "class": "Game", "labels": {"play": 1, "won": 2},
  "children": [
    {"name": "btn", "box": [100, 100, 200, 80], "fill": "#3366cc", "caption": "Press", "frames": "play"},
    {"name": "cover", "box": [0, 0, 50, 50], "fill": "#000000", "visible": false},
    {"name": "twin", "box": [600, 0, 10, 10], "fill": "#000000", "frames": "play"},
    {"name": "box", "children": [{"name": "twin", "box": [0, 0, 10, 10], "fill": "#000000"}], "frames": "play"}
  ]}}})";

rt::Driver::Factory factory() {
  return [] {
    auto r = std::make_unique<rt::Runtime>(rt::makeFakeServices(nullptr));
    r->classes().define<Game>("Game").script(1, &Game::start);
    r->library().loadText(kArt, "game.json");
    r->library().validate(r->classes());
    auto g = r->create("Game");
    g->name = "game";
    r->stage().addChild(g);
    Game* game = static_cast<Game*>(g.get());
    r->exposeFields("shell", [game] { return static_cast<rt::Fields*>(game); });
    r->exposeFields("room", [game] { return static_cast<rt::Fields*>(game); });
    return r;
  };
}

int run(const std::string& script, std::string* errOut = nullptr, std::string* outOut = nullptr) {
  rt::Driver d(factory());
  std::istringstream in(script);
  std::ostringstream out, err;
  int rc = d.run(in, out, err);
  if (errOut) *errOut = err.str();
  if (outOut) *outOut = out.str();
  return rc;
}

TEST(Driver, ScriptsPassFailAndReportTheLine) {
  struct Case {
    const char* script;
    int rc;
    const char* message;
  };
  const Case cases[] = {
      {"# a comment\n\ntap btn\nexpect shell.taps == 1\nexpect view == \"play\"\n", 0, ""},
      {"tap btn\ntap btn\nexpect screen == \"won\"\nexpect room.taps >= 2\nexpect btn.exists == "
       "false\n",
       0, ""},
      {"expect shell.taps == 1\n", 1, "line 1: expected shell.taps == 1, actual 0"},
      {"expect game.cover.visible == false\nexpect cover.alpha == 1\n", 0, ""},
      {"tap cover\n", 1, "line 1: \"game.cover\" is hidden"},
      {"tap nothing\n", 1, "no object named \"nothing\""},
      {"tap twin\n", 1, "2 objects are named \"twin\""},
      {"jump btn\n", 2, "line 1: unknown command \"jump\""},
      {"wait soon\n", 2, "wait must be a number"},
      {"expect shell.taps ~ 1\n", 2, "unknown comparison"},
      {"expect shell.nothing == 1\n", 1, "shell has no field \"nothing\""},
      {"until shell.taps == 1 500\n", 1, "within 500 ms"},
      {"expect links.count == 0\nexpect music.playing == false\nexpect ads.shown == 0\n", 0, ""},
      {"expect store.gameScore1 == \"absent\"\n", 0, ""},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_EQ(run(c.script, &err), c.rc) << c.script << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.script << " -> " << err;
  }
}

TEST(Driver, TapReportsWhatWasHitWhenCovered) {
  std::string out;
  EXPECT_EQ(run("tapat 10 10\n", nullptr, &out), 0);
  rt::Driver d(factory());
  auto* cover = d.resolve("cover");
  cover->visible = true;
  cover->x = 180;
  cover->y = 115;
  std::string r = d.tap("btn");
  EXPECT_NE(r.find("hit game.cover"), std::string::npos) << r;
  EXPECT_EQ(std::get<double>(d.read("shell.taps")), 0);
}

TEST(Driver, RestartStartsAFreshApplication) {
  rt::Driver d(factory());
  d.tap("btn");
  EXPECT_EQ(std::get<double>(d.read("shell.taps")), 1);
  d.restart();
  EXPECT_EQ(std::get<double>(d.read("shell.taps")), 0);
  EXPECT_NE(d.dump().find("btn"), std::string::npos);
}

}  // namespace
