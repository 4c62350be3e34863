#include "engine/step_chain.h"

namespace engine {

void StepChain::stepTo(int next, double ms) {
  Room* r = room();
  if (!r) return;
  double wait = ms >= 0 ? ms : r->config().stepMs;
  r->stepDelay(
      *this, wait, [this, next] { gotoAndStop(next); }, orphanRest());
}

}  // namespace engine
