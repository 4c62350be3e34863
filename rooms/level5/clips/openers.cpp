/*
 * Binds clips that have a closed and an open frame. The closed script stops, arms what can open
 * the clip, and restores last, so a clip whose flag is already set goes straight to its open
 * frame. The open script then wires pick-ups or zooms, which therefore happens on a fresh opening
 * and on a later visit alike.
 */
#include "rooms/level5/clips/openers.h"

#include "engine/display_copy.h"
#include "engine/pickup_spot.h"
#include "engine/state_restore.h"
#include "engine/zoom_hotspot.h"
#include "rooms/level5/clips/scene.h"

namespace rooms {

namespace {
template <class T>
void defineOpener(rt::ClassRegistry& reg, const char* name) {
  reg.define<T>(name).script(1, &T::closed).script(2, &T::open);
}
}  // namespace

void Level5ClickOpener::closed() {
  stop();
  // Captured by value below, because the click arrives after closed() has returned.
  const std::string flagName = openFlag();
  l5::armClick(child(hotspot()), hotspot(), [this, flagName] {
    setFlag(flagName);
    gotoAndStop(2);
  });
  engine::restore(*this, {{flagName, 2}});
}

void Level5ClickOpener::open() {
  stop();
  engine::offerPickups(*this);
}

void Level5Drawer::define(rt::ClassRegistry& reg) {
  defineOpener<Level5Drawer>(reg, "Level5Drawer");
}
void Level5Cover::define(rt::ClassRegistry& reg) {
  defineOpener<Level5Cover>(reg, "Level5Cover");
}
void Level5Shelf::define(rt::ClassRegistry& reg) {
  defineOpener<Level5Shelf>(reg, "Level5Shelf");
}

void Level5Shelf::closed() {
  stop();
  // The two pictures are set before the restore, which may leave this frame. No click is armed
  // here: open11 has to be set elsewhere.
  if (flag("use6")) l5::showChild(*this, "bo1", 2);
  if (flag("use7")) l5::showChild(*this, "bo2", 2);
  engine::restore(*this, {{"open11", 2}});
}

void Level5Shelf::open() {
  stop();
  engine::offerPickups(*this);
}

void Level5Cabinet::define(rt::ClassRegistry& reg) {
  reg.define<Level5Cabinet>("Level5Cabinet")
      .script(1, &Level5Cabinet::closed)
      .script(kOpen, &Level5Cabinet::open);
}

void Level5Cabinet::closed() {
  stop();
  engine::restore(*this, {{"use4", kOpen}});
}

void Level5Cabinet::open() {
  stop();
  engine::wireZoom(child("zss7"), {"zoom10", "", false, rt::Ev::Click});
  engine::wireZoom(child("zss8"), {"zoom11", "", false, rt::Ev::Click});
  engine::hideTaken(*this);  // the pictures of items 11 and 13
}

}  // namespace rooms
