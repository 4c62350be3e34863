// Start-up and memory of the window: launches a windowed program several times and reports
// the time from launch to its first presented frame and its peak resident memory
// (getrusage's ru_maxrss of the child after a few seconds of running).
//
//   startup_bench [runs] [program args...]
//
// With no program, it measures itself in fixture mode (the window showing the 1,000-clip
// benchmark scene), then the game binary it was built with, if any. The window ends itself
// after WENDLOW_BENCH_FRAMES frames and announces its first presented frame on stderr.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "backends/sdl/window/sdl_app.h"
#include "fixture_scene.h"
#include "runtime/fakes.h"

namespace {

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
  int status = -1;
};

Sample launch(const std::vector<std::string>& cmd, int frames) {
  Sample out;
  int pipefd[2];
  if (pipe(pipefd) != 0) return out;
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipefd[1], 2);
    close(pipefd[0]);
    close(pipefd[1]);
    setenv("WENDLOW_BENCH_FRAMES", std::to_string(frames).c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& a : cmd) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipefd[1]);
  std::string seen;
  char buf[512];
  ssize_t n;
  while ((n = read(pipefd[0], buf, sizeof buf)) > 0) {
    seen.append(buf, static_cast<std::size_t>(n));
    if (out.firstFrameMs < 0 && seen.find("first frame presented") != std::string::npos) {
      out.firstFrameMs =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
  }
  close(pipefd[0]);
  struct rusage ru {};
  int status = 0;
  wait4(pid, &status, 0, &ru);
  out.maxRssKb = ru.ru_maxrss;
  out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (out.firstFrameMs < 0) std::fprintf(stderr, "%s", seen.c_str());
  return out;
}

// Measures one program over `runs` launches; false when it never presented a frame.
bool measure(std::vector<std::string> cmd, int runs) {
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
      return false;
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
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--fixture-child") == 0) return fixtureChild();
  int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  if (argc > 2) return measure(std::vector<std::string>(argv + 2, argv + argc), runs) ? 0 : 1;
  bool ok = measure({"/proc/self/exe", "--fixture-child"}, runs);
#ifdef WENDLOW_GAME_BINARY
  if (!measure({WENDLOW_GAME_BINARY, "--window", "1200x700"}, runs)) ok = false;
#endif
  return ok ? 0 : 1;
}
