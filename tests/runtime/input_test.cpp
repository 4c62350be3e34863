// Hit testing, press and click, bubbling, handler de-duplication, drag, stage listeners,
// host keys and focus, geometry.
#include <gtest/gtest.h>

#include "harness.h"

namespace {

using rt::Ev;

// Sends pointer, key and focus events into a runtime on fakes and checks what is hit, which
// handlers run and where objects end up; other tests cover drawn lines, geometry and stored
// properties. Many start from this scene: a room holding a button with a caption inside it, and a
// hidden cover exactly over the button. A hit test picks the target, and the event then climbs
// through its parents to the stage listeners. The runtime remembers the pointer position, the
// pressed object and the drag between calls, so the order of down, move and up matters.
struct Scene {
  rttest::Harness h;
  std::shared_ptr<rt::Clip> room, button, cover, caption;
  Scene() {
    room = h.box("room", {0, 0, 1200, 700});
    button = h.box("button", {0, 0, 100, 50}, room.get());
    button->x = 100;
    button->y = 100;
    // The offset of 10 is part of the rectangle, not of the caption's position, which stays (0,
    // 0). On the stage it covers (110, 110) to (130, 130).
    caption = h.box("caption", {10, 10, 20, 20}, button.get());
    // Added after the button and so above it. It has to be hidden for the button to be reachable.
    cover = h.box("cover", {0, 0, 100, 50}, room.get());
    cover->x = 100;
    cover->y = 100;
    cover->visible = false;
  }
};

TEST(HitTest, TopmostVisibleTapEnabledObjectWins) {
  Scene s;
  struct Case {
    const char* what;
    std::function<void(Scene&)> setup;
    const char* expect;
  };
  const Case cases[] = {
      {"button", [](Scene&) {}, "button"},
      {"child of a button",
       [](Scene& sc) {
         // Moves the caption's rectangle to (140, 130) to (160, 150), under the tested point (150,
         // 140), which it misses by default.
         sc.caption->x = 30;
         sc.caption->y = 20;
       },
       "caption"},
      {"tapChildren off makes hits the parent's", [](Scene& sc) { sc.button->tapChildren = false; },
       "button"},
      {"a shown cover swallows", [](Scene& sc) { sc.cover->visible = true; }, "cover"},
      {"a cover at alpha 0 still swallows",
       [](Scene& sc) {
         sc.cover->visible = true;
         sc.cover->alpha = 0;
       },
       "cover"},
      {"a transparent cover lets taps through",
       [](Scene& sc) {
         sc.cover->visible = true;
         sc.cover->tapEnabled = false;
         sc.cover->tapChildren = false;
       },
       "button"},
      {"a hidden button is not hit", [](Scene& sc) { sc.button->visible = false; }, "room"},
      {"a button at scale 0 catches nothing", [](Scene& sc) { sc.button->scaleX = 0; }, "room"},
      {"a room squashed flat catches nothing, nor do its children",
       [](Scene& sc) { sc.room->scaleY = 0; }, "stage"},
      {"a clip rectangle cuts the hit",
       [](Scene& sc) {
         // The point (150, 140) lies outside this 50 by 50 area, so the room's children are cut
         // off along with the room itself.
         sc.room->clipRect = rt::Rect{0, 0, 50, 50};
       },
       "stage"},
  };
  for (const Case& c : cases) {
    // Each case changes the scene, so each gets its own.
    Scene sc;
    c.setup(sc);
    // Where no other object is hit, the result is the stage itself and not null, so its name can
    // be read directly.
    rt::DisplayObject* hit = sc.h.rt->hitTest({150, 140});
    EXPECT_EQ(hit->name, c.expect) << c.what;
  }
}

TEST(HitTest, LinesAreHitByTheirStrokeNotTheirBox) {
  rttest::Harness h;
  auto drawn = std::make_shared<rt::Clip>();
  drawn->name = "drawn";
  h.rt->stage().addChild(drawn);
  drawn->lineStyle(4, {255, 0, 0, 255});
  drawn->moveTo(0, 0);
  drawn->lineTo(100, 100);
  // A stroke of width 4 reaches 2 to either side. This point is about 0.7 from the diagonal, while
  // (90, 10) is about 57 away although it lies within the line's bounding box.
  EXPECT_EQ(h.rt->hitTest({50, 51}), drawn.get());
  EXPECT_EQ(h.rt->hitTest({90, 10}), &h.rt->stage());
}

TEST(Pointer, ClickNeedsPressAndReleaseOnTheSameLiveObject) {
  Scene s;
  auto other = s.h.box("other", {0, 0, 50, 50}, s.room.get());
  other->x = 500;
  int clicks = 0, downs = 0;
  s.button->on(Ev::Click, "c", [&](rt::PointerEvent&) { clicks++; });
  s.button->on(Ev::Down, "d", [&](rt::PointerEvent&) { downs++; });
  // This point is on the button but clear of the caption.
  s.h.rt->pointerDown({150, 120});
  s.h.rt->pointerUp({150, 120});
  EXPECT_EQ(clicks, 1);
  s.h.rt->pointerDown({150, 120});
  s.h.rt->pointerUp({510, 10});  // released elsewhere
  EXPECT_EQ(clicks, 1);
  s.h.rt->pointerDown({150, 120});
  // The scene's shared pointer keeps the object in memory, but once ended it can no longer
  // complete the click.
  s.button->end();  // gone before the release
  s.h.rt->pointerUp({150, 120});
  EXPECT_EQ(clicks, 1);
  // All three presses counted; only the clicks depend on the release.
  EXPECT_EQ(downs, 3);
}

TEST(Pointer, ScaleZeroObjectsCatchNoTapAnywhere) {
  rttest::Harness h;
  auto flat = h.box("flat", {0, 0, 100, 100});
  flat->x = 600;
  flat->scaleX = flat->scaleY = 0;
  // The whole box collapses onto (600, 0), the second point. A scale of 0 has no inverse, so the
  // other two check that no distant point is mapped into the box either.
  for (rt::Point p : {rt::Point{1, 1}, rt::Point{600, 0}, rt::Point{1100, 650}}) {
    EXPECT_EQ(h.rt->hitTest(p), &h.rt->stage());
  }
}

// When press and release hit different objects, the click goes to an ancestor they share. Caption
// and button body share the button; the button and "other" share only the room, so neither of
// those two is clicked.
TEST(Pointer, AClickIsAPressAndAReleaseOnOneControl) {
  struct Case {
    const char* what;
    rt::Point down, up;
    bool roomClicks;  // the room has a click handler of its own
    std::vector<std::string> clicks;
  };
  // The button at (100,100) 100x50 holds a caption at (110,110) 20x20; "other" lies at
  // (500,0) 50x50; both are in the room.
  const Case cases[] = {
      {"press on the caption, release on the button's body",
       {115, 115},
       {180, 140},
       false,
       {"button"}},
      {"press on the body, release on the caption", {180, 140}, {115, 115}, false, {"button"}},
      {"press and release on the caption", {115, 115}, {116, 116}, false, {"button"}},
      {"press on the button, release on another control", {180, 140}, {510, 10}, false, {}},
      {"the room takes the click of two of its parts", {180, 140}, {510, 10}, true, {"room"}},
  };
  for (const Case& c : cases) {
    Scene s;
    auto other = s.h.box("other", {0, 0, 50, 50}, s.room.get());
    other->x = 500;
    std::vector<std::string> clicks;
    s.button->on(Ev::Click, "c", [&](rt::PointerEvent& e) { clicks.push_back(e.current->name); });
    if (c.roomClicks) {
      s.room->on(Ev::Click, "c", [&](rt::PointerEvent& e) {
        // A click on the button would climb to the room as well, so only clicks aimed at the room
        // itself are recorded.
        if (e.target == s.room.get()) clicks.push_back("room");
      });
    }
    s.h.rt->pointerDown(c.down);
    s.h.rt->pointerUp(c.up);
    EXPECT_EQ(clicks, c.clicks) << c.what;
  }
}

TEST(Pointer, AReleaseSendsItsPositionFirstAndEndsTheDragThere) {
  Scene s;
  std::vector<std::string> log;
  s.h.rt->onStage(Ev::Move, nullptr, "m", [&](rt::PointerEvent& e) {
    log.push_back("move " + std::to_string(static_cast<int>(e.stage.x)));
  });
  s.h.rt->onStage(Ev::Up, nullptr, "u", [&](rt::PointerEvent& e) {
    log.push_back("up " + std::to_string(static_cast<int>(e.stage.x)));
  });
  s.h.rt->pointerDown({150, 120});
  // The pointer is at (150, 120) and the button at (100, 100), so the drag holds an offset of (50,
  // 20).
  s.h.rt->startDrag(*s.button);
  s.h.rt->pointerMove({160, 130});
  // The release moves the drag before it reports the up: (300, 400) less the offset (50, 20) gives
  // (250, 380). The earlier move to (160, 130) is not where the button stays.
  s.h.rt->pointerUp({300, 400});  // the finger left the glass elsewhere
  s.h.rt->stopDrag();
  EXPECT_DOUBLE_EQ(s.button->x, 250);
  EXPECT_DOUBLE_EQ(s.button->y, 380);
  EXPECT_EQ(log, (std::vector<std::string>{"move 160", "move 300", "up 300"}));
}

TEST(Lines, PenStyleAndPositionFollowTheCalls) {
  const rt::Colour red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  struct Seg {
    double width;
    rt::Colour colour;
    std::vector<std::pair<double, double>> points;
  };
  struct Case {
    const char* what;
    std::function<void(rt::DisplayObject&)> draw;
    std::vector<Seg> lines;
  };
  const Case cases[] = {
      {"a style after moveTo applies to the next segment",
       [&](rt::DisplayObject& d) {
         d.lineStyle(2, red);
         d.moveTo(5, 5);
         // Changing the style leaves the pen at (5, 5). No line has begun yet, so the red style
         // leaves no trace in the result.
         d.lineStyle(8, blue);
         d.lineTo(15, 5);
       },
       {{8, blue, {{5, 5}, {15, 5}}}}},
      {"a style mid-path starts a new line where the pen is",
       [&](rt::DisplayObject& d) {
         d.lineStyle(2, red);
         // Without a moveTo the pen starts at (0, 0).
         d.lineTo(10, 0);
         d.lineStyle(6, blue);
         d.lineTo(10, 10);
       },
       {{2, red, {{0, 0}, {10, 0}}}, {6, blue, {{10, 0}, {10, 10}}}}},
      {"moveTo alone draws nothing",
       [&](rt::DisplayObject& d) {
         d.lineStyle(4, red);
         d.moveTo(500, 500);
       },
       {}},
      {"clearLines resets the pen",
       [&](rt::DisplayObject& d) {
         d.lineStyle(6, red);
         d.moveTo(50, 50);
         // Resets the style as well as the position: the next line starts at (0, 0) with width 1
         // and the default colour.
         d.clearLines();
         d.lineTo(10, 0);
       },
       {{1, rt::Colour{}, {{0, 0}, {10, 0}}}}},
  };
  for (const Case& c : cases) {
    rttest::Harness h;
    auto drawn = std::make_shared<rt::Clip>();
    h.rt->stage().addChild(drawn);
    c.draw(*drawn);
    // An assertion that stops the test, because the loop below indexes the drawn lines by the
    // expected count.
    ASSERT_EQ(drawn->lines().size(), c.lines.size()) << c.what;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      const rt::DrawnLine& got = drawn->lines()[i];
      EXPECT_EQ(got.width, c.lines[i].width) << c.what;
      EXPECT_EQ(got.colour, c.lines[i].colour) << c.what;
      std::vector<std::pair<double, double>> pts;
      for (auto& p : got.points) pts.emplace_back(p.x, p.y);
      EXPECT_EQ(pts, c.lines[i].points) << c.what;
    }
    rt::Rect own;
    // ownBounds returns false when there is nothing to measure, as after a lone moveTo.
    EXPECT_EQ(drawn->ownBounds(own), !c.lines.empty()) << c.what << ": no geometry, no bounds";
  }
}

TEST(Pointer, EventsBubbleToAncestorsAndStageListeners) {
  Scene s;
  std::vector<std::string> log;
  auto record = [&](const char* who) {
    // The label is captured by value because the parameter is gone by the time the handler runs;
    // the log is captured by reference so that all handlers share one.
    return [&log, who](rt::PointerEvent& e) {
      log.push_back(std::string(who) + ":" + e.target->name + ":" + e.current->name);
    };
  };
  s.caption->on(Ev::Down, "k", record("caption"));
  s.button->on(Ev::Down, "k", record("button"));
  s.room->on(Ev::Down, "k", record("room"));
  s.h.rt->onStage(Ev::Down, nullptr, "stage", record("stage"));
  s.h.rt->pointerDown({115, 115});
  // The target stays the caption all the way up, while current changes to the object whose handler
  // is running.
  EXPECT_EQ(log, (std::vector<std::string>{"caption:caption:caption", "button:caption:button",
                                           "room:caption:room", "stage:caption:stage"}));
}

TEST(Pointer, WiringTheSameHandlerTwiceKeepsOne) {
  Scene s;
  int runs = 0;
  // The name is the identity of a handler for one event on one object, so a new lambda under the
  // same name adds no second run.
  for (int i = 0; i < 3; ++i) s.button->on(Ev::Down, "hitfun", [&](rt::PointerEvent&) { runs++; });
  s.h.rt->pointerDown({150, 120});
  EXPECT_EQ(runs, 1);
  s.button->off(Ev::Down, "hitfun");
  s.h.rt->pointerDown({150, 120});
  EXPECT_EQ(runs, 1);
}

TEST(Pointer, ObjectsEndedDuringDispatchGetNothingMore) {
  Scene s;
  int roomRuns = 0;
  // Ends the ancestor whose turn comes next. The rest of the climb must check for ended objects
  // rather than follow a path fixed at the press.
  s.button->on(Ev::Down, "k", [&](rt::PointerEvent&) { s.room->end(); });
  s.room->on(Ev::Down, "k", [&](rt::PointerEvent&) { roomRuns++; });
  s.h.rt->pointerDown({150, 120});
  EXPECT_EQ(roomRuns, 0);
}

TEST(Pointer, DragFollowsThePointerInItsParentsCoordinates) {
  Scene s;
  s.room->scaleX = 2;
  s.room->scaleY = 2;
  s.h.rt->pointerMove({210, 210});  // on the button at local (105, 105)
  // The button is at (100, 100) in the room, so the offset held is (5, 5) in room units.
  s.h.rt->startDrag(*s.button);
  // On the room's scale of 2 this is (115, 125), and less the offset it gives (110, 120). Working
  // in stage units would move the button twice as far.
  s.h.rt->pointerMove({230, 250});
  EXPECT_DOUBLE_EQ(s.button->x, 110);
  EXPECT_DOUBLE_EQ(s.button->y, 120);
  s.h.rt->stopDrag();
  s.h.rt->pointerMove({400, 400});
  EXPECT_DOUBLE_EQ(s.button->x, 110);
  s.h.rt->startDrag(*s.button, true);
  // With the second argument true, the object's origin jumps to the pointer at once, without
  // waiting for a move: 400 / 2 = 200.
  EXPECT_DOUBLE_EQ(s.button->x, 200);
}

TEST(Pointer, StageListenersDieWithTheirOwner) {
  Scene s;
  int moves = 0;
  s.h.rt->onStage(Ev::Move, s.button.get(), "m", [&](rt::PointerEvent&) { moves++; });
  s.h.rt->pointerMove({1, 1});
  s.button->end();
  // A new owner registers the same handler before any event: it is a listener of its own,
  // and registering it twice keeps one.
  auto fresh = s.h.box("fresh", {0, 0, 5, 5});
  s.h.rt->onStage(Ev::Move, fresh.get(), "m", [&](rt::PointerEvent&) { moves += 10; });
  // Same event, owner and name, so this one is ignored and the first is kept.
  s.h.rt->onStage(Ev::Move, fresh.get(), "m", [&](rt::PointerEvent&) { moves += 100; });
  s.h.rt->pointerMove({2, 2});
  // One from the button's listener before it ended, then 10 from the new owner's. Had the later
  // registration replaced the earlier, this would be 101.
  EXPECT_EQ(moves, 11);
  s.h.rt->offStage(Ev::Move, fresh.get(), "m");
  s.h.rt->pointerMove({3, 3});
  EXPECT_EQ(moves, 11);
}

TEST(Pointer, OverAndOutFollowThePointer) {
  Scene s;
  std::vector<std::string> log;
  s.button->on(Ev::Over, "o", [&](rt::PointerEvent&) { log.push_back("over"); });
  s.button->on(Ev::Out, "o", [&](rt::PointerEvent&) { log.push_back("out"); });
  s.h.rt->pointerMove({150, 140});
  // Still inside the button, so no second "over" is sent.
  s.h.rt->pointerMove({151, 141});
  s.h.rt->pointerMove({600, 600});
  EXPECT_EQ(log, (std::vector<std::string>{"over", "out"}));
}

TEST(Host, BackKeyDefaultCanBeCancelled) {
  rttest::Harness h;
  h.rt->keyDown("back");
  // With no key handler in place, the back key makes the host exit.
  EXPECT_EQ(h.fakes.host->exits, 1);
  h.rt->onKey("quit", [](rt::KeyEvent& e) {
    if (e.key == "back") e.preventDefault();
  });
  h.rt->keyDown("back");
  // Still the one exit from before the handler was added.
  EXPECT_EQ(h.fakes.host->exits, 1);
}

TEST(Host, FocusListenersAreAddedAndRemovedByKey) {
  rttest::Harness h;
  std::vector<bool> seen;
  h.rt->onFocus("f", [&](bool g) { seen.push_back(g); });
  // Ignored because the name is taken; otherwise the loss of focus would also have logged a true.
  h.rt->onFocus("f", [&](bool) { seen.push_back(true); });
  h.rt->focusChanged(false);
  h.rt->offFocus("f");
  h.rt->focusChanged(true);
  EXPECT_EQ(seen, (std::vector<bool>{false}));
}

TEST(Geometry, ConversionsBoundsAndOverlap) {
  Scene s;
  s.room->x = 10;
  s.room->scaleX = 0.5;
  rt::Point p = s.caption->localToStage({10, 10});
  // The caption itself is not offset, so its (10, 10) is (110, 110) in the room, and x becomes 10
  // + 0.5 * 110 = 65. Only x is scaled, so y stays 110.
  EXPECT_DOUBLE_EQ(p.x, 10 + 0.5 * (100 + 10));
  EXPECT_DOUBLE_EQ(p.y, 110);
  rt::Point back = s.caption->stageToLocal(p);
  EXPECT_NEAR(back.x, 10, 1e-9);
  rt::Rect b = s.button->boundsOnStage();
  // The left edge is 10 + 0.5 * 100 = 60, and the width of 100 is halved to 50.
  EXPECT_DOUBLE_EQ(b.x, 60);
  EXPECT_DOUBLE_EQ(b.w, 50);
  EXPECT_TRUE(s.button->overlaps(*s.cover)) << "overlap ignores visibility";
  s.cover->x = 400;
  EXPECT_FALSE(s.button->overlaps(*s.cover));
  // This is the button's top left corner on the stage, so the pointer read in the button's own
  // coordinates has x 0.
  s.h.rt->pointerMove({60, 100});
  EXPECT_NEAR(s.button->pointer().x, 0, 1e-9);
}

TEST(Properties, StoredExactlyAsSet) {
  Scene s;
  s.button->alpha = 0.58;
  s.button->glow = rt::Glow{{255, 255, 0, 255}, 3.5, 10, 10, 2, 1, false, false};
  // Compared exactly: a value kept in 8 bits would come back as 148 / 255, about 0.5804.
  EXPECT_EQ(s.button->alpha, 0.58);
  EXPECT_EQ(s.button->glow->alpha, 3.5);
  s.button->alpha = 1.7;
  // Values above 1 are kept as well and not clamped on assignment.
  EXPECT_EQ(s.button->alpha, 1.7);
  // The hand cursor is a flag of its own: it stays when the handlers go.
  s.button->hand = true;
  s.button->on(Ev::Down, "turn", [](rt::PointerEvent&) {});
  s.button->off(Ev::Down, "turn");
  EXPECT_TRUE(s.button->hand);
}

}  // namespace
