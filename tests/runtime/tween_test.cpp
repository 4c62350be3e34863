// Tweens: exact ends, replacement per property, real intermediate values, silent stop.
#include "runtime/tween.h"

#include <gtest/gtest.h>

#include "harness.h"

namespace {

// Starts tweens on a box, moves the harness's clock by hand and compares the box's properties
// between steps. Completions record what they see, so a test can tell whether they ran and what
// was already written by then.
TEST(Tween, EndsExactlyOnTargetThenCallsBack) {
  rttest::Harness h;
  auto b = h.box("b", {0, 0, 10, 10});
  double atDone = -1;
  double timeDone = -1;
  h.rt->tweens().to(*b, {{rt::Prop::X, 318.7}, {rt::Prop::Alpha, 0.58}}, 500, rt::Ease::OutQuad,
                    [&] {
                      atDone = b->x;
                      timeDone = h.rt->clock().now();
                    });
  h.rt->advance(250);
  EXPECT_GT(b->x, 0);
  EXPECT_LT(b->x, 318.7);
  h.rt->advance(250);
  EXPECT_EQ(atDone, 318.7);
  EXPECT_EQ(timeDone, 500);
  EXPECT_EQ(b->alpha, 0.58);
}

// X heads for 100 and is near 50 at 500 ms. The new tween takes it from there to -10 in 200 ms, so
// halfway it is near 20. The clock ends at 1500 ms, past the 1000 ms at which the replaced tween
// would have completed.
TEST(Tween, NewTweenOfAPropertyReplacesTheRunningOne) {
  rttest::Harness h;
  auto b = h.box("b", {0, 0, 10, 10});
  bool firstDone = false, secondDone = false, yDone = false;
  h.rt->tweens().to(*b, {{rt::Prop::X, 100}}, 1000, rt::Ease::Linear, [&] { firstDone = true; });
  h.rt->tweens().to(*b, {{rt::Prop::Y, 50}}, 1000, rt::Ease::Linear, [&] { yDone = true; });
  h.rt->advance(500);
  double mid = b->x;
  EXPECT_NEAR(mid, 50, 2);
  h.rt->tweens().to(*b, {{rt::Prop::X, -10}}, 200, rt::Ease::Linear, [&] { secondDone = true; });
  h.rt->advance(100);
  EXPECT_LT(b->x, mid) << "goes on from the current value";
  h.rt->advance(900);
  EXPECT_EQ(b->x, -10);
  EXPECT_TRUE(secondDone);
  EXPECT_FALSE(firstDone) << "the replaced tween's completion never runs";
  EXPECT_TRUE(yDone) << "a tween of another property is left alone";
  EXPECT_EQ(b->y, 50);
}

TEST(Tween, TweensOfAnEndedObjectStopSilently) {
  rttest::Harness h;
  auto b = h.box("b", {0, 0, 10, 10});
  bool done = false;
  h.rt->tweens().to(*b, {{rt::Prop::ScaleX, 2}}, 300, rt::Ease::Linear, [&] { done = true; });
  h.rt->advance(100);
  double s = b->scaleX;
  // The test still holds the box, so its properties can be read after the end.
  b->end();
  h.rt->advance(500);
  EXPECT_FALSE(done);
  EXPECT_EQ(b->scaleX, s);
  // The tween must be dropped from the list, not just left idle.
  EXPECT_EQ(h.rt->tweens().count(), 0u);
}

}  // namespace
