// Artwork read when it is first needed: a class's deferred file is read, validated and
// checked at the class's first creation, once; a bad one stops that creation with its file,
// place and reason, every time, and adds nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness.h"

namespace {

namespace fs = std::filesystem;

// Sets a library over a temporary folder that holds a shell file and a room file bound to the
// class "Room", and watches when the room file is read. Folder writes the files, Game loads them
// and records each class handed to the artwork check, and the tests create "Room" to set off the
// read. The folder has to stand before the library validates and until that first creation, since
// the room's content is fetched only then.
class RoomClip : public rt::Clip {};

const char* kShell = R"({"symbols": {"Shell": {"look": [{"rect": [0, 0, 10, 10]}]},
                                     "Button": {"look": [{"rect": [0, 0, 5, 5]}]}}})";
// The room places a symbol of its own and one of the shell's.
const char* kRoom = R"({"symbols": {
  "Room": {"class": "Room", "children": [{"name": "door", "symbol": "Door"},
                                         {"name": "ok", "symbol": "Button"}]},
  "Door": {"look": [{"rect": [0, 0, 50, 90]}]}}})";

struct Folder {
  fs::path dir = fs::temp_directory_path() / ("wendlow-deferred-" + std::to_string(getpid()));
  // The name varies only with the process id, so a second Folder alive in the same process would
  // wipe the first one's files. Clearing first drops anything left under the same id.
  Folder() {
    fs::remove_all(dir);
    fs::create_directories(dir / "rooms");
    write("shell.json", kShell);
  }
  ~Folder() { fs::remove_all(dir); }
  // The temporary stream closes at the end of the statement, so the text is written out before the
  // library looks for it. Opening truncates, so a later write to the same name replaces the
  // earlier text.
  void write(const std::string& file, const std::string& text) const {
    std::ofstream(dir / file) << text;
  }
  std::string path(const std::string& file) const { return (dir / file).string(); }
};

struct Game : rttest::Harness {
  std::vector<std::string> checked;  // the classes whose artwork was checked
  std::string failCheck;             // a check failure to throw, if any
  explicit Game(const Folder& f) {
    rt->classes().define<RoomClip>("Room");
    rt->onArtworkRead([this](const std::string& c) {
      checked.push_back(c);
      // The check may create the class it checks.
      EXPECT_TRUE(rt->createClass(c));
      // failCheck is looked at when the check runs, so a test can fill it in after Game is built.
      if (!failCheck.empty()) throw rt::LoadError("room " + c, "", failCheck);
    });
    rt->library().loadDir(f.dir.string(), {{"rooms/room.json", "Room"}});
    rt->library().validate(rt->classes());
  }
};

TEST(DeferredArtwork, IsReadAtTheFirstCreationOfItsClassOnly) {
  Folder f;
  f.write("rooms/room.json", kRoom);
  Game g(f);
  EXPECT_TRUE(g.rt->library().find("Shell"));
  EXPECT_FALSE(g.rt->library().find("Door")) << "the room's file waits";
  EXPECT_TRUE(g.rt->library().waiting());

  std::shared_ptr<rt::Clip> room = g.rt->createClass("Room");
  ASSERT_TRUE(room);
  EXPECT_TRUE(room->find("door"));
  EXPECT_TRUE(room->find("ok")) << "a room may place the shell's symbols";
  // One entry although the check itself creates "Room": a nested creation that started the check
  // again would recurse without end.
  EXPECT_EQ(g.checked, std::vector<std::string>{"Room"});
  EXPECT_FALSE(g.rt->library().waiting());

  // Read once: with the file gone the class is still made, and not checked again.
  fs::remove(f.dir / "rooms/room.json");
  EXPECT_TRUE(g.rt->createClass("Room"));
  EXPECT_EQ(g.checked.size(), 1u);
}

TEST(DeferredArtwork, ABadFileStopsItsClassWithFilePlaceAndReasonEveryTime) {
  struct Case {
    const char* what;
    std::string room;       // the room's file
    std::string failCheck;  // the check's failure
    std::string file, pointer, reason;
  };
  Folder f;
  const std::string file = f.path("rooms/room.json");
  // The last row expects the file "room Room" and an empty pointer because Game's own hook builds
  // that error from the class name; the library's errors carry the file's path.
  const std::vector<Case> cases{
      {"malformed JSON", R"({"symbols": {"Room": )", "", file, "", "not valid JSON"},
      {"unknown key", R"({"symbols": {"Room": {"class": "Room", "colour": 1}}})", "", file,
       "/symbols/Room/colour", "unknown key \"colour\""},
      {"unknown symbol",
       R"({"symbols": {"Room": {"class": "Room", "children": [{"symbol": "Gone"}]}}})", "", file,
       "/symbols/Room/children/0/symbol", "unknown symbol \"Gone\""},
      {"a symbol the shell has", R"({"symbols": {"Room": {}, "Button": {}}})", "", file,
       "/symbols/Button", "defined twice"},
      {"no symbol for the class", R"({"symbols": {"Other": {}}})", "", file, "/symbols",
       "no symbol for the class \"Room\""},
      {"the room's check", kRoom, "hotspot hit5 has no entry", "room Room", "",
       "hotspot hit5 has no entry"},
  };
  for (const Case& c : cases) {
    // Written before Game is built, because its constructor validates the library and a missing
    // room file is refused there.
    f.write("rooms/room.json", c.room);
    Game g(f);
    g.failCheck = c.failCheck;
    const std::size_t before = g.rt->library().symbols().size();
    for (int attempt = 1; attempt <= 2; ++attempt) {
      try {
        g.rt->createClass("Room");
        ADD_FAILURE() << c.what << ": the class was made";
      } catch (const rt::LoadError& e) {
        EXPECT_EQ(e.file(), c.file) << c.what;
        EXPECT_EQ(e.pointer(), c.pointer) << c.what;
        EXPECT_NE(e.reason().find(c.reason), std::string::npos) << c.what << ": " << e.what();
      }
    }
    if (c.failCheck.empty()) {
      EXPECT_EQ(g.rt->library().symbols().size(), before) << c.what << ": nothing is added";
      EXPECT_TRUE(g.checked.empty()) << c.what;
    }
    // Over both attempts the count is 1 for the failing check and 0 for the other rows, so the
    // second attempt must throw the same error without running the check again.
    EXPECT_LE(g.checked.size(), 1u) << c.what << ": a failure is not read again";
    EXPECT_TRUE(g.rt->stage().children().empty()) << c.what;
  }
}

TEST(DeferredArtwork, AMissingFileIsSaidAtTheStart) {
  Folder f;
  // A plain harness rather than Game, whose constructor would throw from validate before the try
  // block is entered.
  rttest::Harness h;
  h.rt->classes().define<RoomClip>("Room");
  h.rt->library().loadDir(f.dir.string(), {{"rooms/room.json", "Room"}});
  try {
    h.rt->library().validate(h.rt->classes());
    ADD_FAILURE() << "a missing room file passed";
  } catch (const rt::LoadError& e) {
    EXPECT_EQ(e.file(), f.path("rooms/room.json"));
    EXPECT_NE(e.reason().find("is missing"), std::string::npos) << e.what();
  }
}

}  // namespace
