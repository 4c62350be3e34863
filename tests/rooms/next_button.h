// The next page button of rooms whose bar leaves it as it was on pages 3 and 4: neither a
// pick-up on page 3 nor a step back from page 4 changes it there.
#pragma once

#include <gtest/gtest.h>

namespace roomtest {

template <class H>
void expectNextLeftOnPagesThreeAndFour() {
  {
    H h;
    for (int n = 1; n <= 16; ++n) h.give(n);
    for (int i = 0; i < 3; ++i) h.tap("next_inv");
    ASSERT_EQ(h.room->page(), 3);
    ASSERT_TRUE(h.shown("next_hit"));
    for (int n = 17; n <= 21; ++n) h.give(n);  // slot 21, the first of page 4, taken
    EXPECT_TRUE(h.shown("next_hit")) << "a pick-up on page 3 leaves the next button";
    EXPECT_DOUBLE_EQ(h.obj("next_inv")->alpha, 0.58);
  }
  {
    H h;
    for (int n = 1; n <= 21; ++n) h.give(n);
    for (int i = 0; i < 4; ++i) h.tap("next_inv");
    ASSERT_EQ(h.room->page(), 4);
    ASSERT_FALSE(h.shown("next_hit"));
    h.room->removeobj(21);  // slot 21 empty again
    h.tap("prev_inv");
    ASSERT_EQ(h.room->page(), 3);
    EXPECT_FALSE(h.shown("next_hit")) << "a step back from page 4 leaves the next button";
    EXPECT_DOUBLE_EQ(h.obj("next_inv")->alpha, 1);
  }
}

}  // namespace roomtest
