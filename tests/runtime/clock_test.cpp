// The virtual clock: due order, intervals, handles, owner-bound timers, frame ticks.
#include <gtest/gtest.h>

#include "harness.h"

namespace {

// Moves virtual time by hand and checks which callbacks have run, and in what order, at chosen
// moments. One-shot and repeating timers, zero-delay work, http completions and frame listeners
// write to local counters or logs, which are read between advances. Many checks stop one
// millisecond short of a due time and then step onto it, so both early and late runs are caught.
TEST(Clock, TimersRunInTimeThenCreationOrder) {
  rttest::Harness h;
  std::vector<int> order;
  auto& c = h.rt->clock();
  c.after(nullptr, 300, [&] { order.push_back(3); });
  c.after(nullptr, 100, [&] { order.push_back(1); });
  c.after(nullptr, 300, [&] { order.push_back(4); });
  c.after(nullptr, 100, [&] { order.push_back(2); });
  h.rt->advance(299);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  h.rt->advance(1);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST(Clock, ZeroDelayRunsAfterTheCurrentHandler) {
  rttest::Harness h;
  auto b = h.box("b", {0, 0, 10, 10});
  std::vector<std::string> log;
  b->on(rt::Ev::Down, "h", [&](rt::PointerEvent&) {
    // Asked for before "handler" is logged, yet logged after it, and without any advance of the
    // clock.
    h.rt->later([&] { log.push_back("later"); });
    log.push_back("handler");
  });
  h.rt->pointerDown({5, 5});
  EXPECT_EQ(log, (std::vector<std::string>{"handler", "later"}));
}

TEST(Clock, IntervalTicksOnItsPeriodAndRestartsFresh) {
  rttest::Harness h;
  auto& c = h.rt->clock();
  int ticks = 0;
  rt::TimerId id = c.every(nullptr, 1000, [&] { ticks++; });
  // Ticks fall at 1000 and 2000; the third is due at exactly 3000 and runs when the next
  // millisecond reaches it.
  h.rt->advance(2999);
  EXPECT_EQ(ticks, 2);
  h.rt->advance(1);
  EXPECT_EQ(ticks, 3);
  h.rt->advance(700);  // a part-second, then a stop and a restart
  c.stop(id);
  // Restarted at 3700, so the next tick is due at 4700, not at 4000 where the old rhythm would
  // have put it.
  id = c.every(nullptr, 1000, [&] { ticks++; });
  h.rt->advance(999);
  EXPECT_EQ(ticks, 3) << "the part-second before the stop is not counted";
  h.rt->advance(1);
  EXPECT_EQ(ticks, 4);
}

TEST(Clock, HandlesAreNonzeroAndStoppingUnknownOnesDoesNothing) {
  rttest::Harness h;
  auto& c = h.rt->clock();
  int runs = 0;
  rt::TimerId a = c.after(nullptr, 10, [&] { runs++; });
  // Zero is kept free to mean "no timer", which is what delay returns on an ended object.
  EXPECT_NE(a, 0u);
  c.stop(0);
  c.stop(999999);
  c.stop(a);
  c.stop(a);
  h.rt->advance(20);
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(c.running(a));
}

TEST(Clock, OwnerBoundTimersDieWithTheirOwner) {
  rttest::Harness h;
  auto parent = h.box("parent", {0, 0, 10, 10});
  auto kid = h.box("kid", {0, 0, 5, 5}, parent.get());
  int runs = 0;
  kid->delay(100, [&] { runs++; });
  kid->interval(50, [&] { runs++; });
  h.rt->onFrame(kid.get(), "f", [&] { runs++; });
  // The kid holds a one-shot timer, an interval and a frame listener; ending only the parent must
  // silence all three.
  parent->end();  // ending reaches the children
  h.rt->advance(500);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(kid->delay(10, [&] { runs++; }), 0u) << "an ended object starts no timer";
}

TEST(Clock, TimerOwnedByADestroyedObjectNeverRuns) {
  rttest::Harness h;
  int runs = 0;
  {
    // The block holds the only reference, so the clip is destroyed at its end with the timer still
    // pending. It was not made by the runtime and needs setRuntime before it can start one.
    auto temp = std::make_shared<rt::Clip>();
    temp->setRuntime(h.rt.get());
    temp->delay(10, [&] { runs++; });
  }
  h.rt->advance(20);
  EXPECT_EQ(runs, 0);
}

TEST(Clock, ServiceCompletionsArriveFromTheClockNotFromTheCall) {
  rttest::Harness h;
  std::vector<std::string> log;
  h.rt->clock().after(nullptr, 50, [&] { log.push_back("timer"); });
  rt::RequestId id = h.rt->http().get("https://content.example/level6", [&](rt::HttpResult r) {
    log.push_back(r.ok ? "done" : "failed");
  });
  h.fakes.http->respond(id, rt::HttpResult{true, 200, {1, 2, 3}, ""});
  // The response is in, but its callback waits for the clock to move.
  EXPECT_TRUE(log.empty());
  h.rt->advance(100);
  // The completion was ready before the advance began, so it runs ahead of the timer due at 50 ms.
  EXPECT_EQ(log, (std::vector<std::string>{"done", "timer"}));
  rt::RequestId gone = h.rt->http().get("https://content.example/level7",
                                        [&](rt::HttpResult) { log.push_back("late"); });
  // Cancelled before the response arrives, so the response finds a request that no longer calls
  // back.
  h.rt->http().cancel(gone);
  h.fakes.http->respond(gone, rt::HttpResult{true, 200, {}, ""});
  h.rt->advance(100);
  EXPECT_EQ(log.size(), 2u) << "a cancelled request never calls back";
}

TEST(Clock, TimersAndFramesInterleaveByTimeHoweverTheClockIsAdvanced) {
  struct Way {
    const char* what;
    std::function<void(rt::Runtime&)> advance;  // to 50 ms
  };
  const Way ways[] = {
      {"one wait", [](rt::Runtime& r) { r.advance(50); }},
      {"two waits", [](rt::Runtime& r) { r.advance(25), r.advance(25); }},
      {"millisecond steps",
       [](rt::Runtime& r) {
         for (int i = 0; i < 50; ++i) r.advance(1);
       }},
      {"a frame, then a wait",
       [](rt::Runtime& r) { r.advanceFrames(1), r.advance(50 - 100.0 / 3); }},
  };
  // A frame lasts 100/3 ms, about 33.3, so each way must give frame 1, then the timer at 40; frame
  // 2 is due near 66.7, past the end. The fourth way advances one frame and then the 16.7 ms left
  // to 50.
  for (const Way& w : ways) {
    rttest::Harness h;
    std::vector<std::string> log;
    {
      // A discarded clip leaves a dead timer due before the first frame.
      auto gone = h.box("gone", {0, 0, 1, 1});
      // Due at 10 but dead by then. Passing it must not let the 40 ms timer run ahead of the frame
      // at 33.3.
      gone->delay(10, [&] { log.push_back("dead"); });
      gone->discard();
    }
    h.rt->clock().after(nullptr, 40, [&] { log.push_back("timer 40"); });
    h.rt->onFrame(nullptr, "f",
                  [&] { log.push_back("frame " + std::to_string(h.rt->frameCount())); });
    w.advance(*h.rt);
    EXPECT_EQ(log, (std::vector<std::string>{"frame 1", "timer 40"})) << w.what;
  }
}

TEST(Clock, ThirtyFramesASecondWithPerFrameListeners) {
  rttest::Harness h;
  int frames = 0;
  h.rt->onFrame(nullptr, "count", [&] { frames++; });
  // The first listener under a key stays: were this one to replace it, the count after a second
  // would be 3000.
  h.rt->onFrame(nullptr, "count", [&] { frames += 100; });  // same key: kept once
  h.rt->advance(1000);
  EXPECT_EQ(frames, 30);
  EXPECT_EQ(h.rt->frameCount(), 30);
  h.rt->advanceFrames(100);
  EXPECT_EQ(h.rt->frameCount(), 130);
  h.rt->offFrame(nullptr, "count");
  h.rt->advance(100);
  // Frames go on during the last 100 ms, but the removed listener no longer counts them.
  EXPECT_EQ(frames, 130);
}

}  // namespace
