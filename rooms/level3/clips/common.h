// Small helpers shared by level 3's clips: the room as level 3, the engine's `show` of a
// clip at a frame, wiring a hotspot, a view hotspot and a use target.
#pragma once

#include <functional>
#include <string>

#include "engine/pattern_clip.h"
#include "engine/press.h"
#include "rooms/level3/room.h"

namespace rooms::l3 {

level3* roomOf(const rt::DisplayObject& clip);
using engine::show;
// Hides the part at `path` below the room.
void hide(engine::Room& room, const std::string& path);
using engine::press;
// An opening spot: the press hides it and shows frame `frame` of `holder`.
void opens(rt::Clip& holder, const std::string& child, int frame);
// A view hotspot: the press hides it and moves the room to `label`.
void zooms(rt::DisplayObject& holder, const std::string& child, const std::string& label);
// A use target of `holder` wired to the handler of target number `kind`.
void usable(rt::DisplayObject& holder, const std::string& child, int kind = level3::kScene);

}  // namespace rooms::l3
