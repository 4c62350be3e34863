#include "rooms/level4/clips/key_door.h"

namespace rooms::l4 {

void KeyDoor::define(rt::ClassRegistry& reg) {
  reg.define<KeyDoor>("L4KeyDoor")
      .script(2, &KeyDoor::unlocking)
      .script(3, &KeyDoor::unlocked)
      .script(4, &KeyDoor::turned);
}

void KeyDoor::unlocking() {
  // No blocker: a player leaving within the step finds the door unlocked on return, the
  // view bringing it on from `a36`.
  setFlag("a36");
  delay(100, [this] { gotoAndStop(3); });
}

void KeyDoor::unlocked() {
  setFlag("a37");
  press(*this, "c_hit1", [this] { gotoAndStop(4); });
}

void KeyDoor::turned() {
  setFlag("a38");
  press(*this, "c_hit2", [this] {
    setFlag("a39");
    if (engine::Room* r = room()) r->goView("z33");
  });
}

void KeyDoorCopy::define(rt::ClassRegistry& reg) {
  reg.define<KeyDoorCopy>("L4KeyDoorCopy").script(6, &KeyDoorCopy::open);
}

void KeyDoorCopy::open() {
  hideAllTaken(*this);
  restoreChild(*this, "baby_mc", {{"a40", 2}, {"a41", 3}, {"a43", 4}});
}

void OpenKeyDoor::define(rt::ClassRegistry& reg) {
  reg.define<OpenKeyDoor>("L4OpenKeyDoor").script(6, &OpenKeyDoor::open);
}

void OpenKeyDoor::open() {
  engine::Room* r = room();
  if (!r) return;
  hideAllTaken(*this);
  press(*this, "keydoor_hit1", [r] { r->goView("z34"); });
  press(*this, "keydoor_hit2", [r] { r->goView("z36"); });
  // Nothing is left to take behind the door once both items are taken.
  if (flag("temp21") && flag("temp22")) {
    if (auto* h = child("keydoor_hit1")) h->visible = false;
  }
  restoreChild(*this, "baby_mc", {{"a40", 2}, {"a41", 3}, {"a43", 4}});
}

}  // namespace rooms::l4
