// The switch clips of level 5: three clicks on zs61, the first only once item 15 has been
// used on target 7 (use7), the third setting open11. The switch of "zoom16" then takes the
// room back to "zoom15" 300 ms later, even if the view was left; the one of "bg2" stays.
#pragma once

#include "engine/pattern_clip.h"
#include "runtime/registry.h"

namespace rooms {

class Level5Switch : public engine::PatternClip {
 public:
  static void define(rt::ClassRegistry& reg);
  static constexpr int kDone = 4;

 protected:
  void created() override;

 private:
  void click();  // one step a click
};

class Level5ReturnSwitch : public Level5Switch {
 public:
  static void define(rt::ClassRegistry& reg);
  void done();  // frame 4: the room on "zoom15" 300 ms later
};

}  // namespace rooms
