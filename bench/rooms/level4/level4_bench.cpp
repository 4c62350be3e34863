// Benchmarks of the level 4 room on the virtual clock: creating the room into its first hub;
// its busiest view change (a late entry of "bg1", with every flag set, where the box
// machine runs through its states and both thumbnails and the card board are dealt); and
// its walkthrough from the title screen to the result screen, whose wall time is set
// against the simulated time it plays ("sim_per_wall").
#include <benchmark/benchmark.h>

#include "bench/rooms/room_bench.h"

namespace {

void BM_CreateLevel4(benchmark::State& state) {
  roombench::createRoom(state, "level4");
}
BENCHMARK(BM_CreateLevel4)->Unit(benchmark::kMicrosecond);

// The room's first start: its artwork read and checked, the room into its first hub; the
// rooms' artwork as shipped and 10 times as large.
void BM_FirstStartLevel4(benchmark::State& state) {
  roombench::firstStart(state, WENDLOW_ASSETS, "level4");
}
BENCHMARK(BM_FirstStartLevel4)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_Level4LateHubEntry(benchmark::State& state) {
  roombench::RoomOnStage on("level4");
  on.setFamilies({{"a", 55}, {"b", 21}, {"k", 6}, {"temp", 32}});
  roombench::viewChange(state, on, "z6", "bg1");
}
BENCHMARK(BM_Level4LateHubEntry)->Unit(benchmark::kMicrosecond);

void BM_Level4Walkthrough(benchmark::State& state) {
  // The walkthrough's moves are those of the headless default seed.
  roombench::playWalkthrough(state, WENDLOW_ASSETS, LEVEL4_WALKTHROUGH, 1);
}
BENCHMARK(BM_Level4Walkthrough)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return roombench::main(argc, argv);
}
