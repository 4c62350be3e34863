// The built-in rooms: registers every room's classes with the class registry, so the shell
// can create a room by its class name ("level2"), and checks every room when the game loads.
#pragma once

#include <string>
#include <vector>

#include "engine/room.h"
#include "runtime/registry.h"
#include "runtime/runtime.h"

namespace rooms {

void registerRooms(rt::ClassRegistry& classes);

// The class names of the registered rooms, in level order.
std::vector<std::string> roomClasses();

// The shell's controls that room controls must keep clear of, on the stage: the advert
// banner and the controls the shell's artwork places on its game screen.
std::vector<engine::KeepClear> shellControls(const rt::Library& lib);

// Builds each registered room once, off the stage, and runs its load check against the
// shell's controls; throws rt::LoadError naming the room and every problem found.
void checkRooms(rt::Runtime& rt);

}  // namespace rooms
