// Registers the level 1 room and its clip classes with the class registry.
#pragma once

#include "runtime/registry.h"

namespace rooms {

void registerLevel1(rt::ClassRegistry& classes);

}  // namespace rooms
