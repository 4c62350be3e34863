// Registers the level 2 room, its clips and its puzzles with the class registry.
#pragma once

#include "runtime/registry.h"

namespace rooms {

void registerLevel2(rt::ClassRegistry& classes);

}  // namespace rooms
