// The hub's far picture of the box, hiding the items already taken.
#pragma once

#include "engine/display_copy.h"

namespace fixture {

class FxCopy : public engine::DisplayCopy {};

}  // namespace fixture
