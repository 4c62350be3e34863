// Feeds real time into the virtual clock at a fixed frame rate without drift: frame k is due
// at start + k * period, so rounding never accumulates. After a stall (a slow frame, a
// suspended process) at most `maxCatchUp` frames run in one step and the rest of the
// backlog is dropped, so the game neither freezes nor races to catch up.
#pragma once

#include <cstdint>

namespace sdlapp {

class FramePacer {
 public:
  explicit FramePacer(double startMs, double fps = 30, int maxCatchUp = 5);

  // Number of frames to run now, at real time `nowMs`. Counts them as run.
  int step(double nowMs);
  // Real time at which the next frame is due.
  double nextDueMs() const;
  std::int64_t framesRun() const { return run_; }
  std::int64_t framesDropped() const { return dropped_; }

 private:
  double start_;
  double period_;
  int maxCatchUp_;
  std::int64_t run_ = 0;      // frames handed out (and frame numbers consumed)
  std::int64_t dropped_ = 0;  // frame numbers skipped after stalls
};

}  // namespace sdlapp
