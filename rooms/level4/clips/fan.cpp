#include "rooms/level4/clips/fan.h"

#include <vector>

#include "engine/zoom_hotspot.h"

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
  usable(*this, "fan_hit1");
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
  press(
      *this, "f_hit",
      [this] {
        if (!flag("a41")) return;  // the cradle has not been rocked yet
        setShown(child("f_hit"), false);
        gotoAndStop(8);
      },
      false);
}

void Fan::rocks() {
  if (engine::Room* r = room()) showAt(r->part("baby_mc"), 4);
  stepTo(13, kFastMs);
}

void Fan::restRoom(level4& room) {
  room.flags().set("a43", true);
}

void Fan::restClip() {
  usable(*this, "swt_hit");
  if (flag("a44")) {
    setShown(child("swt_hit"), false);
    showAt(child("baby1_mc1"), 4);
  }
}

// --- baby1_mc1 ---

void FanPart::define(rt::ClassRegistry& reg) {
  auto b = reg.define<FanPart>("L4FanPart");
  bindRun(b, 2, 4, kPartMs);
}

void FanPart::restRoom(level4& room) {
  room.flags().set("a44", true);
}

void FanPart::restClip() {
  engine::wireZoom(child("fan_hit4"), {"z43", ""});
  hideAllTaken(*this);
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
