#include "rooms/level5/puzzles/so3.h"

#include "rooms/level5/room.h"

namespace rooms {

namespace {

constexpr double kArmMs = 100;
constexpr double kSuccessMs = 300;
constexpr int kTarget[] = {0, 8, 6, 8, 6, 8, 6};

}  // namespace

void so3::created() {
  delay(kArmMs, [this] {
    for (int n = 1; n <= 6; ++n) {
      if (auto* s = child("s" + std::to_string(n))) {
        s->hand = true;
        s->on(rt::Ev::Down, "click_fun", [this, n](rt::PointerEvent&) { press(n); });
      }
    }
  });
}

void so3::press(int n) {
  rt::DisplayObject* o = child("s" + std::to_string(n));
  rt::Clip* c = o ? o->asClip() : nullptr;
  if (!c) return;
  c->gotoAndStop(c->currentFrame() >= 11 ? 2 : c->currentFrame() + 1);
  auto* r = dynamic_cast<level5*>(room());
  if (!r || !r->open15) return;
  for (int k = 1; k <= 6; ++k) {
    rt::DisplayObject* s = child("s" + std::to_string(k));
    if (!s || !s->asClip() || s->asClip()->currentFrame() != kTarget[k]) return;
  }
  for (int k = 1; k <= 6; ++k) {
    if (auto* s = child("s" + std::to_string(k))) {
      s->hand = false;
      s->off(rt::Ev::Down, "click_fun");
    }
  }
  // The success belongs to the room: it runs even when the view is left meanwhile, and
  // reaches the box only while it is on screen.
  r->delay(kSuccessMs, [r] { r->symbolsSolved(); });
}

}  // namespace rooms
