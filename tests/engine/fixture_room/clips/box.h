// The box: item 1 opens it in a two-step chain; its open frame offers item 3.
#pragma once

#include "engine/pickup_spot.h"
#include "engine/use_target.h"

namespace fixture {

class FxBox : public engine::UseTarget {
 protected:
  void onRest() override { engine::offerPickups(*this); }
};

}  // namespace fixture
