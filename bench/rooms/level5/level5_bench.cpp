// Benchmarks of the level 5 room on the virtual clock: creating the room into its first hub;
// its busiest view change (the workshop hub entered with every flag set, its hub hotspots
// wired and its far views restored); and its walkthrough from the title screen to the
// final-score screen, whose wall time is set against the simulated time it plays
// ("sim_per_wall").
#include <benchmark/benchmark.h>

#include "bench/rooms/room_bench.h"
#include "engine/room.h"

namespace {

std::unique_ptr<rt::Runtime> level5Game(rt::FakeServices& fakes) {
  return roombench::game(fakes, WENDLOW_ASSETS);
}

void BM_CreateLevel5(benchmark::State& state) {
  rt::FakeServices fakes{};
  auto r = level5Game(fakes);
  if (auto c = r->createClass("level5")) c->end();  // its artwork read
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

// The room's first start: its artwork read and checked, the room into its first hub; the
// rooms' artwork as shipped and 10 times as large.
void BM_FirstStartLevel5(benchmark::State& state) {
  roombench::firstStart(state, WENDLOW_ASSETS, "level5", 20);
}
BENCHMARK(BM_FirstStartLevel5)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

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

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  grownart::removeGrownAssets();
  return 0;
}
