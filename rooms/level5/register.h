// Registers the level 5 room, its clips and its puzzles with the class registry.
#pragma once

#include "runtime/registry.h"

namespace rooms {

void registerLevel5(rt::ClassRegistry& classes);

}  // namespace rooms
