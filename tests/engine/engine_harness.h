// A runtime on fakes with the fake shell and one fixture room on the stage, and helpers
// that tap through real hit testing and check the bar's invariants.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "fixture_rooms.h"
#include "runtime/fakes.h"
#include "runtime/runtime.h"

namespace fixture {

struct Harness {
  rt::FakeServices fakes{};
  std::unique_ptr<rt::Runtime> rt;
  std::shared_ptr<FakeShell> shell;
  std::shared_ptr<rt::Clip> roomClip;
  engine::Room* room = nullptr;

  // The level-2 shaped room on a configuration of the test's own.
  explicit Harness(engine::RoomConfig config,
                   const std::function<void(rt::ClassRegistry&)>& classes = {})
      : Harness(with(std::move(config)), classes) {}

  // `classes` binds a test's own clip classes before any clip is created.
  explicit Harness(const std::string& roomClass = "fixture2",
                   const std::function<void(rt::ClassRegistry&)>& classes = {}) {
    rt = std::make_unique<rt::Runtime>(rt::makeFakeServices(&fakes));
    registerAll(*rt);
    if (classes) classes(rt->classes());
    shell = std::make_shared<FakeShell>();
    rt->stage().addChild(shell);
    shell->init();
    roomClip = rt->createClass(roomClass);
    room = dynamic_cast<engine::Room*>(roomClip.get());
    rt->stage().addChild(roomClip);
    rt->advanceFrames(1);  // frame 1 plays into the first hub
  }

  static std::string with(engine::RoomConfig config) {
    ConfiguredRoom::pending() = std::move(config);
    return "fixtureConfigured";
  }
  template <class T>
  T& as() {
    return *dynamic_cast<T*>(room);
  }
  rt::DisplayObject* obj(const std::string& path) const { return room->find(path); }
  // Pointer down and up at the centre of the object; returns what was hit.
  rt::DisplayObject* tap(rt::DisplayObject* o) {
    EXPECT_NE(o, nullptr);
    if (!o) return nullptr;
    rt::Point p = o->boundsOnStage().centre();
    rt::DisplayObject* hit = rt->hitTest(p);
    rt->pointerDown(p);
    rt->pointerUp(p);
    return hit;
  }
  rt::DisplayObject* tap(const std::string& path) { return tap(obj(path)); }
  // Whether a tap at the object's centre reaches it (or one of its children).
  bool reaches(const std::string& path) {
    rt::DisplayObject* o = obj(path);
    if (!o) return false;
    for (auto* h = rt->hitTest(o->boundsOnStage().centre()); h; h = h->parent()) {
      if (h == o) return true;
    }
    return false;
  }
  void wait(double ms) { rt->advance(ms); }
  // A room flag, or the engine's state by its game name.
  bool flag(const std::string& n) const {
    if (room->flags().has(n)) return room->flags().get(n);
    auto v = room->readField(n);
    if (!v) return false;
    if (auto* b = std::get_if<bool>(&*v)) return *b;
    if (auto* d = std::get_if<double>(&*v)) return *d != 0;
    return false;
  }
  std::string label() const { return room->currentLabel(); }
  void go(const std::string& label) { room->goView(label); }
  void started() { wait(150); }
};

// Slots 1 .. m hold the m items held, without a gap; each item's refid names its slot,
// whose objId names the item, and the item stands where its slot stands.
inline ::testing::AssertionResult barInvariants(const engine::Room& r) {
  const int slots = r.config().slots;
  int m = r.heldCount();
  for (int k = 1; k <= slots; ++k) {
    bool held = r.slotFree(k) == 1;
    if (held != (k <= m)) return ::testing::AssertionFailure() << "slot " << k << " out of order";
    if (!held) {
      if (r.slotObj(k) != 0)
        return ::testing::AssertionFailure() << "empty slot " << k << " names an item";
      continue;
    }
    int n = r.slotObj(k);
    if (r.itemRefid(n) != k)
      return ::testing::AssertionFailure()
             << "item " << n << " refid " << r.itemRefid(n) << " in slot " << k;
    auto* it = r.barItem(n);
    auto* s = r.slotClip(k);
    if (!it || !s || it->x != s->x || it->y != s->y)
      return ::testing::AssertionFailure() << "item " << n << " is not on slot " << k;
    if (r.consumed(n))
      return ::testing::AssertionFailure() << "consumed item " << n << " in slot " << k;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace fixture
