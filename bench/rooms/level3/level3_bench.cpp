// Benchmarks of the level 3 room on the virtual clock: creating the room into its first hub;
// its busiest view change (the inside hub with every flag set, where every copy is
// restored); one pointer move of the maze's ball, tested against its 51 walls; and its
// walkthrough from the title screen to the result screen, whose wall time is set against
// the simulated time it plays ("sim_per_wall").
#include <benchmark/benchmark.h>

#include "bench/rooms/room_bench.h"
#include "engine/room.h"

namespace {

void BM_CreateLevel3(benchmark::State& state) {
  roombench::createRoom(state, "level3");
}
BENCHMARK(BM_CreateLevel3)->Unit(benchmark::kMicrosecond);

// The room's first start: its artwork read and checked, the room into its first hub; the
// rooms' artwork as shipped and 10 times as large.
void BM_FirstStartLevel3(benchmark::State& state) {
  roombench::firstStart(state, WENDLOW_ASSETS, "level3");
}
BENCHMARK(BM_FirstStartLevel3)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_Level3BusiestViewChange(benchmark::State& state) {
  roombench::RoomOnStage on("level3");
  on.setFamilies({{"a", 55}, {"b", 28}, {"c", 8}, {"temp", 36}});
  roombench::viewChange(state, on, "z34", "z1");
}
BENCHMARK(BM_Level3BusiestViewChange)->Unit(benchmark::kMicrosecond);

void BM_Level3MazeMove(benchmark::State& state) {
  roombench::RoomOnStage on("level3");
  rt::Runtime* r = on.r.get();
  engine::Room* room = on.room;
  room->goView("z18");
  r->advance(10);
  rt::DisplayObject* y1 = room->find("puzframe_mc1.y1");
  r->pointerDown(y1->boundsOnStage().centre());
  bool down = true;
  for (auto _ : state) {
    // Up and down the first corridor, touching no wall: every move tests all 51.
    r->pointerMove({250, down ? 400.0 : 200.0});
    down = !down;
  }
  r->pointerUp({250, 200});
}
BENCHMARK(BM_Level3MazeMove)->Unit(benchmark::kMicrosecond);

void BM_Level3Walkthrough(benchmark::State& state) {
  roombench::playWalkthrough(state, WENDLOW_ASSETS, LEVEL3_WALKTHROUGH);
}
BENCHMARK(BM_Level3Walkthrough)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return roombench::main(argc, argv);
}
