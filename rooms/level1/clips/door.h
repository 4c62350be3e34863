// The shed door whose lock is the four-wheel door lock: the door in "zoom1", which opens
// on the two oars once the lock is solved; its far copy in the shed; a plain way to the
// lock from the clue under the rowing boat.
#pragma once

#include "engine/pattern_clip.h"

namespace rooms::l1 {

class Door : public engine::PatternClip {
 public:
  void opened();  // frame 2: the oars

 protected:
  void created() override;
  // Whether the oars can be picked up here (not in the far copy).
  virtual bool offersOars() const { return true; }
};

class DoorCopy : public Door {
 protected:
  bool offersOars() const override { return false; }
};

class DoorHotspot : public engine::PatternClip {
 protected:
  void created() override;
};

}  // namespace rooms::l1
