// The script driver over a small fixture application: commands, targets, exit codes.
#include "runtime/driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "runtime/fakes.h"

namespace {

// Drives a one-button game with short text scripts and compares the exit code, the error text and
// the printed output. The factory builds a runtime whose stage holds one Game, and exposes that
// Game's fields under both "shell" and "room" and a separate store under "store". Scripts go
// through run, which makes a new Driver each time, so no case sees the taps of another; some tests
// call the Driver directly to move objects between taps. The game's start script has to run before
// a tap or a field read means anything, since it arms the button and registers the fields.
class Game : public rt::Clip, public rt::Fields {
 public:
  int taps = 0;
  int ringTaps = 0;
  bool solved = false;
  // List elements are addressed from 0: marks.1 is 1.5, marks.length is 3 and marks.3 is no field.
  std::vector<double> marks{0, 1.5, 2};
  std::vector<std::string> names{"", "a", "b"};
  // Runs as the script of frame 1, where "btn" and "ring" are placed. The fields are registered by
  // address, so a read after a tap gives the new count.
  void start() {
    field("taps", &taps);
    field("ringTaps", &ringTaps);
    field("solved", &solved);
    list("marks", &marks);
    list("names", &names);
    child("btn")->on(rt::Ev::Down, "tap", [this](rt::PointerEvent&) {
      taps++;
      // The second tap moves to frame 2, "won", where "btn" is not placed; scripts see this as
      // btn.exists turning false.
      if (taps == 2) gotoAndStop("won");
    });
    if (auto* ring = child("ring"))
      ring->on(rt::Ev::Down, "tap", [this](rt::PointerEvent&) { ringTaps++; });
  }
};

// The store as the application holds it open.
struct OpenStore : rt::Fields {
  // Holds gameScore1 alone, so that a script can also ask for an entry the store lacks:
  // store.timeCount1 reads as "absent", where an unknown field of shell is an error.
  OpenStore() {
    field("gameScore1", [] { return rt::FieldValue(7.0); });
  }
};

// The layout feeds the failure cases: "cover" starts hidden, "far" begins at x 1300, off the
// stage, and two objects share the name "twin", so the bare name is ambiguous. The parts of "ring"
// span x 100 to 140 and 260 to 300 on the stage, which leaves its centre at x 200 empty.
const char* kArt = R"({"symbols": {"Game": {
  "class": "Game", "labels": {"play": 1, "won": 2},
  "children": [
    {"name": "btn", "box": [100, 100, 200, 80], "fill": "#3366cc", "caption": "Press", "frames": "play"},
    {"name": "cover", "box": [0, 0, 50, 50], "fill": "#000000", "visible": false},
    {"name": "twin", "box": [600, 0, 10, 10], "fill": "#000000", "frames": "play"},
    {"name": "box", "children": [{"name": "twin", "box": [0, 0, 10, 10], "fill": "#000000"}], "frames": "play"},
    {"name": "ring", "at": [100, 300], "frames": "play", "children": [
      {"name": "left", "box": [0, 0, 40, 40], "fill": "#000000"},
      {"name": "right", "box": [160, 0, 40, 40], "fill": "#000000"}]},
    {"name": "far", "box": [1300, 100, 50, 50], "fill": "#000000"}
  ]}}})";

// Each call of the returned function builds a whole new runtime and game, which is what lets a
// restart begin from zero taps.
rt::Driver::Factory factory() {
  return [] {
    auto r = std::make_unique<rt::Runtime>(rt::makeFakeServices(nullptr));
    r->classes().define<Game>("Game").script(1, &Game::start);
    r->library().loadText(kArt, "game.json");
    r->library().validate(r->classes());
    auto g = r->create("Game");
    // Full paths in the driver's messages begin with this name, as in "game.cover".
    g->name = "game";
    r->stage().addChild(g);
    // The raw pointer is kept by the field lookups after g goes out of scope, so it relies on the
    // stage holding the clip.
    Game* game = static_cast<Game*>(g.get());
    r->exposeFields("shell", [game] { return static_cast<rt::Fields*>(game); });
    r->exposeFields("room", [game] { return static_cast<rt::Fields*>(game); });
    // Static, so the pointer handed out stays valid for every runtime the factory makes.
    static OpenStore store;
    r->exposeFields("store", [] { return static_cast<rt::Fields*>(&store); });
    return r;
  };
}

// Returns the driver's exit code: 0 when the script passes, 1 when a check or a target fails, 2
// when the script itself is malformed. Either output pointer may be null.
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
  // An empty message matches any error text, so passing rows are judged by their code alone. The
  // limits are inclusive: wait 3600000 and frames 108000 pass.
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
      // The store is read through the application's open store, not opened again.
      {"expect store.gameScore1 == 7\nexpect store.timeCount1 == \"absent\"\n", 0, ""},
      // Numbers out of their range are a bad script, with its line.
      {"frames 1e10\n", 2, "line 1: frames must be from 0 to 108000, not 1e10"},
      {"frames 2.5\n", 2, "frames must be a whole number"},
      {"wait 10\nwait 1e300\n", 2, "line 2: wait must be from 0 to 3600000"},
      {"wait 22147483647000\n", 2, "wait must be from 0 to 3600000"},
      {"wait -1\n", 2, "wait must be from 0"},
      {"until shell.taps == 1 1e12\n", 2, "until's time must be from 0 to 3600000"},
      {"drag btn 10 10 0\n", 2, "steps must be from 1 to 1000"},
      {"tapat 1e300 0\n", 2, "x must be from -1000000 to 1000000"},
      {"wait 3600000\nframes 108000\n", 0, ""},
      // Lists: whole, by element, by size.
      {"expect room.marks.1 == 1.5\nexpect room.marks.length == 3\nexpect room.names.2 == "
       "\"b\"\n",
       0, ""},
      {"expect room.marks.3 == 0\n", 1, "room has no field \"marks.3\""},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_EQ(run(c.script, &err), c.rc) << c.script << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.script << " -> " << err;
  }
}

TEST(Driver, PrintShowsValuesAndLists) {
  std::string out;
  EXPECT_EQ(run("print room.marks\nprint room.names\nprint shell.taps\n", nullptr, &out), 0);
  // Whole numbers print without a fraction, and strings inside a list keep their quotes, so an
  // empty one still shows.
  EXPECT_EQ(out, "room.marks = [0, 1.5, 2]\nroom.names = [\"\", \"a\", \"b\"]\nshell.taps = 0\n");
}

TEST(Driver, TapAimsAtTheObjectsOwnGraphicsAndFailsWhenItCannotReachIt) {
  // A composite whose centre lies between its parts is still tapped on a part.
  std::string err;
  EXPECT_EQ(run("tap ring\nexpect shell.ringTaps == 1\n", &err), 0) << err;
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"tap far\n", "line 1: \"game.far\" lies off the stage"},
      {"tap cover\n", "line 1: \"game.cover\" is hidden"},
      {"press cover\n", "\"game.cover\" is hidden"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.script, &err), 1) << c.script;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.script << " -> " << err;
  }

  rt::Driver d(factory());
  auto* cover = d.resolve("cover");
  // Once visible, the cover spans x 180 to 230 and y 115 to 165 after the move below. The button
  // spans 100 to 300 by 100 to 180, so its centre at 200, 140 is hidden while its edges stay free.
  cover->visible = true;
  cover->x = 180;  // over the button's centre only: the rest of it is still tapped
  cover->y = 115;
  d.tap("btn");
  EXPECT_EQ(std::get<double>(d.read("shell.taps")), 1);
  // Ten times 50 gives 500 by 500 from the corner, which takes in the whole button.
  cover->scaleX = cover->scaleY = 10;  // now over all of it
  cover->x = cover->y = 0;
  try {
    d.tap("btn");
    ADD_FAILURE() << "a covered button was tapped";
  } catch (const rt::DriverError& e) {
    EXPECT_NE(
        std::string(e.what()).find("\"game.btn\" is covered: a tap on it hits \"game.cover\""),
        std::string::npos)
        << e.what();
  }
  // Still 1: the refused tap must not have reached the button.
  EXPECT_EQ(std::get<double>(d.read("shell.taps")), 1);
}

TEST(Driver, RestartStartsAFreshApplication) {
  rt::Driver d(factory());
  d.tap("btn");
  EXPECT_EQ(std::get<double>(d.read("shell.taps")), 1);
  d.restart();
  EXPECT_EQ(std::get<double>(d.read("shell.taps")), 0);
  EXPECT_NE(d.dump().find("btn"), std::string::npos);
}

TEST(Driver, ShotHandsTheStageAndTheFullPathToTheShooter) {
  struct Taken {
    std::string file;
    std::string view;  // the view when the picture was taken
  };
  std::vector<Taken> taken;
  // Hides the file's own run within this test, adding a shooter that records each shot instead of
  // drawing it. Without one, shot has to fail.
  auto run = [&taken](const std::string& script, std::string& err, bool withShooter = true) {
    rt::Driver d(factory());
    if (withShooter) {
      d.setShooter([&taken](rt::Runtime& rt, const std::string& file) {
        // Stands in for a failed write; the driver has to add the line, the command and the path
        // to this reason.
        if (file.find("unwritable") != std::string::npos)
          throw std::runtime_error("No such file or directory");
        auto* game = rt.stage().children().at(0).get();
        taken.push_back({file, static_cast<rt::Clip*>(game)->currentLabel()});
      });
    }
    std::istringstream in(script);
    std::ostringstream out, errs;
    int rc = d.run(in, out, errs);
    err = errs.str();
    return rc;
  };
  const std::string cwd = std::filesystem::current_path().string();
  std::string err;
  // Relative names are taken from the current directory; a quoted name may hold spaces.
  EXPECT_EQ(run("shot a.png\ntap btn\ntap btn\nshot \"b c/d.png\"\nshot /tmp/e.png\n", err), 0)
      << err;
  // Stops the test here on a wrong count, as the lines below index into the list.
  ASSERT_EQ(taken.size(), 3u);
  EXPECT_EQ(taken[0].file, cwd + "/a.png");
  EXPECT_EQ(taken[0].view, "play");
  EXPECT_EQ(taken[1].file, cwd + "/b c/d.png");
  EXPECT_EQ(taken[1].view, "won");
  EXPECT_EQ(taken[2].file, "/tmp/e.png");

  struct Case {
    const char* script;
    int rc;
    const char* message;
  };
  const Case cases[] = {
      {"shot\n", 2, "line 1: wrong number of arguments to shot"},
      {"shot a.png b.png\n", 2, "wrong number of arguments to shot"},
      {"shot \"\"\n", 2, "shot needs a file name"},
      {"wait 10\nshot /unwritable/x.png\n", 1,
       "line 2: shot: cannot write /unwritable/x.png: No such file or directory"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.script, err), c.rc) << c.script;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.script << " -> " << err;
  }
  // Code 1 and not 2: the script is well formed, but this run has nothing to draw with.
  EXPECT_EQ(run("shot a.png\n", err, false), 1);
  EXPECT_NE(err.find("line 1: shot: this run cannot draw the stage"), std::string::npos) << err;
}

}  // namespace
