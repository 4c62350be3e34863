/*
 * Ends the level once per clip, after the given or the room's default delay.
 */
#include "engine/exit_sequence.h"

namespace engine {

void ExitSequence::handOff(double ms) {
  Room* r = room();
  if (!r) return;
  r->stepDelay(*this, ms >= 0 ? ms : r->config().stepMs.get(), [this, r] {
    if (handedOff_) return;
    handedOff_ = true;
    r->finishLevel();
  });
}

}  // namespace engine
