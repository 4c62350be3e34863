// The SDL_mixer sound service on SDL's dummy audio driver, which consumes samples in real
// time: plays start and loop the right number of times from the right place, stopAll()
// silences everything, channel ids stay honest when a mixer channel is reused, and a
// missing device or file leaves a silent service that never crashes.
#include "backends/sdl/audio/sdl_sound.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using backends::SdlSound;
using namespace std::chrono_literals;

namespace {

constexpr int kForEver = INT_MAX;

// A quiet 440 Hz tone, 44.1 kHz 16-bit mono.
void writeTone(const fs::path& path, int ms) {
  const int rate = 44100;
  const auto frames = static_cast<std::uint32_t>(rate * ms / 1000);
  std::string out = "RIFF";
  auto put = [&out](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  put(36 + frames * 2, 4);
  out += "WAVEfmt ";
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(rate, 4);
  put(rate * 2, 4);
  put(2, 2);
  put(16, 2);
  out += "data";
  put(frames * 2, 4);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double s = 0.2 * std::sin(2.0 * 3.141592653589793 * 440.0 * i / rate);
    put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767))), 2);
  }
  std::ofstream(path, std::ios::binary).write(out.data(), static_cast<std::streamsize>(out.size()));
}

// Waits until `channel` has stopped, for at most `limit`.
bool stopsWithin(const SdlSound& sound, int channel, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (sound.isPlaying(channel)) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

class SdlSoundTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = fs::temp_directory_path() / ("wendlow_sound_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    for (int ms : {100, 200, 300, 2000}) writeTone(dir_ / (std::to_string(ms) + ".wav"), ms);
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  void SetUp() override { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }

  static std::map<std::string, fs::path> library() {
    return {{"100ms", dir_ / "100.wav"},
            {"200ms", dir_ / "200.wav"},
            {"300ms", dir_ / "300.wav"},
            {"2s", dir_ / "2000.wav"}};
  }

  static fs::path dir_;
};

fs::path SdlSoundTest::dir_;

TEST_F(SdlSoundTest, ForEverKeepsLoopingUntilStopAll) {
  SdlSound sound(library());
  const int channel = sound.play("100ms", 0, kForEver);
  ASSERT_NE(channel, 0);
  EXPECT_TRUE(sound.isPlaying(channel));
  std::this_thread::sleep_for(400ms);  // four lengths of the sound
  EXPECT_TRUE(sound.isPlaying(channel));
  sound.stopAll();
  EXPECT_FALSE(sound.isPlaying(channel));
}

TEST_F(SdlSoundTest, LoopsCountsEveryPlay) {
  SdlSound sound(library());
  // Plays started together are mixed by the same callbacks, so they keep time with each
  // other however late the audio thread runs. Against a 300 ms sound played with loops 0
  // (once), a 200 ms sound with loops 1 must end first and one with loops 2 must end later.
  const int reference = sound.play("300ms", 0, 0);
  const int once = sound.play("200ms", 0, 1);
  const int twice = sound.play("200ms", 0, 2);
  ASSERT_NE(reference, 0);
  ASSERT_NE(once, 0);
  ASSERT_NE(twice, 0);
  ASSERT_TRUE(stopsWithin(sound, once, 3s));
  EXPECT_TRUE(sound.isPlaying(reference)) << "loops 1 played more than once";
  ASSERT_TRUE(stopsWithin(sound, reference, 3s)) << "loops 0 did not play once";
  EXPECT_TRUE(sound.isPlaying(twice)) << "loops 2 played only once";
  EXPECT_TRUE(stopsWithin(sound, twice, 3s));
}

TEST_F(SdlSoundTest, StartsAtThePositionAndRepeatsFromIt) {
  SdlSound sound(library());
  // 100 ms from 1900 ms of a 2 s sound, three times: about 300 ms in all. Starting from 0,
  // or repeating from 0, would keep it sounding for 2 s or more.
  const int channel = sound.play("2s", 1900, 3);
  ASSERT_NE(channel, 0);
  EXPECT_TRUE(stopsWithin(sound, channel, 1500ms));

  EXPECT_EQ(sound.play("2s", 2000, 1), 0) << "a start at the end plays nothing";
  EXPECT_EQ(sound.play("2s", 1e12, 1), 0);
  for (double start : {-50.0, std::nan("")}) {
    const int c = sound.play("2s", start, 1);
    EXPECT_NE(c, 0) << "start " << start << " plays from the beginning";
    EXPECT_TRUE(sound.isPlaying(c));
  }
  sound.stopAll();
}

TEST_F(SdlSoundTest, ChannelIdsSurviveMixerChannelReuse) {
  SdlSound sound(library());
  const int first = sound.play("100ms", 0, 1);
  ASSERT_NE(first, 0);
  ASSERT_TRUE(stopsWithin(sound, first, 3s));
  // The next play takes the mixer channel the first one left free.
  const int second = sound.play("2s", 0, kForEver);
  const int third = sound.play("2s", 0, kForEver);
  ASSERT_NE(second, 0);
  ASSERT_NE(third, 0);
  EXPECT_NE(second, first);
  EXPECT_NE(third, second);
  EXPECT_FALSE(sound.isPlaying(first));
  EXPECT_TRUE(sound.isPlaying(second));
  EXPECT_TRUE(sound.isPlaying(third));
  for (int unknown : {0, -1, 9999}) EXPECT_FALSE(sound.isPlaying(unknown)) << unknown;
  sound.stopAll();
  EXPECT_FALSE(sound.isPlaying(second));
  EXPECT_FALSE(sound.isPlaying(third));
}

TEST_F(SdlSoundTest, UnknownOrUnloadableSoundPlaysNothing) {
  auto lib = library();
  lib["broken"] = dir_ / "does-not-exist.wav";
  testing::internal::CaptureStderr();
  SdlSound sound(lib);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("broken"), std::string::npos) << log;
  EXPECT_EQ(sound.play("broken", 0, 1), 0);
  EXPECT_EQ(sound.play("noSuchSound", 0, kForEver), 0);
  EXPECT_NE(sound.play("100ms", 0, 1), 0) << "the loadable sounds still play";
}

TEST_F(SdlSoundTest, NoAudioDeviceRunsSilentWithOneLine) {
  ::setenv("SDL_AUDIODRIVER", "nonexistent", 1);
  testing::internal::CaptureStderr();
  {
    SdlSound sound(library());
    for (int i = 0; i < 3; ++i) {
      const int channel = sound.play("100ms", 0, kForEver);
      EXPECT_EQ(channel, 0);
      EXPECT_FALSE(sound.isPlaying(channel));
      sound.stopAll();
    }
  }
  const std::string log = testing::internal::GetCapturedStderr();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.find('\n'), log.size() - 1) << "expected one line, got:\n" << log;

  // The audio subsystem was shut down again: a later service with a device works.
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlSound sound(library());
  EXPECT_NE(sound.play("100ms", 0, 1), 0);
}

#ifdef WENDLOW_MUSIC_FILE
// The build's background music loads and plays the way the game starts it.
TEST_F(SdlSoundTest, PlaysTheGeneratedMusic) {
  SdlSound sound(std::map<std::string, fs::path>{{"bgSound", WENDLOW_MUSIC_FILE}});
  const int channel = sound.play("bgSound", 0, kForEver);
  ASSERT_NE(channel, 0);
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(sound.isPlaying(channel));
  sound.stopAll();
}
#endif

}  // namespace
