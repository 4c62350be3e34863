// The control unit of the landing stage: its far view, which leads to its close-up and,
// once the bolt is off, to the boat's buttons; and the close-up `ctrlunit` with the bolt.
#pragma once

#include "engine/use_target.h"

namespace rooms::l1 {

// The far view in "zoom6". Its `hit1` stays pressable on every frame.
class CtrlUnitFar : public engine::PatternClip {
 public:
  void opened();  // frame 2

 protected:
  void created() override;
};

// The close-up in "czoom1": frame 1 the bolt `bolt11`, frame 2 the way to the buttons.
class CtrlUnit : public engine::UseTarget {
 public:
  void opened();  // frame 2

 protected:
  void created() override;
};

}  // namespace rooms::l1
