// The registration of the level 3 room and of its clip and puzzle classes.
#pragma once

#include "runtime/registry.h"

namespace rooms {

void registerLevel3(rt::ClassRegistry& classes);

}  // namespace rooms
