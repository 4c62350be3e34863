// Benchmarks of the level 5 room on the virtual clock: creating the room into its first hub;
// its busiest view change (the workshop hub entered with every flag set, its hub hotspots
// wired and its far views restored); and its walkthrough from the title screen to the
// final-score screen, whose wall time is set against the simulated time it plays
// ("sim_per_wall").
#include <benchmark/benchmark.h>

#include "bench/room_bench.h"
#include "engine/room.h"

namespace {

std::unique_ptr<rt::Runtime> level5Game(rt::FakeServices& fakes) {
  return roombench::game(fakes, WENDLOW_ASSETS);
}

void BM_CreateLevel5(benchmark::State& state) {
  rt::FakeServices fakes{};
  auto r = level5Game(fakes);
  for (auto _ : state) {
    auto room = r->createClass("level5");
    r->stage().addChild(room);
    r->advance(20);  // "bg1" and its start
    benchmark::DoNotOptimize(room.get());
    room->end();
    r->stage().removeChild(room.get());
  }
}
BENCHMARK(BM_CreateLevel5)->Unit(benchmark::kMicrosecond);

void BM_Level5BusiestViewChange(benchmark::State& state) {
  rt::FakeServices fakes{};
  auto r = level5Game(fakes);
  auto clip = r->createClass("level5");
  r->stage().addChild(clip);
  r->advance(20);
  auto* room = dynamic_cast<engine::Room*>(clip.get());
  for (const std::string& f : room->fieldNames()) room->flags().set(f, true);
  for (auto _ : state) {
    room->goView("zoom8");
    room->goView("bg2");
    benchmark::DoNotOptimize(room->currentFrame());
  }
}
BENCHMARK(BM_Level5BusiestViewChange)->Unit(benchmark::kMicrosecond);

void BM_Level5Walkthrough(benchmark::State& state) {
  // The walkthrough's moves are those of the headless default seed.
  roombench::playWalkthrough(state, WENDLOW_ASSETS, LEVEL5_WALKTHROUGH, 1);
}
BENCHMARK(BM_Level5Walkthrough)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
