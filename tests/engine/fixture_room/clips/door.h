// The door: item 2 opens it (after the box); the open door leads to "s6".
#pragma once

#include "engine/use_target.h"
#include "engine/zoom_hotspot.h"

namespace fixture {

class FxDoor : public engine::UseTarget {
 protected:
  void onRest() override { engine::wireZoom(child("doorhit"), {"s6", "ph3"}); }
};

}  // namespace fixture
