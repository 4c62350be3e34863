// Frame changes: the order of entering children's scripts, nested changes from end hooks
// and frame-1 scripts, and discarding children by code.
#include <gtest/gtest.h>

#include "harness.h"

namespace {

// Moves a four-frame Parent clip between frames while its Kid children come and go, then checks
// which scripts ran, in what order, and which children remain. Scripts append to gLog, and the two
// hooks let a test step in from a Kid's script or from its end, so that one frame change starts
// inside another. These globals outlive a test, so the fixture resets them. Tests call make()
// themselves, which lets them install a hook before the first frame is entered.
std::vector<std::string> gLog;
class Kid;
std::function<void(Kid&)> gOnScript;  // runs in a kid's frame-1 script
std::function<void(Kid&)> gOnEnd;     // runs when a kid ends

class Kid : public rt::Clip {
 public:
  std::size_t siblingsSeen = 0;
  void first() {
    // The count includes this Kid. It is taken before the hook, which may change the parent's
    // children.
    siblingsSeen = parent() ? parent()->children().size() : 0;
    // Logged before the hook, so this name precedes those of scripts that a nested frame change
    // sets off.
    gLog.push_back(name);
    if (gOnScript) gOnScript(*this);
  }

 protected:
  void onEnd() override {
    if (gOnEnd) gOnEnd(*this);
  }
};

class Parent : public rt::Clip {
 public:
  void one() { gLog.push_back("parent one"); }
  void four() { gLog.push_back("parent four"); }
};

// Parent: "keep" and "y" on every frame, "x" on frame 1, "a" and "b" on 2..3, "c" on 4.
constexpr const char* kArt = R"({"symbols": {
  "Kid": {"class": "Kid", "look": [{"rect": [0, 0, 10, 10], "fill": "#ff0000"}]},
  "Parent": {"class": "Parent", "frames": 4, "labels": {"one": 1, "four": 4},
    "children": [
      {"name": "keep", "symbol": "Kid"},
      {"name": "x", "symbol": "Kid", "frames": 1},
      {"name": "a", "symbol": "Kid", "frames": [2, 3]},
      {"name": "b", "symbol": "Kid", "frames": [2, 3]},
      {"name": "y", "symbol": "Kid"},
      {"name": "c", "symbol": "Kid", "frames": 4}]}}})";

class FrameChange : public ::testing::Test {
 public:
  rttest::Harness h;
  std::shared_ptr<Parent> parent;
  void SetUp() override {
    gLog.clear();
    gOnScript = nullptr;
    gOnEnd = nullptr;
    h.rt->classes().define<Kid>("Kid").script(1, &Kid::first);
    // Scripts can be bound by label or by frame number; "one" is the label of frame 1.
    h.rt->classes().define<Parent>("Parent").script("one", &Parent::one).script(4, &Parent::four);
    h.load(kArt);
  }
  // parent is declared after h and so is destroyed first. Clearing the hooks keeps a Kid that ends
  // during the harness's destruction from reaching the dead parent through a captured fixture.
  void TearDown() override {
    gOnScript = nullptr;
    gOnEnd = nullptr;
  }
  // When this returns, the frame-1 scripts have run, so a hook meant for them must be set earlier.
  void make() {
    parent = std::static_pointer_cast<Parent>(h.rt->create("Parent"));
    h.rt->stage().addChild(parent);
  }
  // Null when no child has that name, or when it is not a Kid. The pointer does not keep the Kid
  // alive.
  Kid* kid(const std::string& n) { return dynamic_cast<Kid*>(parent->child(n)); }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (auto& c : parent->children()) out.push_back(c->name);
    return out;
  }
};

TEST_F(FrameChange, EnteringChildrenAllExistBeforeTheirScriptsRunAsInAFreshClip) {
  make();
  EXPECT_EQ(gLog, (std::vector<std::string>{"keep", "x", "y", "parent one"}));
  EXPECT_EQ(kid("keep")->siblingsSeen, 3u) << "a fresh clip creates all children first";
  gLog.clear();
  parent->gotoAndStop(2);
  EXPECT_EQ(gLog, (std::vector<std::string>{"a", "b"}));
  // "keep" and "y" stay while "x" leaves, so with "a" and "b" there are four. The kept two do not
  // run their scripts again.
  EXPECT_EQ(kid("a")->siblingsSeen, 4u) << "the first entering child sees its entering sibling";
  // The new children go to their place in the artwork, between "keep" and "y", and not to the end.
  EXPECT_EQ(names(), (std::vector<std::string>{"keep", "a", "b", "y"}));
}

TEST_F(FrameChange, AnEndHookThatMovesTheParentEndsTheOuterChange) {
  make();
  parent->gotoAndStop(2);
  gLog.clear();
  // The test on the name matters: "b" ends too during the nested change, and without it would
  // start yet another one.
  gOnEnd = [this](Kid& k) {
    if (k.name == "a") parent->gotoAndStop("one");
  };
  parent->gotoAndStop(4);  // leaving "a" sends its parent to frame 1
  EXPECT_EQ(parent->currentFrame(), 1);
  EXPECT_EQ(kid("c"), nullptr) << "nothing of frame 4 is built";
  EXPECT_EQ(names(), (std::vector<std::string>{"keep", "x", "y"}));
  // Only "x" enters frame 1 anew. "parent four" is missing because the outer change to frame 4 was
  // dropped.
  EXPECT_EQ(gLog, (std::vector<std::string>{"x", "parent one"}));
}

TEST_F(FrameChange, AFrameOneScriptThatMovesItsFreshParentLeavesOneConsistentFrame) {
  // Must be set before make(), since "keep" runs its script while the parent is still entering
  // frame 1. "parent one" is then never logged.
  gOnScript = [](Kid& k) {
    if (k.name == "keep") static_cast<rt::Clip*>(k.parent())->gotoAndStop(4);
  };
  make();
  EXPECT_EQ(parent->currentFrame(), 4);
  // "x" left before its script ran; "y" and "c" ran theirs before the parent's frame 4.
  EXPECT_EQ(gLog, (std::vector<std::string>{"keep", "y", "c", "parent four"}));
  EXPECT_EQ(names(), (std::vector<std::string>{"keep", "y", "c"}));
}

TEST_F(FrameChange, AChildTakenAwayByCodeStaysAwayWhileItsSpanLasts) {
  struct Case {
    const char* what;
    std::function<void(FrameChange&, Kid&)> takeAway;
  };
  const Case cases[] = {
      {"removed", [](FrameChange& f, Kid& k) { f.parent->removeChild(&k); }},
      {"discarded", [](FrameChange&, Kid& k) { k.discard(); }},
      {"ended", [](FrameChange&, Kid& k) { k.end(); }},
      {"re-parented",
       [](FrameChange& f, Kid& k) { f.h.rt->stage().addChild(k.shared_from_this()); }},
  };
  for (const Case& c : cases) {
    make();
    parent->gotoAndStop(2);
    Kid* a = kid("a");
    // Keeps the old instance in memory, so the later comparison of addresses cannot be fooled by a
    // new Kid placed at the same address.
    auto held = a->shared_from_this();
    c.takeAway(*this, *a);
    EXPECT_EQ(kid("a"), nullptr) << c.what;
    parent->gotoAndStop(3);  // still inside the span of "a"
    EXPECT_EQ(kid("a"), nullptr) << c.what << ": came back inside its span";
    EXPECT_EQ(names(), (std::vector<std::string>{"keep", "b", "y"})) << c.what;
    parent->gotoAndStop(4);
    parent->gotoAndStop(2);  // a new stint of the span: a fresh instance
    ASSERT_NE(kid("a"), nullptr) << c.what;
    EXPECT_NE(kid("a"), held.get()) << c.what;
    // Only discard() and end() end the object; a removed or re-parented one lives on.
    EXPECT_EQ(held->ended(), std::string(c.what) == "discarded" || std::string(c.what) == "ended")
        << c.what << ": code took it, so frame changes leave it alone";
    // The fixture serves all four cases, so both objects are cleared away. In the re-parented case
    // the Kid is still on the stage.
    held->discard();
    parent->discard();
  }
}

TEST_F(FrameChange, AnEndedObjectIsNotFoundCountedOrInTheTree) {
  make();
  auto keep = kid("keep")->shared_from_this();
  keep->end();
  EXPECT_EQ(parent->child("keep"), nullptr);
  EXPECT_EQ(h.rt->stage().find("keep"), nullptr);
  EXPECT_EQ(keep->parent(), nullptr);
  EXPECT_EQ(names(), (std::vector<std::string>{"x", "y"}));
  // Children of an ended object stay under it, off the tree, and are not found either.
  auto y = kid("y")->shared_from_this();
  auto box = h.box("inner", {0, 0, 5, 5}, y.get());
  y->discard();
  // Discarding "y" also ended the box under it.
  EXPECT_TRUE(box->ended());
  EXPECT_EQ(y->child("inner"), nullptr);
}

TEST_F(FrameChange, ManyChildrenKeepArtworkOrderBelowCodeAddedOnes) {
  // Every other child spans frame 2 only; code adds one child on top in between.
  std::string art = R"({"symbols": {"Dot": {"look": [{"rect": [0, 0, 1, 1]}]},
    "Wide": {"frames": 2, "children": [)";
  // Even numbers span both frames and odd ones only frame 2, which gives 100 dots on frame 1 and
  // 200 on frame 2.
  for (int i = 0; i < 200; ++i) {
    // The std::string is needed because two character pointers cannot be joined with +.
    art += (i ? "," : "") + std::string(R"({"name": "d)") + std::to_string(i) +
           R"(", "symbol": "Dot")" + (i % 2 ? R"(, "frames": 2})" : "}");
  }
  art += "]}}}";
  h.load(art);
  auto wide = h.rt->create("Wide");
  auto extra = std::make_shared<rt::Clip>();
  extra->name = "extra";
  wide->addChild(extra);
  // The 100 entering dots must be slotted between those already there. Appending them would place
  // them above "extra".
  wide->gotoAndStop(2);
  ASSERT_EQ(wide->children().size(), 201u);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(wide->children()[i]->name, "d" + std::to_string(i));
  EXPECT_EQ(wide->children().back()->name, "extra");
  wide->gotoAndStop(1);
  // The 100 even dots plus "extra", which belongs to no frame span and so survives the change.
  EXPECT_EQ(wide->children().size(), 101u);
  EXPECT_EQ(wide->children().back()->name, "extra");
}

}  // namespace

namespace {

// A box whose frame 1 holds a lid: its class is told when frame 1 shows again, once the
// new lid is there and before frame 1's script, and not when the box is made.
class LidBox : public rt::Clip {
 public:
  std::vector<std::string> log;
  void one() { log.push_back("script"); }

 protected:
  void created() override { log.push_back("created"); }
  void firstFrameAgain() override {
    // The first lid was marked with the hand cursor; a lid made afresh has none.
    log.push_back(child("lid") && !child("lid")->hand ? "again, new lid" : "again");
  }
};

TEST(FirstFrameAgain, RunsWhenFrameOneShowsAgainWithItsChildrenMadeAfresh) {
  rttest::Harness h;
  h.rt->classes().define<LidBox>("LidBox").script(1, &LidBox::one);
  h.load(R"({"symbols": {"LidBox": {"class": "LidBox", "frames": 2, "children": [
      {"name": "lid", "box": [0, 0, 10, 10], "frames": 1}]}}})");
  auto box = std::static_pointer_cast<LidBox>(h.rt->create("LidBox"));
  h.rt->stage().addChild(box);
  EXPECT_EQ(box->log, (std::vector<std::string>{"created", "script"}));
  box->child("lid")->hand = true;
  box->log.clear();
  box->gotoAndStop(2);
  box->gotoAndStop(1);
  box->gotoAndStop(1);  // the frame already shown: nothing runs
  EXPECT_EQ(box->log, (std::vector<std::string>{"again, new lid", "script"}));
}

}  // namespace
