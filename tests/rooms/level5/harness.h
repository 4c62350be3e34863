// The level 2 room on the runtime's fakes, with a stand-in shell that records what the
// room asks of it, and helpers that tap through real hit testing.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/shell_api.h"
#include "rooms/level5/register.h"
#include "rooms/level5/room.h"
#include "runtime/fakes.h"
#include "runtime/runtime.h"

namespace level5test {

class RecordingShell : public rt::Clip, public common::ShellApi {
 public:
  void interAdFun() override { calls.push_back("interAdFun"); }
  void startClock(int level) override { calls.push_back("startClock" + std::to_string(level)); }
  void stopClock(int level) override { calls.push_back("stopClock" + std::to_string(level)); }
  void scoreFunc(int level) override { calls.push_back("scoreFunc" + std::to_string(level)); }
  void incFunc() override { calls.push_back("incFunc"); }
  rt::DisplayObject* options() override { return options_.get(); }
  rt::DisplayObject* ophide() override { return ophide_.get(); }
  void gotoScreen(const std::string& label) override { calls.push_back("goto:" + label); }
  int currentLevel() const override { return 5; }
  int count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call ? 1 : 0;
    return n;
  }
  void place() {
    for (auto* p : {&options_, &ophide_}) {
      *p = std::make_shared<rt::Clip>();
      addChild(*p);
    }
    options_->name = "options";
    ophide_->name = "ophide";
    ophide_->visible = false;
  }
  std::vector<std::string> calls;

 private:
  std::shared_ptr<rt::Clip> options_, ophide_;
};

struct Level5 {
  rt::FakeServices fakes{};
  std::unique_ptr<rt::Runtime> rt;
  std::shared_ptr<RecordingShell> shell;
  std::shared_ptr<rt::Clip> roomClip;
  rooms::level5* room = nullptr;

  Level5() {
    rt = std::make_unique<rt::Runtime>(rt::makeFakeServices(&fakes));
    rooms::registerLevel5(rt->classes());
    rt->library().loadFile(LEVEL5_ARTWORK);
    rt->library().validate(rt->classes());
    shell = std::make_shared<RecordingShell>();
    rt->stage().addChild(shell);
    shell->place();
    roomClip = rt->createClass("level5");
    room = dynamic_cast<rooms::level5*>(roomClip.get());
    rt->stage().addChild(roomClip);
    wait(50);  // "bg1" asks for the start 10 ms after its entry
  }

  rt::DisplayObject* obj(const std::string& path) const { return room->find(path); }
  int frame(const std::string& path) const {
    auto* o = obj(path);
    rt::Clip* c = o ? o->asClip() : nullptr;
    return c ? c->currentFrame() : 0;
  }
  bool shown(const std::string& path) const {
    auto* o = obj(path);
    return o && o->visible;
  }
  // A tap at the centre of the object through hit testing; it must land on the object.
  void tap(const std::string& path) {
    rt::DisplayObject* o = obj(path);
    ASSERT_NE(o, nullptr) << path;
    rt::Point p = o->boundsOnStage().centre();
    bool reached = false;
    for (auto* h = rt->hitTest(p); h; h = h->parent()) reached = reached || h == o;
    ASSERT_TRUE(reached) << "a tap on " << path << " does not reach it";
    rt->pointerDown(p);
    rt->pointerUp(p);
  }
  // Whether a tap at the object's centre would reach it.
  bool reaches(const std::string& path) const {
    rt::DisplayObject* o = obj(path);
    if (!o) return false;
    for (auto* h = rt->hitTest(o->boundsOnStage().centre()); h; h = h->parent()) {
      if (h == o) return true;
    }
    return false;
  }
  void wait(double ms) { rt->advance(ms); }
  bool flag(const std::string& n) const { return room->flags().get(n); }
  int count(const std::string& n) const { return room->flags().getInt(n); }
  void set(std::initializer_list<const char*> names) {
    for (const char* n : names) room->flags().set(n, true);
  }
  std::string view() const { return room->currentLabel(); }
  // Enters a view afresh (from another view when it is the one shown).
  void go(const std::string& label) {
    if (room->currentLabel() == label) room->goView(label == "bg2" ? "bg1" : "bg2");
    room->goView(label);
  }
  bool ophide() const { return shell->ophide()->visible; }
  // Item n put into the bar without walking to it.
  void give(int n) { room->pickUp(n, nullptr); }
  // Selects item n (turning the bar's pages until it shows) and taps `target`.
  void use(int n, const std::string& target) {
    select(n);
    tap(target);
  }
  void select(int n) {
    const std::string item = "storagedevice.stobj" + std::to_string(n);
    for (int i = 0; i < 5 && !reaches(item); ++i) {
      int slot = room->itemRefid(n);
      if (slot > 5 * (room->page() + 1)) {
        tap("next_inv");
      } else {
        tap("prev_inv");
      }
      wait(600);
    }
    tap(item);
  }
};

// Slots 1 .. m hold the m items held, without a gap, each naming the other.
inline ::testing::AssertionResult barWhole(const engine::Room& r) {
  int m = r.heldCount();
  for (int k = 1; k <= r.config().slots; ++k) {
    bool held = r.slotFree(k) == 1;
    if (held != (k <= m)) return ::testing::AssertionFailure() << "slot " << k << " out of order";
    if (held && r.itemRefid(r.slotObj(k)) != k)
      return ::testing::AssertionFailure() << "slot " << k << " and its item disagree";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace level5test
