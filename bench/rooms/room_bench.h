// Helpers of the rooms' benchmarks: the whole game on fakes, and a walkthrough script up to
// its first restart (a restart needs a store that outlives the run).
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "app/application.h"
#include "bench/grown_artwork.h"
#include "engine/room.h"
#include "rooms/rooms.h"
#include "runtime/driver.h"
#include "runtime/fakes.h"
#include "runtime/runtime.h"
#include "shell/shell.h"

namespace roombench {

// The whole game on fakes, its artwork read as the game reads it (a room's when the room is
// first created); `seed` other than 0 draws its random numbers from a seeded source, as
// headless play with --seed does. With `room`, that room's artwork is read and checked too.
inline std::unique_ptr<rt::Runtime> game(rt::FakeServices& fakes, const std::string& assets,
                                         std::uint64_t seed = 0, const char* room = nullptr) {
  rt::Services services = rt::makeFakeServices(&fakes);
  if (seed != 0) services.random = std::make_unique<rt::SeededRandom>(seed);
  auto r = std::make_unique<rt::Runtime>(std::move(services));
  shell::registerClasses(r->classes());
  rooms::registerRooms(r->classes());
  app::readArtwork(*r, assets);
  if (room) {
    if (auto clip = r->createClass(room)) clip->end();
  }
  return r;
}

// A room's first start in a game that has started: its artwork read and checked, the room
// created and into its first hub view (`startMs` of play after the first frame). The
// rooms' artwork is state.range(0) times as large (grown_artwork.h).
inline void firstStart(benchmark::State& state, const std::string& assets, const char* room,
                       double startMs = 0) {
  const std::string dir = grownart::grownAssets(assets, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto fakes = std::make_unique<rt::FakeServices>();
    auto r = game(*fakes, dir);
    state.ResumeTiming();
    auto clip = r->createClass(room);
    r->stage().addChild(clip);
    r->advanceFrames(1);
    if (startMs > 0) r->advance(startMs);
    benchmark::DoNotOptimize(clip.get());
    state.PauseTiming();
    clip->end();
    r.reset();
    state.ResumeTiming();
  }
  state.counters["artwork_x"] = static_cast<double>(state.range(0));
}

// The room created again and again into its first hub (`startMs` of play after the first
// frame), its artwork read before the timing starts.
inline void createRoom(benchmark::State& state, const char* room, double startMs = 0) {
  rt::FakeServices fakes{};
  auto r = game(fakes, WENDLOW_ASSETS, 0, room);
  for (auto _ : state) {
    auto clip = r->createClass(room);
    r->stage().addChild(clip);
    r->advanceFrames(1);
    if (startMs > 0) r->advance(startMs);
    benchmark::DoNotOptimize(clip.get());
    clip->end();
    r->stage().removeChild(clip.get());
  }
}

// A room on the stage in its first hub, with its game, for benchmarks of its views.
struct RoomOnStage {
  rt::FakeServices fakes;
  std::unique_ptr<rt::Runtime> r;
  std::shared_ptr<rt::Clip> clip;
  engine::Room* room = nullptr;

  explicit RoomOnStage(const char* name, double startMs = 0)
      : r(game(fakes, WENDLOW_ASSETS)), clip(r->createClass(name)) {
    r->stage().addChild(clip);
    r->advanceFrames(1);
    if (startMs > 0) r->advance(startMs);
    room = dynamic_cast<engine::Room*>(clip.get());
  }
  // Sets every flag of each family prefix1 .. prefixN.
  void setFamilies(std::initializer_list<std::pair<const char*, int>> families) {
    for (auto [prefix, n] : families) {
      for (int k = 1; k <= n; ++k) room->flags().set(prefix + std::to_string(k), true);
    }
  }
};

// One iteration: the room moves to `away` and back to `view`, whose entry is measured with
// the room's flags as the caller set them.
inline void viewChange(benchmark::State& state, RoomOnStage& on, const char* away,
                       const char* view) {
  for (auto _ : state) {
    on.room->goView(away);
    on.room->goView(view);
    benchmark::DoNotOptimize(on.room->currentFrame());
  }
}

// The main of a room's benchmark program: runs the benchmarks, then removes the grown
// artwork that the first-start benchmarks wrote.
inline int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  grownart::removeGrownAssets();
  return 0;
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
// against the wall time of the play alone, without the game's start that reads the shell's
// artwork ("play_per_wall"; the room's artwork is read in the play, when the room starts).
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
