// Benchmarks of the level 2 room on the virtual clock: creating the room into its first hub,
// and its first start, which reads and checks its artwork; its busiest view change (the machine
// hall with every flag set, where every far view is restored); and its walkthrough from the title
// screen to the result screen, whose wall time is set against the simulated time it plays
// ("sim_per_wall").
#include <benchmark/benchmark.h>

#include "bench/rooms/room_bench.h"

namespace {

void BM_CreateLevel2(benchmark::State& state) {
  roombench::createRoom(state, "level2");
}
BENCHMARK(BM_CreateLevel2)->Unit(benchmark::kMicrosecond);

// The room's first start: its artwork read and checked, the room into its first hub; the
// rooms' artwork as shipped and 10 times as large.
void BM_FirstStartLevel2(benchmark::State& state) {
  roombench::firstStart(state, WENDLOW_ASSETS, "level2");
}
BENCHMARK(BM_FirstStartLevel2)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_Level2BusiestViewChange(benchmark::State& state) {
  roombench::RoomOnStage on("level2");
  for (const std::string& f : on.room->fieldNames()) {
    if (f != "alarmCount" && f != "t" && f != "timeUp" && f != "handoff")
      on.room->flags().set(f, true);
  }
  roombench::viewChange(state, on, "s20", "s1");
}
BENCHMARK(BM_Level2BusiestViewChange)->Unit(benchmark::kMicrosecond);

void BM_Level2Walkthrough(benchmark::State& state) {
  roombench::playWalkthrough(state, WENDLOW_ASSETS, LEVEL2_WALKTHROUGH);
}
BENCHMARK(BM_Level2Walkthrough)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return roombench::main(argc, argv);
}
