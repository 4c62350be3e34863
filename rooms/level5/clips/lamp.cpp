#include "rooms/level5/clips/lamp.h"

#include "engine/state_restore.h"
#include "engine/zoom_hotspot.h"
#include "rooms/level5/clips/scene.h"
#include "runtime/runtime.h"

namespace rooms {

namespace {
constexpr double kShortLightMs = 200;

template <class T>
void stopsOnFrame1(rt::ClassBuilder<T>& b) {
  b.script(1, std::function<void(T&)>([](T& c) { c.stop(); }));
}
}  // namespace

void Level5Lamp::define(rt::ClassRegistry& reg) {
  reg.define<Level5Lamp>("Level5Lamp").script(1, &Level5Lamp::closed).script(2, &Level5Lamp::open);
}

void Level5Lamp::closed() {
  stop();
  l5::armClick(child("zs651"), "zs651", [this] {
    if (!flag("open3")) return;  // without power the cabinet stays shut
    setFlag("open23");
    gotoAndStop(2);
  });
  engine::restore(*this, {{"open23", 2}});
}

void Level5Lamp::open() {
  stop();
  engine::wireZoom(child("zs65"), {"zoom20", "", false, rt::Ev::Click});
}

void Level5ShortLight::define(rt::ClassRegistry& reg) {
  auto b = reg.define<Level5ShortLight>("Level5ShortLight");
  stopsOnFrame1(b);
  b.script(2, &Level5ShortLight::lit);
}

void Level5ShortLight::lit() {
  stop();
  delay(kShortLightMs, [this] { gotoAndStop(1); });
}

void Level5LongLight::define(rt::ClassRegistry& reg) {
  auto b = reg.define<Level5LongLight>("Level5LongLight");
  stopsOnFrame1(b);
  b.script(2, &Level5LongLight::lit);
  b.script(kLast, &Level5LongLight::out);
}

void Level5LongLight::lit() {
  l5::block(*this);
  play();
  // Should the light be discarded while it plays (the room moved by a delay of its own),
  // its reason goes when the light would have gone dark.
  engine::Room* r = room();
  if (!r) return;
  const double playMs = (kLast - 2) * 1000.0 / rt::Runtime::kFps;
  r->stepDelay(
      *this, playMs, {}, [r] { r->lowerBlockers(*r); }, engine::Owner::Room);
}

void Level5LongLight::out() {
  stop();
  l5::unblock(*this);
  gotoAndStop(1);
}

}  // namespace rooms
