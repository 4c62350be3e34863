#include "rooms/level5/clips/key.h"

#include "rooms/level5/clips/scene.h"

namespace rooms {

namespace {
constexpr int kItem = 19;
}  // namespace

void Level5Key::define(rt::ClassRegistry& reg) {
  auto b = reg.define<Level5Key>("Level5Key");
  for (int f = 2; f <= kLast; ++f) b.script(f, &Level5Key::turn);
}

void Level5Key::turn() {
  stop();
  engine::Room* r = room();
  if (!r) return;
  const int f = currentFrame();
  if (f == 2) l5::block(*this);
  // The chain is the room's: gone before a step, the key still turns on the room's clock.
  r->stepDelay(
      *this, r->config().stepMs,
      [this, f, r] {
        if (f < kLast) {
          gotoAndStop(f + 1);
        } else {
          turned(*r, this);
        }
      },
      l5::endLater(*this, kLast + 1, [](engine::Room& room) { turned(room, nullptr); }),
      engine::Owner::Room);
}

void Level5Key::turned(engine::Room& room, const rt::DisplayObject* key) {
  if (room.inBar(kItem)) {
    if (rt::DisplayObject* it = room.barItem(kItem)) it->visible = true;
  }
  // With the key gone its reasons go as those of a gone clip.
  room.lowerBlockers(key ? *key : static_cast<const rt::DisplayObject&>(room));
  room.goView("zoom8");
}

}  // namespace rooms
