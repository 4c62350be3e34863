// A crate: one of the two targets of the multi-use item 11.
#pragma once

#include "engine/use_target.h"

namespace fixture {

class FxCrate : public engine::UseTarget {
 protected:
  int item() const override { return 11; }
};

}  // namespace fixture
