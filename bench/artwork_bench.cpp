// Artwork loading (parse, checks, validation): documents of many symbols, many labels or
// many shapes (in one look, or 1,000 to a symbol) at 1, 8 and 10 MB, and the game's own
// artwork (the shell and the rooms).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "runtime/artwork.h"
#include "runtime/registry.h"

namespace {

enum Kind { kSymbols, kLabels, kShapesInOneLook, kShapes };

// A document of about `bytes` bytes whose bulk is symbols, labels or shapes.
std::string document(Kind kind, std::size_t bytes) {
  std::string out = R"({"symbols": {)";
  int n = 0;
  auto more = [&] { return out.size() < bytes; };
  switch (kind) {
    case kSymbols:
      while (more()) {
        out +=
            (n ? ",\n" : "") + std::string("\"sym") + std::to_string(n) +
            R"(": {"labels": {"idle": 1}, "look": [{"rect": [0, 0, 10, 10], "fill": "#336699"}]})";
        ++n;
      }
      break;
    case kLabels:
      // 1,000 labels a symbol: each label has a frame of its own.
      while (more()) {
        out += (n ? ",\n" : "") + std::string("\"lab") + std::to_string(n) + R"(": {"labels": {)";
        for (int f = 1; f <= 1000; ++f)
          out += (f > 1 ? ", \"l" : "\"l") + std::to_string(f) + "\": " + std::to_string(f);
        out += "}}";
        ++n;
      }
      break;
    case kShapesInOneLook:
    case kShapes:
      // One symbol, or a symbol for every 1,000 shapes.
      out += R"("Shapes0": {"look": [)";
      while (more()) {
        if (kind == kShapes && n && n % 1000 == 0)
          out += "]},\n\"Shapes" + std::to_string(n / 1000) + R"(": {"look": [)";
        else if (n)
          out += ",\n";
        out += R"({"rect": [)" + std::to_string(n % 1000) +
               R"(, 5, 40, 20], "fill": "#aabbcc", "stroke": "#000000", "width": 2})";
        ++n;
      }
      out += "]}";
      break;
  }
  return out + "}}";
}

// Loads and validates one document. The library is destroyed outside the timing: that is
// the game ending, not loading.
void load(benchmark::State& state, const std::string& text) {
  auto lib = std::make_unique<rt::Library>();
  lib->loadText(text, "bench.json");
  rt::ClassRegistry classes;
  lib->validate(classes);
  benchmark::DoNotOptimize(lib->symbols().size());
  state.PauseTiming();
  lib.reset();
  state.ResumeTiming();
}

void BM_LoadArtwork(benchmark::State& state) {
  const std::string text =
      document(static_cast<Kind>(state.range(0)), static_cast<std::size_t>(state.range(1)) << 20);
  for (auto _ : state) load(state, text);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadArtwork)
    ->ArgNames({"kind", "MB"})
    ->ArgsProduct({{kSymbols, kLabels, kShapesInOneLook, kShapes}, {1, 8, 10}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The game's artwork folder as the game loads it, its classes stood in by plain clips.
void BM_LoadGameArtwork(benchmark::State& state) {
  rt::ClassRegistry classes;
  {
    rt::Library probe;
    probe.loadDir(WENDLOW_ASSETS_DIR);
    for (auto& [name, s] : probe.symbols()) {
      if (!s->className.empty()) classes.define<rt::Clip>(s->className);
    }
  }
  for (auto _ : state) {
    rt::Library lib;
    lib.loadDir(WENDLOW_ASSETS_DIR);
    lib.validate(classes);
    benchmark::DoNotOptimize(lib.symbols().size());
  }
}
BENCHMARK(BM_LoadGameArtwork)->Unit(benchmark::kMillisecond);

// One room file alone.
void BM_LoadRoomArtwork(benchmark::State& state) {
  const std::string path = std::string(WENDLOW_ASSETS_DIR) + "/rooms/level1.json";
  std::ifstream in(path);
  if (!in) {
    state.SkipWithError("no room artwork");
    return;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  for (auto _ : state) {
    rt::Library lib;
    lib.loadText(text, path);
    benchmark::DoNotOptimize(lib.symbols().size());
  }
}
BENCHMARK(BM_LoadRoomArtwork)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
