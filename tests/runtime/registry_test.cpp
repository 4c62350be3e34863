// The class registry: frame scripts stay valid for the clips made from them, and a frame
// carries at most one script.
#include <gtest/gtest.h>

#include "harness.h"

namespace {

struct Door : rt::Clip {
  std::vector<std::string> log;
};

constexpr const char* kDoor =
    R"({"symbols": {"Door": {"frames": 3, "labels": {"open": 2, "shut": 3}}}})";

std::function<void(Door&)> logs(std::string what) {
  return [what](Door& d) { d.log.push_back(what); };
}

TEST(Registry, ScriptsAddedOrRedefinedAfterAClipExistsLeaveItsScriptsValid) {
  rttest::Harness h;
  auto def = h.rt->classes().define<Door>("Door");
  def.script("open", logs("open"));
  h.load(kDoor);
  auto door = std::static_pointer_cast<Door>(h.rt->create("Door"));
  // Growing the class's script list moves it in memory; the clip must not care.
  for (int i = 0; i < 64; ++i) def.script(3, logs("late"));
  door->gotoAndStop("open");
  // Redefining the class replaces its scripts for new clips only.
  h.rt->classes().define<Door>("Door").script("shut", logs("new shut"));
  door->gotoAndStop("shut");
  door->gotoAndStop("open");
  EXPECT_EQ(door->log, (std::vector<std::string>{"open", "open"}));
  auto fresh = std::static_pointer_cast<Door>(h.rt->create("Door"));
  fresh->gotoAndStop("shut");
  EXPECT_EQ(fresh->log, (std::vector<std::string>{"new shut"}));
}

TEST(Registry, TwoScriptsOnOneFrameAreALoadError) {
  struct Case {
    const char* what;
    rt::FrameKey first, second;
    bool error;
  };
  const Case cases[] = {
      {"number and label of one frame", 2, "open", true},
      {"label and number of one frame", "shut", 3, true},
      {"one number twice", 1, 1, true},
      {"two frames", 1, "open", false},
  };
  for (const Case& c : cases) {
    rttest::Harness h;
    h.rt->classes().define<Door>("Door").script(c.first, logs("a")).script(c.second, logs("b"));
    h.rt->library().loadText(kDoor, "door.json");
    if (c.error) {
      try {
        h.rt->library().validate(h.rt->classes());
        ADD_FAILURE() << c.what << ": no error";
      } catch (const rt::LoadError& e) {
        EXPECT_NE(e.reason().find("two scripts on frame"), std::string::npos) << e.what();
      }
    } else {
      EXPECT_NO_THROW(h.rt->library().validate(h.rt->classes())) << c.what;
    }
  }
}

}  // namespace
