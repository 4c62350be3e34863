#include "rooms/level4/clips/box_closeup.h"

#include "engine/pickup_spot.h"

namespace rooms::l4 {

namespace {

constexpr double kStepMs = 200;

void lamp(engine::PatternClip& box) {
  auto* red = box.child("red");
  if (rt::Clip* c = red ? red->asClip() : nullptr; c && box.flag("a3")) c->gotoAndStop(2);
}

}  // namespace

void BoxCloseUp::define(rt::ClassRegistry& reg) {
  auto b = reg.define<BoxCloseUp>("L4BoxCloseUp");
  b.script(3, &BoxCloseUp::unlocked);
  b.script(4, std::function<void(BoxCloseUp&)>([](BoxCloseUp& c) { c.begin(5, kStepMs); }));
  engine::bindChain(b, {{5, 6}, {6, 7}}, 7, kStepMs);
}

void BoxCloseUp::created() {
  stop();
  lamp(*this);  // lit on every entry of the view once both tile puzzles are solved
}

void BoxCloseUp::unlocked() {
  rt::DisplayObject* hit = child("box_hit");
  if (!hit) return;
  hit->hand = true;
  hit->on(rt::Ev::Down, "box_hitfn", [this](rt::PointerEvent& e) {
    if (e.current) e.current->visible = false;
    gotoAndStop(4);
  });
  if (flag("a7")) {
    hit->visible = false;
    gotoAndStop(7);
  }
}

void BoxCloseUp::arrived() {
  engine::offerPickups(*this);
  lamp(*this);
}

}  // namespace rooms::l4
