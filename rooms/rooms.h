// The built-in rooms: registers every room's classes with the class registry, so the shell
// can create a room by its class name ("level2"), names each room's artwork file and checks a
// room when its artwork is read.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/room.h"
#include "runtime/registry.h"
#include "runtime/runtime.h"

namespace rooms {

void registerRooms(rt::ClassRegistry& classes);

// The class names of the registered rooms, in level order.
std::vector<std::string> roomClasses();

// The artwork file of each room, below the assets folder, with the room's class name: the
// game reads a room's file when the room is first needed.
std::map<std::string, std::string> roomArtwork();

// Builds the room once, off the stage, and runs its load check against the shell's controls;
// throws rt::LoadError naming the room and every problem found.
void checkRoom(rt::Runtime& rt, const std::string& className);

// The shell's controls that room controls must keep clear of, on the stage: the advert
// banner and the controls the shell's artwork places on its game screen.
std::vector<engine::KeepClear> shellControls(const rt::Library& lib);

}  // namespace rooms
