// Writes the game's background music: eight bars at 96 beats a minute in A minor
// (Am F C G | Am F Dm E), a soft triangle pad, a plucked sine bass and a sine melody,
// as a 44.1 kHz 16-bit mono WAV file.
//
// The piece is rendered on a circle: a note whose release runs past the last sample
// continues from the first one, so the end joins the start without a click when the file
// loops. Every note starts and ends at zero through its envelope. The output depends only
// on this program, so every build writes the same file.
//
// Usage: wendlow_musicgen OUTPUT.wav
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kBpm = 96.0;
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 8;
constexpr double kBeatSeconds = 60.0 / kBpm;
// 32 beats of 0.625 s: exactly 20 s, so the loop is a whole number of samples.
constexpr std::size_t kSamples =
    static_cast<std::size_t>(kBars * kBeatsPerBar * kBeatSeconds * kRate + 0.5);
// Loudest sample after mixing, as a fraction of full scale: background level.
constexpr double kPeak = 0.5;

double midiHz(int note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Half a cosine from 1 down to 0 as x goes from 0 to 1: a release without a corner.
double fall(double x) {
  return 0.5 * (1.0 + std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0)));
}

enum class Wave { Sine, Triangle, SoftSine };

struct Voice {
  Wave wave;
  double gain;
  double attack;   // seconds from 0 to full level
  double decay;    // seconds for the level to fall by e towards `sustain` (0: no decay)
  double sustain;  // level held after the decay
  double release;  // seconds from note-off to silence
};

constexpr Voice kPad{Wave::Triangle, 0.055, 0.35, 0.0, 1.0, 0.9};
constexpr Voice kBass{Wave::SoftSine, 0.26, 0.012, 0.6, 0.35, 0.25};
constexpr Voice kLead{Wave::SoftSine, 0.20, 0.02, 0.45, 0.55, 0.22};

double oscillator(Wave wave, double phase) {
  const double p = phase - std::floor(phase);  // cycles, in [0, 1)
  switch (wave) {
    case Wave::Sine:
      return std::sin(2.0 * std::numbers::pi * p);
    case Wave::Triangle:
      return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
    case Wave::SoftSine:
      // A little second harmonic warms the plain sine.
      return 0.85 * std::sin(2.0 * std::numbers::pi * p) +
             0.15 * std::sin(4.0 * std::numbers::pi * p);
  }
  return 0.0;
}

// Level of a note `t` seconds after its start, held for `length` seconds.
double envelope(const Voice& v, double t, double length) {
  auto held = [&v](double s) {
    if (s < v.attack) return 0.5 * (1.0 - std::cos(std::numbers::pi * s / v.attack));
    if (v.decay <= 0.0) return 1.0;
    return v.sustain + (1.0 - v.sustain) * std::exp(-(s - v.attack) / v.decay);
  };
  if (t < length) return held(t);
  return held(length) * fall((t - length) / v.release);
}

// Adds one note, starting `startBeat` beats into the piece and lasting `beats` beats; the
// tail past the end of the piece wraps round to its start.
void addNote(std::vector<double>& mix, const Voice& v, double startBeat, double beats, int note) {
  const double hz = midiHz(note);
  const double length = beats * kBeatSeconds;
  const auto first = static_cast<std::size_t>(std::llround(startBeat * kBeatSeconds * kRate));
  const auto count = static_cast<std::size_t>(std::ceil((length + v.release) * kRate));
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    mix[(first + i) % mix.size()] += v.gain * envelope(v, t, length) * oscillator(v.wave, hz * t);
  }
}

struct Chord {
  std::array<int, 3> pad;  // MIDI notes of the triad
  int bass;                // MIDI note of the root
};

// Am F C G | Am F Dm E: the E major chord leads back to the first bar's A minor.
constexpr std::array<Chord, kBars> kChords{{
    {{57, 60, 64}, 45},  // Am
    {{57, 60, 65}, 41},  // F
    {{55, 60, 64}, 48},  // C
    {{55, 59, 62}, 43},  // G
    {{57, 60, 64}, 45},  // Am
    {{57, 60, 65}, 41},  // F
    {{57, 62, 65}, 38},  // Dm
    {{56, 59, 64}, 40},  // E
}};

struct Note {
  int bar;
  double beat;
  double beats;
  int midi;
};

constexpr Note kMelody[] = {
    {0, 0, 1, 76},   {0, 1, 1, 72},     {0, 2, 1.5, 69}, {0, 3.5, 0.5, 71},  // Am
    {1, 0, 1, 72},   {1, 1, 1, 69},     {1, 2, 2, 65},                       // F
    {2, 0, 1, 67},   {2, 1, 1, 72},     {2, 2, 1, 76},   {2, 3, 1, 74},      // C
    {3, 0, 1.5, 74}, {3, 1.5, 0.5, 71}, {3, 2, 2, 67},                       // G
    {4, 0, 1, 69},   {4, 1, 1, 72},     {4, 2, 1.5, 76}, {4, 3.5, 0.5, 74},  // Am
    {5, 0, 1, 72},   {5, 1, 1, 69},     {5, 2, 1, 72},   {5, 3, 1, 77},      // F
    {6, 0, 1, 77},   {6, 1, 1, 76},     {6, 2, 1, 74},   {6, 3, 1, 69},      // Dm
    {7, 0, 1.5, 71}, {7, 1.5, 0.5, 68}, {7, 2, 2, 64},                       // E
};

std::vector<double> render() {
  std::vector<double> mix(kSamples, 0.0);
  for (int bar = 0; bar < kBars; ++bar) {
    const double barBeat = static_cast<double>(bar * kBeatsPerBar);
    const Chord& c = kChords[static_cast<std::size_t>(bar)];
    for (int n : c.pad) addNote(mix, kPad, barBeat, kBeatsPerBar, n);
    // Bass on beats 1 and 3, the second an octave up for a little movement.
    addNote(mix, kBass, barBeat, 1.8, c.bass);
    addNote(mix, kBass, barBeat + 2, 1.8, c.bass + 12);
  }
  for (const Note& n : kMelody) {
    addNote(mix, kLead, n.bar * kBeatsPerBar + n.beat, n.beats * 0.92, n.midi);
  }
  double peak = 0.0;
  for (double s : mix) peak = std::max(peak, std::abs(s));
  if (peak > 0.0) {
    for (double& s : mix) s *= kPeak / peak;
  }
  return mix;
}

void put16(std::string& out, unsigned v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>((v >> 8) & 0xff));
}

void put32(std::string& out, std::uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}

// A canonical 44-byte-header PCM WAV file, little-endian.
std::string wavFile(const std::vector<double>& samples) {
  constexpr unsigned kChannels = 1;
  constexpr unsigned kBits = 16;
  constexpr unsigned kBlock = kChannels * kBits / 8;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBlock);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, kChannels);
  put32(out, kRate);
  put32(out, kRate * kBlock);
  put16(out, kBlock);
  put16(out, kBits);
  out += "data";
  put32(out, dataBytes);
  for (double s : samples) {
    const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
    put16(out, static_cast<unsigned>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))));
  }
  return out;
}

// Writes beside the target and renames, so a failed run never leaves a partial file that
// the build would take as up to date.
bool writeAtomically(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::path temp = path;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::cerr << "wendlow_musicgen: cannot write " << temp << "\n";
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::cerr << "wendlow_musicgen: cannot rename " << temp << " to " << path << ": "
              << ec.message() << "\n";
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: wendlow_musicgen OUTPUT.wav\n";
    return 2;
  }
  return writeAtomically(argv[1], wavFile(render())) ? 0 : 1;
}
