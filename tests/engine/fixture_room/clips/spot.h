// A spot offering the items that lie in it (the chest's contents, the pouch's).
#pragma once

#include "engine/pickup_spot.h"

namespace fixture {

class FxSpot : public engine::PickupSpot {};

}  // namespace fixture
