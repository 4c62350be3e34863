// Benchmarks of the level 1 room on the virtual clock: creating the room and entering its
// first scene, and its walkthrough from the title screen to the result screen, whose wall
// time is set against the simulated time it plays ("sim_per_wall").
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "rooms/rooms.h"
#include "runtime/driver.h"
#include "runtime/fakes.h"
#include "runtime/runtime.h"
#include "shell/shell.h"

namespace {

std::unique_ptr<rt::Runtime> game(rt::FakeServices& fakes) {
  auto r = std::make_unique<rt::Runtime>(rt::makeFakeServices(&fakes));
  shell::registerClasses(r->classes());
  rooms::registerRooms(r->classes());
  r->library().loadDir(WENDLOW_ASSETS);
  r->library().validate(r->classes());
  return r;
}

void BM_CreateLevel1(benchmark::State& state) {
  rt::FakeServices fakes{};
  auto r = game(fakes);
  for (auto _ : state) {
    auto room = r->createClass("level1");
    r->stage().addChild(room);
    r->advanceFrames(1);  // into "bg1": the room start and the hub's clips
    benchmark::DoNotOptimize(room.get());
    room->end();
    r->stage().removeChild(room.get());
  }
}
BENCHMARK(BM_CreateLevel1)->Unit(benchmark::kMicrosecond);

// The walkthrough up to its result screen (a restart needs a store that outlives the run).
std::string walkthrough() {
  std::ifstream in(LEVEL1_WALKTHROUGH);
  std::stringstream all;
  all << in.rdbuf();
  std::string text = all.str();
  std::size_t cut = text.find("\nrestart");
  return cut == std::string::npos ? text : text.substr(0, cut + 1);
}

void BM_Level1Walkthrough(benchmark::State& state) {
  const std::string script = walkthrough();
  double simulated = 0;
  for (auto _ : state) {
    rt::FakeServices fakes{};
    rt::Driver driver([&fakes] {
      auto r = game(fakes);
      shell::start(*r);
      return r;
    });
    std::istringstream in(script);
    std::ostringstream out, err;
    if (driver.run(in, out, err) != 0) {
      state.SkipWithError(("the walkthrough failed: " + err.str() + out.str()).c_str());
      break;
    }
    simulated += driver.runtime().clock().now();
  }
  state.counters["sim_ms"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
  // Simulated milliseconds played per wall-clock millisecond.
  state.counters["sim_per_wall"] =
      benchmark::Counter(simulated / 1000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Level1Walkthrough)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
