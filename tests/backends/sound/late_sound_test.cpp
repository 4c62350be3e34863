// The stand-in sound service: plays asked for before the device opens start once it does,
// under the channel numbers handed out before.
#include "backends/sdl/audio/late_sound.h"

#include <gtest/gtest.h>

#include "runtime/fakes.h"

namespace {

TEST(LateSound, KeepsPlaysUntilTheDeviceOpensThenStartsThem) {
  backends::LateSound late;
  int music = late.play("bgSound", 250, 2147483647);
  EXPECT_NE(music, 0);
  EXPECT_TRUE(late.isPlaying(music));  // kept: it will play
  auto real = std::make_unique<rt::FakeSound>();
  rt::FakeSound* fake = real.get();
  late.open(std::move(real));
  ASSERT_EQ(fake->plays.size(), 1u);
  EXPECT_EQ(fake->plays[0].name, "bgSound");
  EXPECT_EQ(fake->plays[0].startMs, 250);
  EXPECT_EQ(fake->plays[0].loops, 2147483647);
  EXPECT_TRUE(late.isPlaying(music));
  late.stopAll();
  EXPECT_FALSE(late.isPlaying(music));
  EXPECT_EQ(fake->stopAllCalls, 1);
  // Once open, plays go straight through.
  int again = late.play("bgSound", 0, 1);
  EXPECT_NE(again, music);
  EXPECT_TRUE(late.isPlaying(again));
  EXPECT_EQ(fake->plays.size(), 2u);
}

TEST(LateSound, StoppedBeforeTheDeviceOpensNothingStarts) {
  backends::LateSound late;
  int music = late.play("bgSound", 0, 1);
  late.stopAll();
  EXPECT_FALSE(late.isPlaying(music));
  auto real = std::make_unique<rt::FakeSound>();
  rt::FakeSound* fake = real.get();
  late.open(std::move(real));
  EXPECT_TRUE(fake->plays.empty());
  // Without a device (a service that plays nothing) every play reports 0 as before.
  backends::LateSound none;
  none.open(nullptr);
  EXPECT_EQ(none.play("bgSound", 0, 1), 0);
}

}  // namespace
