// Start-up, memory and idle cost of the window: launches windowed programs and reports the
// time from launch to the first presented frame, peak resident memory (getrusage's
// ru_maxrss of the child) and the processor time the child used.
//
//   startup_bench [runs] [program args...]
//
// With no program it measures, in one run: a plain SDL program opening the same window
// (raw_window), itself in fixture mode (the window showing the 1,000-clip benchmark scene),
// and the game binary it was built with, if any, whose start is set against the plain SDL
// program's. Then the game's idle title: the processor time of 1 s and of 10 s on the title
// (the difference of runs that end 1 s and 10 s after the title has come). The window ends
// itself after WENDLOW_BENCH_FRAMES frames and announces its first presented frame on
// stderr. The game runs on a store of its own (a fresh folder for each launch, removed at the
// end), never the player's progress, and on the rooms' artwork as shipped and 10 times as
// large (grown_artwork.h).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "backends/sdl/window/sdl_app.h"
#include "bench/grown_artwork.h"
#include "bench/launch.h"
#include "fixture_scene.h"
#include "runtime/fakes.h"

namespace {

namespace fs = std::filesystem;

// The folder of the game's stores in this run.
const fs::path kStores =
    fs::temp_directory_path() / ("wendlow-startup-bench-" + std::to_string(getpid()));

// A fresh, empty store folder for one launch of the game.
std::string freshStore() {
  static int launches = 0;
  fs::path dir = kStores / std::to_string(++launches);
  fs::create_directories(dir);
  return dir.string();
}

int fixtureChild() {
  sdlapp::Options o;
  o.width = 1200;
  o.height = 700;
  o.fullscreen = false;
  o.ads = "never";
  auto make = [](rt::Services s) {
    auto rt = std::make_unique<rt::Runtime>(std::move(s));
    benchscene::build(*rt);
    rt->adverts().showBanner("banner", 320, 50);
    return rt;
  };
  return sdlapp::run(o, make, rt::makeFakeServices(nullptr));
}

struct Sample {
  double firstFrameMs = -1;
  long maxRssKb = 0;
  double cpuMs = 0;
  int status = -1;
};

Sample launch(const std::vector<std::string>& cmd, int frames) {
  Sample out;
  auto t0 = std::chrono::steady_clock::now();
  int fd = -1;
  const pid_t pid = benchlaunch::spawn(cmd, std::to_string(frames), fd);
  if (pid < 0) return out;
  std::string seen;
  char buf[512];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0) {
    seen.append(buf, static_cast<std::size_t>(n));
    if (out.firstFrameMs < 0 && seen.find("first frame presented") != std::string::npos) {
      out.firstFrameMs =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
  }
  close(fd);
  struct rusage ru {};
  int status = 0;
  wait4(pid, &status, 0, &ru);
  out.maxRssKb = ru.ru_maxrss;
  auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  out.cpuMs = ms(ru.ru_utime) + ms(ru.ru_stime);
  out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (out.firstFrameMs < 0) std::fprintf(stderr, "%s", seen.c_str());
  return out;
}

// Measures one program over `runs` launches; returns the median start to first presented
// frame, or -1 when it never presented one.
double measure(std::vector<std::string> cmd, int runs) {
  if (cmd[0] == "/proc/self/exe") {
    char self[4096];
    ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
    if (len > 0) cmd[0].assign(self, static_cast<std::size_t>(len));
  }
  std::string shown;
  for (const std::string& a : cmd) shown += a + " ";
  std::printf("program: %s\n", shown.c_str());
  std::vector<double> times;
  long peak = 0;
  for (int i = 0; i < runs; ++i) {
    Sample s = launch(cmd, 90);  // three seconds of frames after the first
    if (s.firstFrameMs < 0 || s.status != 0) {
      std::printf("  run %d: no frame presented (exit status %d)\n", i + 1, s.status);
      return -1;
    }
    times.push_back(s.firstFrameMs);
    peak = std::max(peak, s.maxRssKb);
    std::printf("  run %d: first frame after %.1f ms, peak memory %.1f MiB\n", i + 1,
                s.firstFrameMs, s.maxRssKb / 1024.0);
  }
  std::sort(times.begin(), times.end());
  std::printf("  start to first presented frame: median %.1f ms (min %.1f, max %.1f)\n",
              times[times.size() / 2], times.front(), times.back());
  std::printf("  peak memory (ru_maxrss): %.1f MiB\n", peak / 1024.0);
  return times[times.size() / 2];
}

// Processor time a running process has used so far, from /proc (10 ms resolution).
double cpuMsOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::istringstream rest(all.substr(all.rfind(')') + 2));
  std::string field;
  double utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stod(field);
    if (i == 15) stime = std::stod(field);
  }
  return (utime + stime) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Processor time of the game's title screen over 1 s and over 10 s, sampled in one run
// once the preloader has ended (6 s after the first frame).
void idleTitle(const std::string& game) {
  const int fps = 30, lead = 6, span = 10;
  const std::string store = freshStore();
  int fd = -1;
  const pid_t pid = benchlaunch::spawn({game, "--window", "1200x700", "--store", store},
                                       std::to_string((lead + span + 2) * fps), fd);
  if (pid < 0) return;
  std::string seen;
  char buf[512];
  ssize_t n;
  while (seen.find("first frame presented") == std::string::npos &&
         (n = read(fd, buf, sizeof buf)) > 0) {
    seen.append(buf, static_cast<std::size_t>(n));
  }
  auto at = [](int s) { std::this_thread::sleep_for(std::chrono::seconds(s)); };
  at(lead);
  double c0 = cpuMsOf(pid);
  at(1);
  double c1 = cpuMsOf(pid);
  at(span - 1);
  double c10 = cpuMsOf(pid);
  close(fd);
  int status = 0;
  waitpid(pid, &status, 0);
  double one = c1 - c0, ten = c10 - c0;
  std::printf(
      "idle title: %.0f ms of processor in 1 s (%.1f%% of a core), %.0f ms in 10 s "
      "(%.1f%% of a core); 10 s / 1 s = %.1f\n",
      one, one / 10, ten, ten / 100, one > 0 ? ten / one : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--fixture-child") == 0) return fixtureChild();
  int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  if (argc > 2) return measure(std::vector<std::string>(argv + 2, argv + argc), runs) > 0 ? 0 : 1;
  bool ok = measure({"/proc/self/exe", "--fixture-child"}, runs) > 0;
#ifdef WENDLOW_GAME_BINARY
  // The game and the plain SDL program take turns, so a change in the machine's load hits
  // both alike.
  for (int artwork : {1, 10}) {
    const std::string assets = grownart::grownAssets(WENDLOW_ASSETS_DIR, artwork);
    std::vector<double> ratios;
    for (int i = 0; i < runs && ok; ++i) {
      double raw = measure({WENDLOW_RAW_WINDOW}, 1);
      double game = measure({WENDLOW_GAME_BINARY, "--window", "1200x700", "--store", freshStore(),
                             "--assets", assets},
                            1);
      if (raw < 0 || game < 0) ok = false;
      ratios.push_back(game / raw);
    }
    if (!ok) break;
    std::sort(ratios.begin(), ratios.end());
    std::printf(
        "rooms' artwork %dx: game start to first frame / plain SDL window's, run by run: median "
        "%.2f (min %.2f, max %.2f)\n",
        artwork, ratios[ratios.size() / 2], ratios.front(), ratios.back());
  }
  if (ok) idleTitle(WENDLOW_GAME_BINARY);
  std::error_code ec;
  fs::remove_all(kStores, ec);
  grownart::removeGrownAssets();
#endif
  return ok ? 0 : 1;
}
