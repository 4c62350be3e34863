#include "backends/sdl/window/frame_pacer.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using sdlapp::FramePacer;

TEST(FramePacer, FirstFrameIsDueOnePeriodAfterTheStart) {
  FramePacer p(1000);
  EXPECT_EQ(p.step(900), 0);  // before the start
  EXPECT_EQ(p.step(1000), 0);
  EXPECT_EQ(p.step(1033.3), 0);
  EXPECT_EQ(p.step(1033.4), 1);
  EXPECT_EQ(p.step(1033.4), 0);  // counted once
  EXPECT_NEAR(p.nextDueMs(), 1000 + 2000.0 / 30, 1e-9);
}

TEST(FramePacer, KeepsThirtyFramesASecondWithoutDriftWhateverTheLoopRate) {
  // Loops polling at very different rates, with jitter, all end on the frame count of the
  // elapsed time: frame k is due at start + k * period, never re-based on the poll times.
  struct Case {
    const char* what;
    double minStep, maxStep;
  };
  const Case cases[] = {{"fast polling", 0.5, 1.5},
                        {"jittery polling", 1, 40},
                        {"polling slower than the frame rate", 34, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> step(c.minStep, c.maxStep);
    FramePacer p(0);
    double t = 0;
    int most = 0;
    while (t < 60000) {
      t += step(gen);
      most = std::max(most, p.step(t));
    }
    EXPECT_EQ(p.framesRun() + p.framesDropped(), static_cast<long>(t * 30 / 1000));
    EXPECT_EQ(p.framesDropped(), 0);
    EXPECT_LE(most, 2);  // at most one frame late, never a burst
  }
}

TEST(FramePacer, AfterAStallCatchesUpABoundedStepAndDropsTheRest) {
  FramePacer p(0, 30, 5);
  EXPECT_EQ(p.step(100), 3);
  EXPECT_EQ(p.step(3100), 5);  // 90 frames due: five run, the rest are dropped
  EXPECT_EQ(p.framesRun(), 8);
  EXPECT_EQ(p.framesDropped(), 85);
  EXPECT_EQ(p.step(3100), 0);  // no racing to make up the dropped ones
  // The schedule goes on from the same origin: the next frame is the next multiple.
  EXPECT_NEAR(p.nextDueMs(), 94 * 1000.0 / 30, 1e-9);
  EXPECT_EQ(p.step(94 * 1000.0 / 30), 1);
}

TEST(FramePacer, SmallBacklogsRunInFull) {
  FramePacer p(0, 30, 5);
  EXPECT_EQ(p.step(5 * 1000.0 / 30), 5);
  EXPECT_EQ(p.framesDropped(), 0);
}

}  // namespace
