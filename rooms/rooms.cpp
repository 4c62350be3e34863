#include "rooms/rooms.h"

#include "rooms/level1/register.h"

// Each room's folder adds its registration function here; this is the only list of rooms.

namespace rooms {

void registerRooms(rt::ClassRegistry& classes) {
  registerLevel1(classes);
}

}  // namespace rooms
