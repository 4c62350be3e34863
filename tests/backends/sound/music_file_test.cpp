// The generated background music: a PCM WAV file that SDL_mixer can decode, whose last
// sample runs into its first as smoothly as its neighbours do (no click when it loops),
// and that the generator writes byte for byte the same on every run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b.at(at + i));
  return v;
}

struct Pcm {
  int channels = 0;
  int rate = 0;
  std::vector<int> left;  // the first channel's samples
};

// Reads a 16-bit PCM WAV file, walking its chunks; fails the test on anything else.
void readPcm(const std::string& b, Pcm& out) {
  ASSERT_GE(b.size(), 12u);
  ASSERT_EQ(b.substr(0, 4), "RIFF");
  ASSERT_EQ(b.substr(8, 4), "WAVE");
  ASSERT_EQ(le(b, 4, 4), b.size() - 8) << "RIFF size";
  bool haveFormat = false;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string id = b.substr(at, 4);
    const std::uint32_t size = le(b, at + 4, 4);
    ASSERT_LE(at + 8 + size, b.size()) << "chunk " << id << " runs past the end";
    if (id == "fmt ") {
      ASSERT_GE(size, 16u);
      EXPECT_EQ(le(b, at + 8, 2), 1u) << "PCM";
      out.channels = static_cast<int>(le(b, at + 10, 2));
      out.rate = static_cast<int>(le(b, at + 12, 4));
      ASSERT_EQ(le(b, at + 22, 2), 16u) << "bits per sample";
      ASSERT_TRUE(out.channels == 1 || out.channels == 2);
      EXPECT_EQ(le(b, at + 16, 4), static_cast<std::uint32_t>(out.rate * out.channels * 2));
      EXPECT_EQ(le(b, at + 20, 2), static_cast<std::uint32_t>(out.channels * 2));
      haveFormat = true;
    } else if (id == "data") {
      ASSERT_TRUE(haveFormat) << "data before fmt";
      const std::size_t frame = static_cast<std::size_t>(out.channels) * 2;
      ASSERT_EQ(size % frame, 0u);
      for (std::size_t i = 0; i < size; i += frame) {
        out.left.push_back(static_cast<std::int16_t>(le(b, at + 8 + i, 2)));
      }
      return;
    }
    at += 8 + size + (size & 1);
  }
  FAIL() << "no data chunk";
}

TEST(MusicFile, IsPcmAndLoopsWithoutAClick) {
  Pcm pcm;
  ASSERT_NO_FATAL_FAILURE(readPcm(readFile(WENDLOW_MUSIC_FILE), pcm));
  EXPECT_TRUE(pcm.rate == 22050 || pcm.rate == 44100) << pcm.rate;
  ASSERT_GT(pcm.left.size(), static_cast<std::size_t>(pcm.rate) * 4) << "a few bars at least";

  const auto& s = pcm.left;
  int peak = 0;
  for (int v : s) peak = std::max(peak, std::abs(v));
  EXPECT_GT(peak, 3000) << "audible";
  EXPECT_LT(peak, 32767) << "not clipped";

  // The largest step between neighbours within 200 samples either side of the join.
  int local = 0;
  const std::size_t n = s.size();
  for (std::size_t i = 0; i + 1 < 200; ++i) {
    local = std::max({local, std::abs(s[i + 1] - s[i]), std::abs(s[n - 1 - i] - s[n - 2 - i])});
  }
  const int join = std::abs(s.front() - s.back());
  EXPECT_LE(join, 2 * local + 2) << "first " << s.front() << ", last " << s.back();
}

TEST(MusicFile, GeneratorIsDeterministic) {
  const fs::path again =
      fs::temp_directory_path() / ("wendlow_music_again_" + std::to_string(::getpid()) + ".wav");
  const std::string command =
      std::string("\"") + WENDLOW_MUSICGEN + "\" \"" + again.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const bool same = readFile(again) == readFile(WENDLOW_MUSIC_FILE);
  fs::remove(again);
  EXPECT_TRUE(same);
}

}  // namespace
