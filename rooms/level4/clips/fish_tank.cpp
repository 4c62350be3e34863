/*
 * Leads the tank from its net target through the pulls to the offered item, and keeps the back
 * button hidden from netIn until netOut restores it.
 */
#include "rooms/level4/clips/fish_tank.h"

#include "rooms/level4/clips/scene_kit.h"

namespace rooms::l4 {

namespace {

void showBack(engine::Room* room, bool on) {
  if (!room) return;
  if (auto* back = room->part(room->config().names.backButton)) back->visible = on;
}

}  // namespace

void FishTank::unlocked() {
  usable(*this, "net_hit");
}

void FishTank::netIn() {
  showBack(room(), false);
  // Armed once on frame 3, it adds one to whatever frame is showing.
  press(
      *this, "net_hit1", [this] { gotoAndStop(currentFrame() + 1); }, false);
}

void FishTank::netOut() {
  setFlag("a35");
  showBack(room(), true);
  offerAll(*this);
}

void DrawerDoor::opened() {
  offerAll(*this);
}

}  // namespace rooms::l4
