// PickupSpot: a clip offering items lying in a view. Its pick-up children get the hand
// cursor and the room's pick-up handler, and are hidden at once when already taken.
#pragma once

#include "engine/pattern_clip.h"

namespace engine {

// The pick-up steps on the children of `holder` (a clip, a state frame or a view).
void offerPickups(rt::DisplayObject& holder);

class PickupSpot : public PatternClip {
 protected:
  void created() override {
    stop();
    offerPickups(*this);
  }
};

}  // namespace engine
