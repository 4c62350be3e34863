// Benchmarks of the level 1 room on the virtual clock: creating the room and entering its
// first scene, its first start, which reads and checks its artwork, and its walkthrough from
// the title screen to the result screen, whose wall time is set against the simulated time
// it plays ("sim_per_wall").
#include <benchmark/benchmark.h>

#include "bench/rooms/room_bench.h"

namespace {

void BM_CreateLevel1(benchmark::State& state) {
  roombench::createRoom(state, "level1");
}
BENCHMARK(BM_CreateLevel1)->Unit(benchmark::kMicrosecond);

// The room's first start: its artwork read and checked, the room into its first hub; the
// rooms' artwork as shipped and 10 times as large.
void BM_FirstStartLevel1(benchmark::State& state) {
  roombench::firstStart(state, WENDLOW_ASSETS, "level1");
}
BENCHMARK(BM_FirstStartLevel1)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_Level1Walkthrough(benchmark::State& state) {
  roombench::playWalkthrough(state, WENDLOW_ASSETS, LEVEL1_WALKTHROUGH);
}
BENCHMARK(BM_Level1Walkthrough)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return roombench::main(argc, argv);
}
