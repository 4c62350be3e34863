// Benchmarks of the level 5 room on the virtual clock: creating the room into its first
// hub, and its busiest view change (the workshop hub with every flag set, its hub
// hotspots wired and its far views restored).
#include <benchmark/benchmark.h>

#include "rooms/level5/register.h"
#include "rooms/level5/room.h"
#include "runtime/fakes.h"
#include "runtime/runtime.h"

namespace {

std::unique_ptr<rt::Runtime> runtimeWithRoom(rt::FakeServices& fakes) {
  auto r = std::make_unique<rt::Runtime>(rt::makeFakeServices(&fakes));
  rooms::registerLevel5(r->classes());
  r->library().loadFile(LEVEL5_ARTWORK);
  r->library().validate(r->classes());
  return r;
}

void BM_CreateLevel5(benchmark::State& state) {
  rt::FakeServices fakes{};
  auto r = runtimeWithRoom(fakes);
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
  auto r = runtimeWithRoom(fakes);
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

}  // namespace

BENCHMARK_MAIN();
