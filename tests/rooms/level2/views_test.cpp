// Views: the hub tables, every view's fixed parent, the restore of every view with no flag
// and with every flag set, and the load check of the room's artwork.
#include <fstream>
#include <sstream>

#include "harness.h"
#include "runtime/artwork.h"

namespace level2test {
namespace {

// The hub is entered afresh for each row, so a hotspot is always tapped from its own hub, and the
// back press must return there.
TEST(Hubs, EveryHotspotOpensItsViewAndBackReturns) {
  struct Row {
    const char* hub;
    const char* hotspot;
    const char* view;
  };
  // hit10 and hit13 of bg1 both lead to s51, so view names are not unique in this table.
  const Row rows[] = {
      {"bg1", "hit1", "s2"},   {"bg1", "hit2", "s4"},   {"bg1", "hit3", "s5"},
      {"bg1", "hit4", "s6"},   {"bg1", "hit5", "s7"},   {"bg1", "hit6", "s10"},
      {"bg1", "hit7", "s11"},  {"bg1", "hit8", "s20"},  {"bg1", "hit9", "s17"},
      {"bg1", "hit10", "s51"}, {"bg1", "hit11", "s15"}, {"bg1", "hit12", "s24"},
      {"bg1", "hit13", "s51"}, {"s1", "hitj1", "s25"},  {"s1", "hitj2", "s33"},
      {"s1", "hitj3", "s45"},  {"s1", "hitj4", "s21"},  {"s1", "hitj5", "s43"},
      {"s1", "hitj6", "s50"},
  };
  Level2 h;
  for (const Row& r : rows) {
    h.go(r.hub);
    h.tap(r.hotspot);
    EXPECT_EQ(h.view(), r.view) << r.hotspot;
    h.tap("backbtn");
    EXPECT_EQ(h.view(), r.hub) << r.hotspot;
  }
}

// Each view pushes its own fixed parent, whichever way the player came.
TEST(Views, EachViewPushesItsFixedParent) {
  // Each view is entered directly rather than through its parent, so the parent found on the back
  // stack must come from the view itself and not from the route taken.
  const std::pair<const char*, const char*> parents[] = {
      {"s1", "s20"},  {"s2", "bg1"},  {"s4", "bg1"},  {"s5", "bg1"},  {"s6", "bg1"},
      {"s7", "bg1"},  {"s10", "bg1"}, {"s11", "bg1"}, {"s12", "s11"}, {"s14", "s51"},
      {"s15", "bg1"}, {"s17", "bg1"}, {"s19", "s20"}, {"s20", "bg1"}, {"s21", "s1"},
      {"s24", "bg1"}, {"s25", "s1"},  {"s26", "s1"},  {"s27", "s26"}, {"s28", "s26"},
      {"s29", "s26"}, {"s30", "s26"}, {"s31", "s26"}, {"s32", "s33"}, {"s33", "s1"},
      {"s34", "s33"}, {"s35", "s34"}, {"s37", "s34"}, {"s39", "s34"}, {"s41", "s34"},
      {"s43", "s1"},  {"s45", "s1"},  {"s46", "s45"}, {"s47", "s46"}, {"s48", "s1"},
      {"s49", "s1"},  {"s50", "s1"},  {"s51", "bg1"}, {"s54", "s49"}, {"s55", "s45"},
  };
  Level2 h;
  for (auto [view, parent] : parents) {
    h.go(view);
    ASSERT_EQ(h.view(), view);
    EXPECT_EQ(h.room->backStack().back(), parent) << view;
    rt::DisplayObject* txt = h.obj("txt_mc");
    // In these two views the text clip stands at x 270 instead of 1012.
    const bool alarmView = std::string(view) == "s46" || std::string(view) == "s49";
    EXPECT_EQ(txt->x, alarmView ? 270 : 1012) << view;
  }
  // Re-entry grows the stack by one each time; one back press still goes one step.
  const std::size_t before = h.room->backStack().size();
  // Entering s34 and s35 pushes one parent each. Back then takes one entry off, but entering s34
  // pushes its parent again, so the stack ends two above its earlier size and not one.
  h.go("s34");
  h.go("s35");
  h.tap("backbtn");
  EXPECT_EQ(h.view(), "s34");
  EXPECT_EQ(h.room->backStack().size(), before + 2);
}

TEST(Restore, WithNoFlagEveryClipShowsItsFirstFrame) {
  Level2 h;
  for (const char* v : {"s2", "s10", "s17", "s19", "s25", "s26", "s33", "s34", "s43", "s45", "s46",
                        "s47", "s48", "s50", "s51"}) {
    h.go(v);
    // With no flag set none of these views may forward to another one, so the view asked for is
    // the view shown.
    EXPECT_EQ(h.view(), v);
  }
  h.go("bg1");
  for (const char* c : {"rodbox", "woods", "plainstick", "doors", "exitboats", "ways"}) {
    EXPECT_EQ(h.frame(c), 1) << c;
  }
  h.go("s25");
  EXPECT_EQ(h.frame("scrowdoor.k1.scr1"), 1);
  EXPECT_FALSE(h.shown("stop_mc"));
}

TEST(Restore, WithEveryFlagEachViewShowsTheLastState) {
  Level2 h;
  // Walking the room's own field names means a newly added flag is covered without touching this
  // test. The four names skipped here keep their starting values.
  for (const std::string& name : h.room->fieldNames()) {
    if (name != "alarmCount" && name != "t" && name != "timeUp" && name != "handoff")
      h.room->flags().set(name, true);
  }
  h.go("s17");
  EXPECT_EQ(h.frame("plainstick"), 15);
  EXPECT_FALSE(h.shown("plainstick.object13"));
  h.go("s20");
  // s17 and s20 each have a clip called plainstick with its own furthest frame, 15 there and 25
  // here, so a frame number means something only together with its view.
  EXPECT_EQ(h.frame("plainstick"), 25);
  EXPECT_FALSE(h.shown("hita2"));
  h.go("s1");
  EXPECT_EQ(h.frame("scrowdoor"), 4);
  EXPECT_EQ(h.frame("mandoor.man1"), 4);
  EXPECT_EQ(h.frame("rader"), 3);
  EXPECT_EQ(h.frame("rocircle.meters.machines"), 8);
  h.go("s25");  // the door's close-up forwards to the lamp circle
  EXPECT_EQ(h.view(), "s26");
  EXPECT_EQ(h.frame("puzcircle"), 3);
  h.go("s47");  // the pulled handle forwards to the machine, the alarm on to "s49"
  EXPECT_EQ(h.view(), "s49");
  h.go("s51");
  EXPECT_EQ(h.frame("exitboats"), 3);
  h.go("s34");
  EXPECT_EQ(h.frame("mandoor.vennock"), 7);
  EXPECT_EQ(h.frame("k3"), 7);
}

// --- The load check ---

std::string artwork() {
  // If the file can't be opened the result is an empty string, which then shows up as a failed
  // search in problemsWith.
  std::ifstream in(LEVEL2_ARTWORK);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Loads the room from artwork with one piece of text swapped and returns the problems it reports.
// Only the first occurrence of from is replaced. If from is absent the expectation fails and the
// artwork is loaded unchanged, so a renamed clip in the artwork shows up here first.
std::vector<std::string> problemsWith(const std::string& from, const std::string& to) {
  std::string text = artwork();
  auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  rt::FakeServices fakes{};
  rt::Runtime run(rt::makeFakeServices(&fakes));
  rooms::registerLevel2(run.classes());
  run.library().loadText(text, "level2.json");
  auto clip = run.createClass("level2");
  // The raw pointer is valid only while clip lives, so the problems are returned by value.
  auto* room = dynamic_cast<engine::Room*>(clip.get());
  // A failed cast yields one made-up problem instead of a null dereference, so the caller's search
  // for a clip name fails normally.
  return room ? room->loadProblems() : std::vector<std::string>{"no room"};
}

// Matches part of a message, so callers can give just the clip's name and ignore the wording
// around it.
bool mentions(const std::vector<std::string>& problems, const std::string& what) {
  for (const auto& p : problems) {
    if (p.find(what) != std::string::npos) return true;
  }
  return false;
}

TEST(LoadCheck, TheRoomAsShippedHasNoProblem) {
  Level2 h;
  EXPECT_TRUE(h.room->loadProblems().empty());
}

// Each swap renames a clip to a number just outside its range, such as hitobj43 where 42 is the
// last. The final one goes to 0 and so tests the lower end.
TEST(LoadCheck, NamesOutsideTheRoomsRangesStopTheLoadNamingTheClip) {
  EXPECT_TRUE(mentions(problemsWith("\"name\": \"hitobj42\"", "\"name\": \"hitobj43\""),
                       "hitobj43: hitobj number 43 is outside 1 .. 42"));
  EXPECT_TRUE(
      mentions(problemsWith("\"name\": \"obj27\"", "\"name\": \"obj28\""), "inventory.obj28"));
  EXPECT_TRUE(mentions(problemsWith("\"name\": \"hit13\"", "\"name\": \"hit14\""), "hit14"));
  EXPECT_TRUE(mentions(problemsWith("\"name\": \"c10\"", "\"name\": \"c11\""), "c11"));
  EXPECT_TRUE(mentions(problemsWith("\"name\": \"object25\"", "\"name\": \"object0\""), "object0"));
}

}  // namespace
}  // namespace level2test
