// InputBlocker: a full-view clip of the room without handlers that swallows taps while
// shown. The room shows its animation blocker from use rules and hides it on resting
// frames and at its start; the panel blocker lies behind an open close-up.
#pragma once

#include "runtime/display.h"

namespace engine {

class InputBlocker : public rt::Clip {
 protected:
  void created() override {
    stop();
    clearHandlers();
    tapChildren = false;  // a tap anywhere on it is its own, and it has no handler
  }
};

}  // namespace engine
