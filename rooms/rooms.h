// Registers every built-in room class with the class registry, so the shell can create a
// room by its class name ("level2").
#pragma once

#include "runtime/registry.h"

namespace rooms {

void registerRooms(rt::ClassRegistry& classes);

}  // namespace rooms
