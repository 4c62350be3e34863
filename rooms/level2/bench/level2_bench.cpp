// Benchmarks of the level 2 room on the virtual clock: parsing its artwork and creating the
// room into its first hub; its busiest view change (the machine hall with every flag set,
// where every far view is restored); and its walkthrough from the title screen to the
// result screen, whose wall time is set against the simulated time it plays
// ("sim_per_wall").
#include <benchmark/benchmark.h>

#include "bench/room_bench.h"
#include "engine/room.h"

namespace {

void BM_ParseAndCreateLevel2(benchmark::State& state) {
  for (auto _ : state) {
    rt::FakeServices fakes{};
    auto r = roombench::game(fakes, WENDLOW_ASSETS);
    auto room = r->createClass("level2");
    r->stage().addChild(room);
    r->advanceFrames(1);  // into "bg1"
    benchmark::DoNotOptimize(room.get());
  }
}
BENCHMARK(BM_ParseAndCreateLevel2)->Unit(benchmark::kMillisecond);

void BM_CreateLevel2(benchmark::State& state) {
  rt::FakeServices fakes{};
  auto r = roombench::game(fakes, WENDLOW_ASSETS);
  for (auto _ : state) {
    auto room = r->createClass("level2");
    r->stage().addChild(room);
    r->advanceFrames(1);
    benchmark::DoNotOptimize(room.get());
    room->end();
    r->stage().removeChild(room.get());
  }
}
BENCHMARK(BM_CreateLevel2)->Unit(benchmark::kMicrosecond);

void BM_Level2BusiestViewChange(benchmark::State& state) {
  rt::FakeServices fakes{};
  auto r = roombench::game(fakes, WENDLOW_ASSETS);
  auto clip = r->createClass("level2");
  r->stage().addChild(clip);
  r->advanceFrames(1);
  auto* room = dynamic_cast<engine::Room*>(clip.get());
  for (const std::string& f : room->fieldNames()) {
    if (f != "alarmCount" && f != "t" && f != "timeUp" && f != "handoff")
      room->flags().set(f, true);
  }
  for (auto _ : state) {
    room->goView("s20");
    room->goView("s1");
    benchmark::DoNotOptimize(room->currentFrame());
  }
}
BENCHMARK(BM_Level2BusiestViewChange)->Unit(benchmark::kMicrosecond);

void BM_Level2Walkthrough(benchmark::State& state) {
  roombench::playWalkthrough(state, WENDLOW_ASSETS, LEVEL2_WALKTHROUGH);
}
BENCHMARK(BM_Level2Walkthrough)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
