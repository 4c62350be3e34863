// Small helpers shared by level 2's clips: the room as level 2, the engine's `show` of a
// room clip at a frame, wiring a hotspot, and wiring use targets only while unserved.
#pragma once

#include <functional>
#include <string>

#include "engine/pattern_clip.h"
#include "rooms/level2/room.h"

namespace rooms::l2 {

level2* roomOf(const rt::DisplayObject& clip);
using engine::show;
// Gives `child` of `holder` the hand cursor and `fn` on pointer down.
void press(rt::DisplayObject& holder, const std::string& child, const std::string& key,
           std::function<void()> fn);
// Wires each use target of `holder` whose served flag is still clear; a served target
// takes no item again.
void wireUnserved(rt::DisplayObject& holder);

}  // namespace rooms::l2
