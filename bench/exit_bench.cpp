// How soon the game's process ends once its window is closed: launches the game binary,
// waits until its title is up (music playing, every service started), then closes the
// window as a window manager does (WM_DELETE_WINDOW) and reports, run by run, the time from
// that request to the window leaving the screen and to the process's end.
//
//   exit_bench [runs] [program args...]
//
// With no program: 5 runs of the game binary it was built with, in a 1200 x 700 window.
// The program may be another build of the game (a sanitizer build, say).
//
// Needs an X display (DISPLAY); under xvfb-run it runs without a window manager.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/launch.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// The top-level window whose _NET_WM_PID is `pid` (searched through any frames a window
// manager has put round it); 0 when there is none yet.
Window windowOf(Display* d, Window at, long pid) {
  Atom pidAtom = XInternAtom(d, "_NET_WM_PID", True);
  if (pidAtom != None) {
    Atom type;
    int format;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, at, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after,
                           &data) == Success &&
        data) {
      bool mine =
          n == 1 && *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid);
      XFree(data);
      if (mine) return at;
    }
  }
  Window root, parent, *kids = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(d, at, &root, &parent, &kids, &count)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) found = windowOf(d, kids[i], pid);
  if (kids) XFree(kids);
  return found;
}

struct Run {
  double windowGoneMs = -1;  // close request to the window unmapped or destroyed
  double exitMs = -1;        // close request to the process's end
  int status = -1;
};

Run once(Display* d, const std::vector<std::string>& cmd, double leadSeconds) {
  Run out;
  std::string store =
      (std::filesystem::temp_directory_path() / ("wendlow-exit-bench-" + std::to_string(getpid())))
          .string();
  std::filesystem::remove_all(store);
  std::vector<std::string> args = cmd;
  args.push_back("--store");
  args.push_back(store);
  // Far more frames than the run lasts: only the first frame's announcement is wanted.
  int fd = -1;
  const pid_t pid = benchlaunch::spawn(args, "100000000", fd);
  if (pid < 0) return out;
  std::string seen;
  char buf[512];
  ssize_t n;
  while (seen.find("first frame presented") == std::string::npos &&
         (n = read(fd, buf, sizeof buf)) > 0) {
    seen.append(buf, static_cast<std::size_t>(n));
  }
  // Whatever the game says later is drained so that it never blocks on a full pipe.
  std::thread drain([fd] {
    char b[512];
    while (read(fd, b, sizeof b) > 0) {
    }
  });
  std::this_thread::sleep_for(std::chrono::duration<double>(leadSeconds));
  Window w = windowOf(d, DefaultRootWindow(d), pid);
  if (!w) {
    std::fprintf(stderr, "no window of process %d found\n%s", static_cast<int>(pid), seen.c_str());
    kill(pid, SIGKILL);
  } else {
    XSelectInput(d, w, StructureNotifyMask);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
    auto t0 = Clock::now();
    int status = 0;
    while (true) {
      while (XPending(d)) {
        XEvent ev;
        XNextEvent(d, &ev);
        if ((ev.type == UnmapNotify || ev.type == DestroyNotify) && out.windowGoneMs < 0)
          out.windowGoneMs = msSince(t0);
      }
      if (waitpid(pid, &status, WNOHANG) == pid) {
        out.exitMs = msSince(t0);
        if (out.windowGoneMs < 0) out.windowGoneMs = out.exitMs;  // gone with its process
        out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        break;
      }
      if (msSince(t0) > 20000) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
  }
  if (out.exitMs < 0) waitpid(pid, nullptr, 0);
  drain.join();
  close(fd);
  std::filesystem::remove_all(store);
  return out;
}

void summary(const char* what, std::vector<double> v) {
  std::sort(v.begin(), v.end());
  std::printf("  %s: median %.0f ms (min %.0f, max %.0f)\n", what, v[v.size() / 2], v.front(),
              v.back());
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::vector<std::string> cmd{WENDLOW_GAME_BINARY, "--window", "1200x700"};
  if (argc > 2) cmd.assign(argv + 2, argv + argc);
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "exit_bench needs an X display (DISPLAY)\n");
    return 1;
  }
  std::string shown;
  for (const std::string& a : cmd) shown += " " + a;
  std::printf("program:%s\n", shown.c_str());
  std::vector<double> gone, ended, after;
  for (int i = 0; i < runs; ++i) {
    Run r = once(d, cmd, 6.0);  // the preloader has ended and the title shows
    if (r.exitMs < 0 || r.status != 0) {
      std::printf("  run %d: did not end cleanly (exit status %d)\n", i + 1, r.status);
      XCloseDisplay(d);
      return 1;
    }
    std::printf("  run %d: window gone after %.0f ms, process ended after %.0f ms\n", i + 1,
                r.windowGoneMs, r.exitMs);
    gone.push_back(r.windowGoneMs);
    ended.push_back(r.exitMs);
    after.push_back(r.exitMs - r.windowGoneMs);
  }
  std::printf("close request to:\n");
  summary("window gone", gone);
  summary("process ended", ended);
  summary("window gone to process ended", after);
  XCloseDisplay(d);
  return 0;
}
