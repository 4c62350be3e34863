/*
 * Turns the lock one frame a press, each turn leaving its flag, until frame 5 records the open
 * door and changes the view. The door itself only arms its way through on frame 5.
 */
#include "rooms/level4/clips/doors.h"

namespace rooms::l4 {

namespace {
// The flag each frame of the lock records, and the turn it arms.
constexpr const char* kTurnFlag[] = {"", "", "a17", "a18", "a19"};
// Both tables are indexed by frame, slots 0 and 1 being padding: frame 3 sets a18 and arms
// key_hit1.
constexpr const char* kTurn[] = {"", "", "key_hit", "key_hit1", "key_hit2"};
}  // namespace

void DoorLock::define(rt::ClassRegistry& reg) {
  auto b = reg.define<DoorLock>("L4DoorLock");
  for (int f = 2; f <= 4; ++f) {
    b.script(f, std::function<void(DoorLock&)>([f](DoorLock& c) { c.turned(f); }));
  }
  b.script(5, &DoorLock::opened);
}

void DoorLock::turned(int frame) {
  setFlag(kTurnFlag[frame]);
  press(*this, kTurn[frame], [this, frame] { gotoAndStop(frame + 1); });
}

void DoorLock::opened() {
  setFlag("a20");
  // The flag is set first, so the new view can already read it.
  if (engine::Room* r = room()) r->goView("z31");
}

void Door::define(rt::ClassRegistry& reg) {
  reg.define<Door>("L4Door").script(5, &Door::opened);
}

void Door::opened() {
  engine::Room* r = room();
  if (!r) return;
  press(
      *this, "door_hit1", [r] { r->goView("z1"); }, false);
}

}  // namespace rooms::l4
