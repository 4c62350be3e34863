/*
 * Wires presses on a clip's named child to a frame change, a view change or a use rule, finding
 * the room from the clip itself.
 */
#include "rooms/level3/clips/common.h"

namespace rooms::l3 {

// Null when the clip is in no level3 room; zooms and usable then wire nothing.
level3* roomOf(const rt::DisplayObject& clip) {
  return dynamic_cast<level3*>(engine::roomOf(&clip));
}

void hide(engine::Room& room, const std::string& path) {
  if (auto* o = room.part(path)) o->visible = false;
}

void opens(rt::Clip& holder, const std::string& child, int frame) {
  press(holder, child, [&holder, frame] { holder.gotoAndStop(frame); });
}

void zooms(rt::DisplayObject& holder, const std::string& child, const std::string& label) {
  level3* room = roomOf(holder);
  if (!room) return;
  press(holder, child, [room, label] { room->goView(label); });
}

void usable(rt::DisplayObject& holder, const std::string& child, int kind) {
  level3* room = roomOf(holder);
  if (room) room->wireUse(holder.find(child), kind);
}

}  // namespace rooms::l3
