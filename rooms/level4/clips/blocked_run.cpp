#include "rooms/level4/clips/blocked_run.h"

namespace rooms::l4 {

void BlockedRun::begin(int next, double ms) {
  if (engine::Room* r = room()) r->raiseBlocker(r->config().animationBlocker.get(), *this);
  stepTo(next, ms);
}

void BlockedRun::rest() {
  setFlag(doneFlag());
  if (engine::Room* r = room()) r->lowerBlockers(*this);
  arrived();
}

std::function<void()> BlockedRun::orphanRest() {
  engine::Room* r = room();
  if (!r) return {};
  // The room outlives its views: the flag is set, and the blocker raised for the clip that
  // is gone comes down.
  return [r, flag = doneFlag()] {
    r->flags().set(flag, true);
    r->lowerBlockers(*r);
  };
}

}  // namespace rooms::l4
