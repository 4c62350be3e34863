/*
 * Carries a close-up from frame to frame, with clicks and flags as the triggers. The counter sets
 * open18 and opens its sibling box directly; a box or icon built later reads the flag instead.
 */
#include "rooms/level5/panels/grid_content.h"

#include "engine/pickup_spot.h"
#include "rooms/level5/clips/scene.h"
#include "rooms/level5/room.h"

namespace rooms {

void Level5GridContent::item6() {
  stop();
  engine::offerPickups(*this);
}

void Level5GridContent::hotspot() {
  stop();
  l5::armClick(child("zs333"), "zs333", [this] {
    setFlag("open19");
    gotoAndStop(5);
  });
}

void Level5GridContent::boxShown() {
  stop();
  if (auto* r = dynamic_cast<level5*>(room())) r->iconFrame(3, 5);
}

void Level5GridBox::closed() {
  stop();
  if (flag("open18")) gotoAndStop(2);
}

void Level5GridBox::open() {
  stop();
  engine::offerPickups(*this);
}

void Level5Counter::counting() {
  stop();
  l5::armClick(child("zs33"), "zs33", [this] {
    // Armed once on frame 1 and kept through the count; the guard stops clicks from going past
    // frame 23.
    if (currentFrame() < kLastFrame) gotoAndStop(currentFrame() + 1);
  });
}

void Level5Counter::done() {
  stop();
  setFlag("open18");
  // The box may be absent; open18 is already set by then, so it opens when next built.
  if (auto* box = parent() ? parent()->child("box") : nullptr; box && box->asClip())
    box->asClip()->gotoAndStop(2);
}

void Level5GridIcon::boxStage() {
  stop();
  if (!flag("open18")) return;
  if (auto* b = child("box"); b && b->asClip()) b->asClip()->gotoAndStop(2);
}

}  // namespace rooms
