// The box machine on the hub "bg1": fifteen states from the lit panel to the gears. Its
// state lives in the room's flags; the hub puts it back on every entry, and each state's
// script arms that state's controls.
#pragma once

#include "engine/pattern_clip.h"
#include "runtime/registry.h"

namespace rooms::l4 {

class BoxMachine : public engine::PatternClip {
 public:
  static void define(rt::ClassRegistry& reg);

  void opened();      // frame 4: the box is open, the first button ready
  void pressed(int);  // frames 5 .. 7: the first button pressed once, twice, three times
  void ready();       // frame 8: the second button
  void toRack(const char* hotspot);  // frames 9 .. 11 and 15: a hotspot to the ball rack
  void chains();                     // frame 12
  void released();                   // frame 13: the chains are off, the gears wait
  void gears();                      // frame 14

 protected:
  void created() override { stop(); }
};

}  // namespace rooms::l4
