// The gate of the landing stage, padlocked until item 9 opens it in two steps; its open
// frame ends the level once the rowing boat has its second oar. Its far copy stands on
// the jetty.
#pragma once

#include "engine/display_copy.h"
#include "engine/use_target.h"

namespace rooms::l1 {

class Gate : public engine::UseTarget {
 protected:
  void created() override;
  void onRest() override;
};

class GateCopy : public engine::DisplayCopy {
 protected:
  void created() override;
};

}  // namespace rooms::l1
