// Benchmarks of the level 5 room on the virtual clock: creating the room into its first hub;
// its busiest view change (the workshop hub entered with every flag set, its hub hotspots
// wired and its far views restored); and its walkthrough from the title screen to the
// final-score screen, whose wall time is set against the simulated time it plays
// ("sim_per_wall").
#include <benchmark/benchmark.h>

#include "bench/rooms/room_bench.h"

namespace {

void BM_CreateLevel5(benchmark::State& state) {
  roombench::createRoom(state, "level5", 20);  // "bg1" and its start
}
BENCHMARK(BM_CreateLevel5)->Unit(benchmark::kMicrosecond);

// The room's first start: its artwork read and checked, the room into its first hub; the
// rooms' artwork as shipped and 10 times as large.
void BM_FirstStartLevel5(benchmark::State& state) {
  roombench::firstStart(state, WENDLOW_ASSETS, "level5", 20);
}
BENCHMARK(BM_FirstStartLevel5)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_Level5BusiestViewChange(benchmark::State& state) {
  roombench::RoomOnStage on("level5", 20);
  for (const std::string& f : on.room->fieldNames()) on.room->flags().set(f, true);
  roombench::viewChange(state, on, "zoom8", "bg2");
}
BENCHMARK(BM_Level5BusiestViewChange)->Unit(benchmark::kMicrosecond);

void BM_Level5Walkthrough(benchmark::State& state) {
  // The walkthrough's moves are those of the headless default seed.
  roombench::playWalkthrough(state, WENDLOW_ASSETS, LEVEL5_WALKTHROUGH, 1);
}
BENCHMARK(BM_Level5Walkthrough)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return roombench::main(argc, argv);
}
