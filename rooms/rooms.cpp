#include "rooms/rooms.h"

// Each room's folder adds its registration function here; this is the only list of rooms.

namespace rooms {

void registerRooms(rt::ClassRegistry& classes) { (void)classes; }

}  // namespace rooms
