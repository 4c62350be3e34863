// The rod box: item 5 opens it and it offers the fish box and the lock box (items 8 and 9).
// The long and the short box differ only in their chains; the far-view copy plays its
// last steps when a view shows it at frame 3.
#pragma once

#include "engine/display_copy.h"
#include "engine/pickup_spot.h"
#include "engine/use_target.h"
#include "rooms/level2/clips/common.h"

namespace rooms::l2 {

class RodBox : public engine::UseTarget {
 protected:
  int item() const override { return 5; }
  void onRest() override { engine::offerPickups(*this); }
};

class RodBoxCopy : public engine::StepChain {
 public:
  void rest() override { engine::hideTaken(*this); }

 protected:
  void created() override { stop(); }
};

}  // namespace rooms::l2
