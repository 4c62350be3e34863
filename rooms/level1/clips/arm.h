// Small helpers the level 1 clips share: finding their room and arming their children.
#pragma once

#include <functional>
#include <string>

#include "engine/zoom_hotspot.h"
#include "rooms/level1/room.h"

namespace rooms::l1 {

// The level 1 room holding a clip, or nullptr.
level1* room1(const rt::DisplayObject* obj);
// A zoom hotspot that moves the room to `view`.
engine::Zoom zoomTo(const std::string& view);
// Arms the use target `name` of `holder` with the room's use handler.
void armTarget(rt::DisplayObject& holder, const std::string& name);
// Arms the child `name` of `holder` with the hand cursor and a press handler.
void armPress(rt::DisplayObject& holder, const std::string& name, std::function<void()> fn);
// The number after `prefix` in the clip's own name ("boat4" -> 4).
int ownNumber(const rt::DisplayObject& clip, const std::string& prefix);

}  // namespace rooms::l1
