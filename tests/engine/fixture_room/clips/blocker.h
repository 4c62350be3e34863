// A blocker clip: it swallows every tap while shown.
#pragma once

#include "engine/input_blocker.h"

namespace fixture {

class FxBlocker : public engine::InputBlocker {};

}  // namespace fixture
