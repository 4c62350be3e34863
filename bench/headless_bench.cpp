// Headless play as a whole process. The start: a script of a 1 ms wait against
// `wendlow --help` (which only loads and links the program), both launched in turn. The
// level 6 script from launch to exit, its simulated time and its explicit waits set against
// the process's wall time; 1x is the script, 10x adds nine more restarts, each replaying the
// script's part after its restart, so the fixed cost of starting the process shows against
// growing play. The simulated time is found by playing the same script in this process
// first. Each runs on the rooms' artwork as shipped and 10 times as large (grown_artwork.h).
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
#include "bench/grown_artwork.h"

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

// The milliseconds of the script's "wait" commands.
double explicitWaitsMs(const fs::path& script) {
  std::istringstream in(readFile(script.string()));
  std::string line;
  double total = 0;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string cmd;
    double ms = 0;
    if (words >> cmd && cmd == "wait" && words >> ms) total += ms;
  }
  return total;
}

// Simulated milliseconds the script plays, summed over every start of the application.
double simulatedMs(const fs::path& script, const fs::path& store, const std::string& assets) {
  fs::remove_all(store);
  std::string s = script.string(), d = store.string();
  const char* argv[] = {"wendlow",  "--headless", "--store",  d.c_str(),
                        "--script", s.c_str(),    "--assets", assets.c_str()};
  app::Options opt;
  std::string error;
  if (!app::parseOptions(8, const_cast<char**>(argv), opt, error)) return -1;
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

// Wall milliseconds of one whole run of the game binary with these arguments.
double runMs(const std::vector<std::string>& args) {
  std::vector<char*> argv{const_cast<char*>(WENDLOW_GAME_BINARY)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    std::freopen("/dev/null", "w", stdout);
    execv(WENDLOW_GAME_BINARY, argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

// One whole headless run of a script with a fresh store.
double processMs(const fs::path& script, const fs::path& store, const std::string& assets) {
  fs::remove_all(store);
  return runMs(
      {"--headless", "--store", store.string(), "--script", script.string(), "--assets", assets});
}

// The start: a headless run of a script that waits 1 ms, and `wendlow --help`, in turn.
void startAgainstHelp(benchmark::State& state) {
  const std::string assets =
      grownart::grownAssets(WENDLOW_ASSETS_DIR, static_cast<int>(state.range(0)));
  fs::create_directories(kWork);
  const fs::path script = kWork / "wait1.script";
  std::ofstream(script) << "wait 1\n";
  const fs::path store = fs::path("/dev/shm") / (kWork.filename().string() + "-start");
  double helpMs = 0, scriptMs = 0;
  for (auto _ : state) {
    double help = runMs({"--help"});
    double run = processMs(script, store, assets);
    if (help < 0 || run < 0) {
      state.SkipWithError("the game binary failed");
      break;
    }
    state.SetIterationTime(run / 1000);
    helpMs += help;
    scriptMs += run;
  }
  fs::remove_all(store);
  const double n = static_cast<double>(state.iterations());
  state.counters["artwork_x"] = static_cast<double>(state.range(0));
  state.counters["help_ms"] = helpMs / n;
  state.counters["script_ms"] = scriptMs / n;
  state.counters["script_per_help"] = helpMs > 0 ? scriptMs / helpMs : 0;
}

void wholeProcess(benchmark::State& state, bool onDisk) {
  int times = static_cast<int>(state.range(0));
  fs::path script = scriptAt(times);
  const std::string assets =
      grownart::grownAssets(WENDLOW_ASSETS_DIR, static_cast<int>(state.range(1)));
  // The store's writes wait for the disk; on memory they cost only their work.
  fs::path store = onDisk ? kWork / "store" : fs::path("/dev/shm") / kWork.filename();
  double sim = simulatedMs(script, store, assets);
  if (sim < 0) {
    state.SkipWithError("the script fails");
    return;
  }
  double wall = 0;
  for (auto _ : state) {
    double ms = processMs(script, store, assets);
    if (ms < 0) {
      state.SkipWithError("the game binary failed");
      break;
    }
    state.SetIterationTime(ms / 1000);
    wall += ms;
  }
  fs::remove_all(store);
  state.counters["simulated_s"] = sim / 1000;
  const double n = static_cast<double>(state.iterations());
  state.counters["artwork_x"] = static_cast<double>(state.range(1));
  state.counters["x_real_time"] = benchmark::Counter(sim * n / wall);
  state.counters["x_explicit_waits"] = benchmark::Counter(explicitWaitsMs(script) * n / wall);
}

}  // namespace

BENCHMARK(startAgainstHelp)
    ->ArgName("artwork_x")
    ->Arg(1)
    ->Arg(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);
BENCHMARK_CAPTURE(wholeProcess, store_in_memory, false)
    ->ArgNames({"script_x", "artwork_x"})
    ->Args({1, 1})
    ->Args({10, 1})
    ->Args({1, 10})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);
BENCHMARK_CAPTURE(wholeProcess, store_on_disk, true)
    ->ArgNames({"script_x", "artwork_x"})
    ->Args({1, 1})
    ->Args({10, 1})
    ->Args({1, 10})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(kWork, ec);
  grownart::removeGrownAssets();
  return 0;
}
