// Headless play as a whole process: the game binary plays the level 6 script from launch
// to exit, and its simulated time is set against the process's wall time. 1x is the
// script; 10x adds nine more restarts, each replaying the script's part after its restart,
// so the fixed cost of starting the process shows against growing play. The simulated time
// is found by playing the same script in this process first.
//
//   headless_bench [--benchmark_...]     (built with the game binary and the script)
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless.h"
#include "app/options.h"

namespace {

namespace fs = std::filesystem;

const fs::path kWork =
    fs::temp_directory_path() / ("wendlow-headless-bench-" + std::to_string(getpid()));

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The script at `times` x: the whole script, then its part from "restart" on, again and
// again.
fs::path scriptAt(int times) {
  std::string whole = readFile(WENDLOW_LEVEL6_SCRIPT);
  std::string tail = whole.substr(whole.find("\nrestart\n") + 1);
  std::string text = whole;
  for (int i = 1; i < times; ++i) text += "\n" + tail;
  fs::create_directories(kWork);
  fs::path file = kWork / ("level6x" + std::to_string(times) + ".script");
  std::ofstream(file) << text;
  return file;
}

// Simulated milliseconds the script plays, summed over every start of the application.
double simulatedMs(const fs::path& script, const fs::path& store) {
  fs::remove_all(store);
  std::string s = script.string(), d = store.string();
  const char* argv[] = {"wendlow", "--headless", "--store", d.c_str(), "--script", s.c_str()};
  app::Options opt;
  std::string error;
  if (!app::parseOptions(6, const_cast<char**>(argv), opt, error)) return -1;
  double total = 0, last = 0;
  rt::Driver::Factory make = app::headlessFactory(opt);
  rt::Driver driver([&]() {
    total += last;
    last = 0;
    auto r = make();
    rt::Runtime* raw = r.get();
    r->onFrame(nullptr, "bench.clock", [raw, &last] { last = raw->clock().now(); });
    return r;
  });
  std::ifstream in(script);
  std::ostringstream out, err;
  if (driver.run(in, out, err) != 0) {
    std::cerr << err.str();
    return -1;
  }
  return total + last;
}

// Wall milliseconds of one whole run of the game binary, with a fresh store.
double processMs(const fs::path& script, const fs::path& store) {
  fs::remove_all(store);
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    std::freopen("/dev/null", "w", stdout);
    execl(WENDLOW_GAME_BINARY, WENDLOW_GAME_BINARY, "--headless", "--store", store.c_str(),
          "--script", script.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

void wholeProcess(benchmark::State& state, bool onDisk) {
  int times = static_cast<int>(state.range(0));
  fs::path script = scriptAt(times);
  // The store's writes wait for the disk; on memory they cost only their work.
  fs::path store = onDisk ? kWork / "store" : fs::path("/dev/shm") / kWork.filename();
  double sim = simulatedMs(script, store);
  if (sim < 0) {
    state.SkipWithError("the script fails");
    return;
  }
  double wall = 0;
  for (auto _ : state) {
    double ms = processMs(script, store);
    if (ms < 0) {
      state.SkipWithError("the game binary failed");
      break;
    }
    state.SetIterationTime(ms / 1000);
    wall += ms;
  }
  fs::remove_all(store);
  state.counters["simulated_s"] = sim / 1000;
  state.counters["x_real_time"] =
      benchmark::Counter(sim * static_cast<double>(state.iterations()) / wall);
}

}  // namespace

BENCHMARK_CAPTURE(wholeProcess, store_in_memory, false)
    ->Arg(1)
    ->Arg(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);
BENCHMARK_CAPTURE(wholeProcess, store_on_disk, true)
    ->Arg(1)
    ->Arg(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(kWork, ec);
  return 0;
}
