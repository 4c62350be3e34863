/*
 * Stops a box on its closed or served frame, with use6 deciding which one a newly built clip ends
 * up showing.
 */
#include "rooms/level5/clips/target_box.h"

#include "engine/state_restore.h"

namespace rooms {

void Level5TargetBox::define(rt::ClassRegistry& reg) {
  reg.define<Level5TargetBox>("Level5TargetBox")
      .script(1, &Level5TargetBox::closed)
      .script(2, std::function<void(Level5TargetBox&)>([](Level5TargetBox& c) { c.stop(); }));
}

void Level5TargetBox::closed() {
  stop();
  engine::restore(*this, {{"use6", 2}});
}

}  // namespace rooms
