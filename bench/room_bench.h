// Helpers of the rooms' benchmarks: the whole game on fakes, and a walkthrough script up to
// its first restart (a restart needs a store that outlives the run).
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "rooms/rooms.h"
#include "runtime/driver.h"
#include "runtime/fakes.h"
#include "runtime/runtime.h"
#include "shell/shell.h"

namespace roombench {

// The whole game on fakes; `seed` other than 0 draws its random numbers from a seeded
// source, as headless play with --seed does.
inline std::unique_ptr<rt::Runtime> game(rt::FakeServices& fakes, const std::string& assets,
                                         std::uint64_t seed = 0) {
  rt::Services services = rt::makeFakeServices(&fakes);
  if (seed != 0) services.random = std::make_unique<rt::SeededRandom>(seed);
  auto r = std::make_unique<rt::Runtime>(std::move(services));
  shell::registerClasses(r->classes());
  rooms::registerRooms(r->classes());
  r->library().loadDir(assets);
  r->library().validate(r->classes());
  return r;
}

inline std::string untilRestart(const std::string& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  std::string text = all.str();
  std::size_t cut = text.find("\nrestart");
  return cut == std::string::npos ? text : text.substr(0, cut + 1);
}

// Plays the walkthrough (up to its restart) on the whole game once an iteration, and sets its
// simulated time against the wall time ("sim_per_wall": simulated ms per wall ms), and
// against the wall time of the play alone, without the game's start that loads and checks
// all artwork ("play_per_wall").
inline void playWalkthrough(benchmark::State& state, const std::string& assets,
                            const std::string& scriptPath, std::uint64_t seed = 0) {
  const std::string script = untilRestart(scriptPath);
  double simulated = 0;
  double playMs = 0;
  for (auto _ : state) {
    rt::FakeServices fakes{};
    rt::Driver driver([&fakes, &assets, seed] {
      auto r = game(fakes, assets, seed);
      shell::start(*r);
      return r;
    });
    std::istringstream in(script);
    std::ostringstream out, err;
    const auto start = std::chrono::steady_clock::now();
    if (driver.run(in, out, err) != 0) {
      state.SkipWithError(("the walkthrough failed: " + err.str() + out.str()).c_str());
      break;
    }
    playMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    simulated += driver.runtime().clock().now();
  }
  state.counters["sim_ms"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
  state.counters["sim_per_wall"] =
      benchmark::Counter(simulated / 1000.0, benchmark::Counter::kIsRate);
  if (playMs > 0) state.counters["play_per_wall"] = simulated / playMs;
}

}  // namespace roombench
