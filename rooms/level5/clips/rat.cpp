/*
 * Takes a clip from waiting, through an offer, to a timed run that ends on frame 9. The flags use5
 * and th15 let a rebuilt clip skip the parts already done. From frame 4 the run holds the room's
 * blocker, so the room must be able to finish it without the clip.
 */
#include "rooms/level5/clips/rat.h"

#include "engine/pickup_spot.h"
#include "engine/state_restore.h"
#include "rooms/level5/clips/scene.h"

namespace rooms {

namespace {
constexpr int kLoaded = 3;
constexpr int kGone = 9;
}  // namespace

void Level5Rat::define(rt::ClassRegistry& reg) {
  auto b = reg.define<Level5Rat>("Level5Rat")
               .script(1, &Level5Rat::waiting)
               .script(2, &Level5Rat::fed)
               .script(kLoaded, &Level5Rat::loaded)
               .script(4, &Level5Rat::leaving);
  engine::bindChain(b, l5::plainSteps(5, kGone), kGone);
}

void Level5Rat::waiting() {
  stop();
  engine::restore(*this, {{"use5", kLoaded}});
}

void Level5Rat::fed() {
  stop();
  stepTo(kLoaded);
}

void Level5Rat::loaded() {
  stop();
  if (rt::DisplayObject* carrier = child("rat")) engine::offerPickups(*carrier);
  if (flag("th15")) gotoAndStop(kGone);
}

void Level5Rat::leaving() {
  stop();  // the room plays the clip on from here; the steps are timed
  l5::block(*this);
  stepTo(5);
}

void Level5Rat::onRest() {
  engine::offerPickups(*this);
}

// An empty result means there is nothing to finish; otherwise the function lowers the blocker when
// frame 9 would have come.
std::function<void()> Level5Rat::orphanRest() {
  if (currentFrame() < 4) return {};  // the first step holds no blocker
  return l5::endLater(*this, kGone, [](engine::Room& r) { r.lowerBlockers(r); });
}

}  // namespace rooms
