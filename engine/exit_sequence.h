// ExitSequence: the clip that ends a level: a use target for the last item whose last
// step, after a delay, hands the level to the shell (the room's tweeningFunc, `options`
// hidden, the score and the save). The delay dies with the clip, so leaving the view
// postpones the hand-off to the last frame's next showing.
#pragma once

#include "engine/use_target.h"

namespace engine {

class ExitSequence : public UseTarget {
 public:
  bool handedOff() const { return handedOff_; }

 protected:
  void handOff(double ms = -1);

 private:
  bool handedOff_ = false;
};

}  // namespace engine
