/*
 * One button steps three wheels together and another tests them. Solving needs every wheel on
 * kTarget and open14 set. A failed test changes nothing, so the buttons stay armed.
 */
#include "rooms/level5/puzzles/so2.h"

#include "rooms/level5/room.h"

namespace rooms {

namespace {

constexpr double kStepLockMs = 300;

}  // namespace

rt::Clip* so2::piece(const char* name) const {
  rt::DisplayObject* o = child(name);
  return o ? o->asClip() : nullptr;
}

void so2::created() {
  delay(0, [this] {
    if (flag("open2")) return;  // a solved lock stays inert
    if (auto* b = child("butt")) {
      b->hand = true;
      b->on(rt::Ev::Down, "click_fun1", [this](rt::PointerEvent&) { step(); });
    }
    if (auto* b = child("butt1")) {
      b->hand = true;
      b->on(rt::Ev::Down, "click_fun2", [this](rt::PointerEvent&) { check(); });
    }
  });
}

void so2::step() {
  rt::Clip* butt = piece("butt");
  // Only frame 2 accepts a press; moving to 3 blocks repeats until the button returns.
  if (!butt || butt->currentFrame() != 2) return;
  butt->gotoAndStop(3);
  rt::Clip* first = piece("s1");
  // s1 alone decides the wrap: at 21 all three return to frame 2, otherwise each moves on one.
  const bool wrap = first && first->currentFrame() == 21;
  for (const char* w : {"s1", "s2", "s3"}) {
    if (rt::Clip* c = piece(w)) c->gotoAndStop(wrap ? 2 : c->currentFrame() + 1);
  }
}

void so2::check() {
  for (const char* w : {"s1", "s2", "s3"}) {
    rt::Clip* c = piece(w);
    if (!c || c->currentFrame() != kTarget) return;
  }
  auto* r = dynamic_cast<level5*>(room());
  if (!r || !r->open14) return;
  for (const char* b : {"butt", "butt1"}) {
    if (auto* o = child(b)) {
      o->hand = false;
      // b[4] is the terminating null of "butt" but '1' in "butt1", so each button drops its own
      // handler.
      o->off(rt::Ev::Down, b[4] ? "click_fun2" : "click_fun1");
    }
  }
  r->open2 = true;
  r->freefun1();
  engine::show(*r, "opener", 2);
  if (auto* s = r->shell()) s->interAdFun();
}

void Level5StepButton::pressed() {
  stop();
  delay(kStepLockMs, [this] { gotoAndStop(2); });
}

}  // namespace rooms
