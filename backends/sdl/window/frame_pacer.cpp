#include "backends/sdl/window/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace sdlapp {

FramePacer::FramePacer(double startMs, double fps, int maxCatchUp)
    : start_(startMs), period_(1000.0 / fps), maxCatchUp_(std::max(1, maxCatchUp)) {}

double FramePacer::nextDueMs() const {
  // Frame numbers start at 1: the first frame is due one period after the start.
  return start_ + static_cast<double>(run_ + dropped_ + 1) * period_;
}

int FramePacer::step(double nowMs) {
  if (nowMs < start_) return 0;
  // Frames whose due time has come, counted from the start (a small tolerance keeps a due
  // time that is an exact multiple from slipping by a rounding error).
  auto due = static_cast<std::int64_t>(std::floor((nowMs - start_) / period_ + 1e-9));
  std::int64_t backlog = due - run_ - dropped_;
  if (backlog <= 0) return 0;
  std::int64_t n = std::min<std::int64_t>(backlog, maxCatchUp_);
  dropped_ += backlog - n;
  run_ += n;
  return static_cast<int>(n);
}

}  // namespace sdlapp
