// The part of the load check that hit tests the room's artwork: on every view, as the room
// draws it when entered, a tap anywhere on a pressable control must reach that control.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Room;

// Whether a placed child is a pressable control: one the engine makes pressable (the back
// and page buttons, pick-ups, use targets, hub hotspots and the panels' close buttons) or
// one of the room's own controls `own` (Room::ownControls).
bool pressable(const Room& room, const std::vector<std::string>& own, const std::string& name);

// For each pressable control of each view that something else
// taking taps covers in part, one problem naming the control, what covers it and the views where it
// does. A page button's own cover is meant to take its presses and is not counted.
void coveredControls(const Room& room, std::vector<std::string>& out);

}  // namespace engine
