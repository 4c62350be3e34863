/*
 * Opens two places, each from its closed frame by a flag or through an opening animation that
 * starts on frame 2. Place1 simply plays to its open frame, while Place2 blocks input and hands
 * over to a chain of timed steps that ends in onRest().
 */
#include "rooms/level5/clips/place.h"

#include "engine/display_copy.h"
#include "engine/pickup_spot.h"
#include "engine/state_restore.h"
#include "engine/zoom_hotspot.h"
#include "rooms/level5/clips/scene.h"

namespace rooms {

namespace {
constexpr int kPlace1Open = 20;
constexpr int kPlace2Open = 11;
}  // namespace

void Level5Place1::define(rt::ClassRegistry& reg) {
  reg.define<Level5Place1>("Level5Place1")
      .script(1, &Level5Place1::closed)
      .script(2, &Level5Place1::opening)
      .script(kPlace1Open, &Level5Place1::open);
}

void Level5Place1::closed() {
  stop();
  // A place that is already open jumps to frame 20 and skips the slide.
  engine::restore(*this, {{"use1", kPlace1Open}});
}

void Level5Place1::opening() {
  // The rule only shows frame 2; the slide runs on by itself.
  play();
}

void Level5Place1::open() {
  stop();
  engine::wireZoom(child("zss5"), {"zoom5", "", false, rt::Ev::Click});
  engine::hideTaken(*this);  // the picture of item 4 in the niche
}

void Level5Place2::define(rt::ClassRegistry& reg) {
  auto b = reg.define<Level5Place2>("Level5Place2")
               .script(1, &Level5Place2::closed)
               .script(2, &Level5Place2::opening);
  engine::bindChain(b, l5::plainSteps(3, kPlace2Open), kPlace2Open);
}

void Level5Place2::closed() {
  stop();
  engine::restore(*this, {{"use2", kPlace2Open}});
}

void Level5Place2::opening() {
  stop();
  l5::block(*this);
  stepTo(3);
}

void Level5Place2::onRest() {
  engine::offerPickups(*this);
}

// The clip that raised the blocker is gone by then, so the room itself is passed to
// lowerBlockers().
std::function<void()> Level5Place2::orphanRest() {
  return l5::endLater(*this, kPlace2Open, [](engine::Room& r) { r.lowerBlockers(r); });
}

}  // namespace rooms
