/*
 * Schedules a clip's next frame through its room's delay; with no room, nothing is scheduled.
 */
#include "engine/step_chain.h"

namespace engine {

void StepChain::stepTo(int next, double ms) {
  Room* r = room();
  if (!r) return;
  double wait = ms >= 0 ? ms : r->config().stepMs.get();
  r->stepDelay(
      *this, wait, [this, next] { gotoAndStop(next); }, orphanRest(), owner());
}

}  // namespace engine
