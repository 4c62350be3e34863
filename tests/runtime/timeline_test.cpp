// Frame semantics, child lifetime across frame changes, order of a frame change,
// re-entrancy and deferred destruction.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "harness.h"

namespace {

// Drives clips through frame changes and checks what ran, in which order, and which children
// survived. The Timeline fixture loads artwork from a fixture file and puts one Counter on the
// stage. Its scripts and the Probe children under it report to one shared log, so a single
// expected list covers parent and children together. Frame changes take effect before the call
// returns, which is why the tests assert straight after them; playing only moves on when the test
// advances frames.
std::vector<std::string> gLog;

class Counter : public rt::Clip {
 public:
  int flag = 0;
  // Starts at -1, a value no test puts in `flag`, so a script that never ran can't pass for one
  // that read 0.
  int seenFlag = -1;
  int aRuns = 0, bRuns = 0, cRuns = 0;
  std::function<void()> onB;
  void a() {
    aRuns++;
    gLog.push_back("script a");
  }
  void b() {
    bRuns++;
    seenFlag = flag;
    gLog.push_back("script b");
    if (onB) onB();
  }
  void c() {
    cRuns++;
    gLog.push_back("script c");
  }
};

// A child that logs its own start and end. `state` is 0 on every new instance, so a test writes
// another number into it to tell a kept child from one made afresh under the same name.
class Probe;
std::function<void(Probe&)> gOnCreate;

class Probe : public rt::Clip {
 public:
  int state = 0;
  void first() {
    gLog.push_back("create " + name);
    if (gOnCreate) gOnCreate(*this);
  }

 protected:
  void onEnd() override { gLog.push_back("discard " + name); }
};

std::string fixture() {
  // A file that can't be opened raises nothing here; the result is then an empty string.
  std::ifstream in(std::string(FIXTURES_DIR) + "/frames.json");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class Timeline : public ::testing::Test {
 protected:
  rttest::Harness h;
  std::shared_ptr<Counter> counter;
  void SetUp() override {
    gLog.clear();
    // The classes are defined before the load, because the harness validates the artwork against
    // them.
    h.rt->classes()
        .define<Counter>("Counter")
        .script("a", &Counter::a)
        .script("b", &Counter::b)
        .script(5, &Counter::c);
    h.rt->classes().define<Probe>("Probe").script(1, &Probe::first);
    h.load(fixture());
    counter = std::static_pointer_cast<Counter>(h.rt->create("Counter"));
    h.rt->stage().addChild(counter);
    // Drops what creating the Counter logged. The run counts are not reset, so `aRuns` is already
    // 1 when a test starts.
    gLog.clear();
  }
  // Null both when there is no such child and when the child is not a Probe. The pointer doesn't
  // own the child, so a frame change that discards it leaves the pointer dangling.
  Probe* probe(const std::string& n) { return dynamic_cast<Probe*>(counter->child(n)); }
};

TEST_F(Timeline, ScriptRunsAtOnceAndSeesTheCallersFlags) {
  EXPECT_EQ(counter->aRuns, 1);  // frame 1 ran when created
  counter->flag = 7;
  counter->gotoAndStop("b");
  EXPECT_EQ(counter->bRuns, 1);
  EXPECT_EQ(counter->seenFlag, 7);
  EXPECT_EQ(counter->currentFrame(), 3);
  EXPECT_EQ(counter->currentLabel(), "b");
  // Every showing of a frame from another one runs its script again.
  counter->gotoAndStop("a");
  counter->gotoAndStop("b");
  EXPECT_EQ(counter->bRuns, 2);
  EXPECT_EQ(counter->aRuns, 2);
}

TEST_F(Timeline, ShowingTheShownFrameRunsNothingAndStops) {
  counter->gotoAndStop(3);
  Probe* mid = probe("middle");
  mid->state = 9;
  // On the frame already shown this only starts playback, and the stop below only ends it: `bRuns`
  // stays at the 1 from the first call.
  counter->gotoAndPlay(3);
  EXPECT_TRUE(counter->playing());
  counter->gotoAndStop(3);
  EXPECT_EQ(counter->bRuns, 1);
  EXPECT_FALSE(counter->playing());
  EXPECT_EQ(probe("middle"), mid);
  EXPECT_EQ(mid->state, 9);
}

TEST_F(Timeline, ChildrenLiveByTheirFrameSpan) {
  struct Step {
    int frame;
    bool early, middle, late;
  };
  // 1 -> 2 keeps "early" with its state; 2 -> 4 discards it; 4 -> 2 keeps "middle".
  const Step steps[] = {{1, true, false, false},
                        {2, true, true, false},
                        {4, false, true, false},
                        {5, false, false, true},
                        {2, true, true, false}};
  // Held so the test can look at it after the runtime lets it go.
  auto firstEarly = std::static_pointer_cast<Probe>(probe("early")->shared_from_this());
  // The mark that shows whether 1 -> 2 kept this instance.
  firstEarly->state = 5;
  for (const Step& s : steps) {
    counter->gotoAndStop(s.frame);
    EXPECT_EQ(probe("early") != nullptr, s.early) << "frame " << s.frame;
    EXPECT_EQ(probe("middle") != nullptr, s.middle) << "frame " << s.frame;
    EXPECT_EQ(probe("late") != nullptr, s.late) << "frame " << s.frame;
    // True on the first visit to frame 2 only; after 5 -> 2 "early" is another object. Comparing
    // addresses is sound because `firstEarly` keeps the old one allocated, so its address can't be
    // reused.
    if (s.frame == 2 && probe("early") == firstEarly.get()) {
      EXPECT_EQ(firstEarly->state, 5);
    }
    EXPECT_NE(counter->child("always"), nullptr);
  }
  // Re-entering the span makes a fresh instance.
  EXPECT_NE(probe("early"), firstEarly.get());
  EXPECT_EQ(probe("early")->state, 0);
  EXPECT_TRUE(firstEarly->ended());
}

TEST_F(Timeline, FrameChangeDiscardsThenCreatesThenRunsTheScript) {
  counter->gotoAndStop(2);
  gLog.clear();
  counter->gotoAndStop(5);
  EXPECT_EQ(gLog, (std::vector<std::string>{"discard early", "discard middle", "create late",
                                            "script c"}));
}

TEST_F(Timeline, EnteringTheShownFrameAgainRemakesOnlyItsOwnChildren) {
  counter->gotoAndStop(5);
  rt::DisplayObject* always = counter->child("always");
  // Marks the old "late"; finding 0 afterwards proves it was replaced.
  probe("late")->state = 3;
  gLog.clear();
  // gotoAndStop(5) would do nothing here, as frame 5 is already showing.
  counter->reenterFrame();
  EXPECT_EQ(gLog, (std::vector<std::string>{"discard late", "create late", "script c"}));
  EXPECT_EQ(probe("late")->state, 0);
  EXPECT_EQ(counter->child("always"), always) << "a child spanning other frames stays";
  EXPECT_EQ(counter->cRuns, 2);
  EXPECT_EQ(counter->currentFrame(), 5);
}

TEST_F(Timeline, ChildrenKeepArtworkDepthBelowCodeAddedOnes) {
  auto extra = std::make_shared<rt::Clip>();
  extra->name = "extra";
  // Added last, so it sits on top. "early" is made again on the way back to frame 1, after "extra"
  // was added, and must still go in below it.
  counter->addChild(extra);
  counter->gotoAndStop(2);
  counter->gotoAndStop(5);
  counter->gotoAndStop(1);
  std::vector<std::string> names;
  for (auto& c : counter->children()) names.push_back(c->name);
  EXPECT_EQ(names, (std::vector<std::string>{"always", "early", "extra"}));
  EXPECT_FALSE(extra->ended());
}

TEST_F(Timeline, NestedFrameChangeDropsTheRestOfTheOuterOne) {
  // "middle" is created on the way to frame 3 and at once sends its parent to "c": the
  // outer change stops there, and frame 3's script never runs.
  gOnCreate = [c = counter.get()](Probe& p) {
    // Runs inside the outer gotoAndStop("b"). The nested change discards "middle", creates "late"
    // and runs script c before it returns. "late" calls this hook too, and the name check keeps it
    // from recursing.
    if (p.name == "middle") c->gotoAndStop("c");
  };
  counter->gotoAndStop("b");
  // The hook is global and holds a plain pointer to this test's counter, so it must not outlive
  // the test.
  gOnCreate = nullptr;
  EXPECT_EQ(counter->currentLabel(), "c");
  EXPECT_EQ(counter->bRuns, 0);
  EXPECT_EQ(counter->cRuns, 1);
  EXPECT_EQ(counter->child("middle"), nullptr);
  EXPECT_NE(counter->child("late"), nullptr);
}

TEST_F(Timeline, HandlerThatDiscardsItsOwnClipKeepsRunning) {
  counter->gotoAndStop(2);
  // Moved aside so that the press below lands on "early".
  probe("middle")->x = 50;
  Probe* early = probe("early");
  int after = 0;
  early->on(rt::Ev::Down, "h", [&after, c = counter.get()](rt::PointerEvent& e) {
    c->gotoAndStop(4);  // discards the pressed clip
    auto* self = static_cast<Probe*>(e.current);
    // `state` is 0, so `after` becomes 1; a 0 would mean that the handler never ran.
    after = self->state + 1;  // still valid until the handler returns
    self->name = "gone";
  });
  rt::Point p = early->localToStage({5, 5});
  h.rt->pointerDown(p);
  // The release comes when the pressed clip is already gone from the tree.
  h.rt->pointerUp(p);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(probe("early"), nullptr);
}

TEST_F(Timeline, PlayingClipsAdvanceOncePerFrameAndWrap) {
  auto player = h.rt->create("Player");
  ASSERT_TRUE(player);
  EXPECT_TRUE(player->playing());
  auto detached = h.rt->create("Player");
  h.rt->stage().addChild(player);
  h.rt->advanceFrames(2);
  // Two steps take it from 1 to 3, and two more go 3 -> 4 -> 1, wrapping after the fourth frame.
  EXPECT_EQ(player->currentFrame(), 3);
  h.rt->advanceFrames(2);
  EXPECT_EQ(player->currentFrame(), 1);
  EXPECT_EQ(detached->currentFrame(), 1) << "a clip off the stage does not play";
  player->stop();
  h.rt->advanceFrames(3);
  EXPECT_EQ(player->currentFrame(), 1);
}

// A root told to play off the stage plays with its children while it is held in no
// container; another detached clip does not, nor the root once it has ended.
TEST_F(Timeline, ARootToldToPlayOffTheStagePlaysTillItEnds) {
  auto left = h.rt->create("Player");
  auto other = h.rt->create("Player");
  ASSERT_TRUE(left && other);
  // Both clips are off the stage, and only the one registered here moves.
  h.rt->playOffStage(left);
  h.rt->advanceFrames(1);
  EXPECT_EQ(left->currentFrame(), 2);
  EXPECT_EQ(other->currentFrame(), 1);
  left->end();
  h.rt->advanceFrames(1);
  EXPECT_EQ(left->currentFrame(), 2);
}

TEST(Playing, AFrameReachedByPlayingRunsItsScriptAndAStopHolds) {
  rttest::Harness h;
  std::vector<int> seen;
  struct Tik : rt::Clip {};
  h.rt->classes()
      .define<Tik>("Tik")
      .script(2, std::function<void(Tik&)>([&seen](Tik&) { seen.push_back(2); }))
      .script(3, std::function<void(Tik&)>([&seen](Tik& t) {
                seen.push_back(3);
                t.stop();
              }));
  h.load(R"({"symbols": {"Tik": {"frames": 5, "autoplay": true}}})");
  auto tik = h.rt->create("Tik");
  h.rt->stage().addChild(tik);
  // Two steps reach frame 3, where the script stops the clip, and the other eight do nothing.
  // Without the stop it would wrap past frame 5 and `seen` would be 2, 3, 2, 3.
  h.rt->advanceFrames(10);
  EXPECT_EQ(seen, (std::vector<int>{2, 3}));
  EXPECT_EQ(tik->currentFrame(), 3);
}

TEST_F(Timeline, ChildLookupByPath) {
  counter->gotoAndStop(2);
  EXPECT_EQ(h.rt->stage().find("missing.early"), nullptr);
  // Lookup goes by the current name, so a rename at run time changes the path.
  counter->name = "room";
  EXPECT_EQ(h.rt->stage().find("room.early"), probe("early"));
  EXPECT_EQ(h.rt->stage().find("room.early.nothing"), nullptr);
  // An unknown symbol gives null, not an exception.
  EXPECT_EQ(h.rt->create("NoSuchClass"), nullptr);
}

}  // namespace
