#include "rooms/level4/clips/fan.h"

#include <string>
#include <vector>

#include "engine/display_copy.h"
#include "engine/zoom_hotspot.h"
#include "rooms/level4/room.h"

namespace rooms::l4 {

namespace {

constexpr double kSlowMs = 400;  // the fan's first four steps
constexpr double kFastMs = 200;  // its fourteen later steps
constexpr double kPartMs = 300;  // the steps of the part its switch moves
constexpr double kBackMs = 100;  // the motor's way back to the fan

void setShown(rt::DisplayObject* o, bool shown) {
  if (o) o->visible = shown;
}

void showAt(rt::DisplayObject* o, int frame) {
  if (rt::Clip* c = o ? o->asClip() : nullptr) c->gotoAndStop(frame);
}

// A use target of the clip, served by the room's scene handler.
void useTarget(rt::DisplayObject* o) {
  auto* room = dynamic_cast<level4*>(engine::roomOf(o));
  if (!o || !room) return;
  o->hand = true;
  o->on(rt::Ev::Down, "hitobject", [room](rt::PointerEvent& e) { room->hitobject(e); });
}

}  // namespace

// --- faan_mc ---

void Fan::define(rt::ClassRegistry& reg) {
  auto b = reg.define<Fan>("L4Fan");
  b.script(2, &Fan::fitted);
  b.script(4, &Fan::ready);
  b.script(8, std::function<void(Fan&)>([](Fan& f) { f.begin(9, kSlowMs); }));
  b.script(12, &Fan::rocks);
  std::vector<engine::Step> steps = {{9, 10, kSlowMs}, {10, 11, kSlowMs}, {11, 12, kSlowMs}};
  for (int f = 13; f <= 25; ++f) steps.push_back({f, f + 1, kFastMs});
  engine::bindChain(b, steps, 26);
}

void Fan::fitted() {
  setShown(child("hand"), false);
  useTarget(child("fan_hit1"));
  engine::wireZoom(child("fan_hit2"), {"z40", "", true});
  if (flag("b17")) {
    setShown(child("fan_hit1"), false);
    if (auto* c = child("ctton")) c->alpha = 1;
  }
  if (flag("b18")) {
    setShown(child("fan_hit2"), false);
    setShown(child("hand"), true);
  }
}

void Fan::ready() {
  rt::DisplayObject* start = child("f_hit");
  if (!start) return;
  start->hand = true;
  start->on(rt::Ev::Down, "fanhit1fn", [this](rt::PointerEvent& e) {
    if (!flag("a41")) return;  // the cradle has not been rocked yet
    if (e.current) e.current->visible = false;
    gotoAndStop(8);
  });
}

void Fan::rocks() {
  if (engine::Room* r = room()) showAt(r->part("baby_mc"), 4);
  stepTo(13, kFastMs);
}

void Fan::arrived() {
  useTarget(child("swt_hit"));
  if (flag("a44")) {
    setShown(child("swt_hit"), false);
    showAt(child("baby1_mc1"), 4);
  }
}

// --- baby1_mc1 ---

void FanPart::define(rt::ClassRegistry& reg) {
  auto b = reg.define<FanPart>("L4FanPart");
  b.script(2, std::function<void(FanPart&)>([](FanPart& p) { p.begin(3, kPartMs); }));
  engine::bindChain(b, {{3, 4, kPartMs}}, 4);
}

void FanPart::arrived() {
  engine::wireZoom(child("fan_hit4"), {"z43", ""});
  engine::hideTaken(*this);
}

// --- fan_mc ---

void FanMotor::define(rt::ClassRegistry& reg) {
  reg.define<FanMotor>("L4FanMotor").script(3, &FanMotor::fitted);
}

void FanMotor::fitted() {
  engine::Room* r = room();
  if (!r) return;
  // The step dies with the clip: a player who left "z40" meanwhile stays where they went.
  r->stepDelay(*this, kBackMs, [r] { r->goView("z39"); });
}

}  // namespace rooms::l4
