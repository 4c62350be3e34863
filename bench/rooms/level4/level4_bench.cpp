// Benchmarks of the level 4 room on the virtual clock: creating the room into its first hub;
// its busiest view change (a late entry of "bg1", with every flag set, where the box
// machine runs through its states and both thumbnails and the card board are dealt); and
// its walkthrough from the title screen to the result screen, whose wall time is set
// against the simulated time it plays ("sim_per_wall").
#include <benchmark/benchmark.h>

#include "bench/rooms/room_bench.h"
#include "engine/room.h"

namespace {

std::unique_ptr<rt::Runtime> level4Game(rt::FakeServices& fakes) {
  return roombench::game(fakes, WENDLOW_ASSETS);
}

void BM_CreateLevel4(benchmark::State& state) {
  rt::FakeServices fakes{};
  auto r = level4Game(fakes);
  if (auto c = r->createClass("level4")) c->end();  // its artwork read
  for (auto _ : state) {
    auto room = r->createClass("level4");
    r->stage().addChild(room);
    r->advanceFrames(1);
    benchmark::DoNotOptimize(room.get());
    room->end();
    r->stage().removeChild(room.get());
  }
}
BENCHMARK(BM_CreateLevel4)->Unit(benchmark::kMicrosecond);

// The room's first start: its artwork read and checked, the room into its first hub; the
// rooms' artwork as shipped and 10 times as large.
void BM_FirstStartLevel4(benchmark::State& state) {
  roombench::firstStart(state, WENDLOW_ASSETS, "level4");
}
BENCHMARK(BM_FirstStartLevel4)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_Level4LateHubEntry(benchmark::State& state) {
  rt::FakeServices fakes{};
  auto r = level4Game(fakes);
  auto clip = r->createClass("level4");
  r->stage().addChild(clip);
  r->advanceFrames(1);
  auto* room = dynamic_cast<engine::Room*>(clip.get());
  for (auto [prefix, n] : {std::pair{"a", 55}, {"b", 21}, {"k", 6}, {"temp", 32}}) {
    for (int k = 1; k <= n; ++k) room->flags().set(prefix + std::to_string(k), true);
  }
  for (auto _ : state) {
    room->goView("z6");
    room->goView("bg1");
    benchmark::DoNotOptimize(room->currentFrame());
  }
}
BENCHMARK(BM_Level4LateHubEntry)->Unit(benchmark::kMicrosecond);

void BM_Level4Walkthrough(benchmark::State& state) {
  // The walkthrough's moves are those of the headless default seed.
  roombench::playWalkthrough(state, WENDLOW_ASSETS, LEVEL4_WALKTHROUGH, 1);
}
BENCHMARK(BM_Level4Walkthrough)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  grownart::removeGrownAssets();
  return 0;
}
