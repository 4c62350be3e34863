// ZoomHotspot: a part of an object that leads to another view: a press sets the room's
// flag (where there is one), hides the hotspot (where asked) and moves the room.
#pragma once

#include <string>

#include "engine/pattern_clip.h"

namespace engine {

struct Zoom {
  std::string view;
  std::string flag;  // "" none
  bool hide = false;
  rt::Ev on = rt::Ev::Down;
};

// Wires `hotspot` (hand cursor and handler) to open `zoom.view`.
void wireZoom(rt::DisplayObject* hotspot, const Zoom& zoom);

class ZoomHotspot : public PatternClip {
 protected:
  void created() override { stop(); }
  // Wires the child `name` of this clip; the state frame that holds it calls this.
  void arm(const std::string& name, const Zoom& zoom) { wireZoom(child(name), zoom); }
};

}  // namespace engine
