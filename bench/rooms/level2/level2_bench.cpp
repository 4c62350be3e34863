// Benchmarks of the level 2 room on the virtual clock: creating the room into its first hub,
// and its first start, which reads and checks its artwork; its busiest view change (the machine
// hall with every flag set, where every far view is restored); and its walkthrough from the title
// screen to the result screen, whose wall time is set against the simulated time it plays
// ("sim_per_wall").
#include <benchmark/benchmark.h>

#include "bench/rooms/room_bench.h"
#include "engine/room.h"

namespace {

void BM_CreateLevel2(benchmark::State& state) {
  rt::FakeServices fakes{};
  auto r = roombench::game(fakes, WENDLOW_ASSETS, 0, "level2");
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

// The room's first start: its artwork read and checked, the room into its first hub; the
// rooms' artwork as shipped and 10 times as large.
void BM_FirstStartLevel2(benchmark::State& state) {
  roombench::firstStart(state, WENDLOW_ASSETS, "level2");
}
BENCHMARK(BM_FirstStartLevel2)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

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

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  grownart::removeGrownAssets();
  return 0;
}
