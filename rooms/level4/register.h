// The registration of the level 4 room and of its clip and puzzle classes.
#pragma once

#include "runtime/registry.h"

namespace rooms {

void registerLevel4(rt::ClassRegistry& classes);

}  // namespace rooms
