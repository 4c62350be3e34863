// A room on the runtime's fakes for the room tests: a stand-in shell that records what the
// room asks of it, and helpers that tap and drag through real hit testing.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "common/shell_api.h"
#include "engine/room.h"
#include "runtime/fakes.h"
#include "runtime/runtime.h"

namespace roomtest {

class RecordingShell : public rt::Clip, public common::ShellApi {
 public:
  explicit RecordingShell(int level) : level_(level) {}
  void interAdFun() override {
    calls.push_back("interAdFun");
    if (onAdvert) onAdvert();
  }
  void startClock(int level) override { calls.push_back("startClock" + std::to_string(level)); }
  void stopClock(int level) override { calls.push_back("stopClock" + std::to_string(level)); }
  void scoreFunc(int level) override { calls.push_back("scoreFunc" + std::to_string(level)); }
  void incFunc() override { calls.push_back("incFunc"); }
  rt::DisplayObject* options() override { return options_.get(); }
  rt::DisplayObject* ophide() override { return ophide_.get(); }
  void gotoScreen(const std::string& label) override { calls.push_back("goto:" + label); }
  int currentLevel() const override { return level_; }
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
  std::function<void()> onAdvert;  // runs at each advert request

 private:
  int level_;
  std::shared_ptr<rt::Clip> options_, ophide_;
};

// How a room is set up and walked: its classes, artwork, the class of the room, its level,
// how long its start takes, the view `go` leaves through (none: `go` moves straight there),
// how the bar's pages turn and the path of a bar item before its number.
struct RoomSetup {
  void (*registerRoom)(rt::ClassRegistry&);
  const char* artwork;
  const char* roomClass;
  int level;
  double startMs;
  const char* hubView;
  int pageTurns;      // page turns `select` tries at the most
  double pageWaitMs;  // the wait after each page turn (0: none)
  const char* barItem = "inventory.obj";
};

template <class RoomT>
struct RoomHarness {
  rt::FakeServices fakes{};
  std::unique_ptr<rt::Runtime> rt;
  std::shared_ptr<RecordingShell> shell;
  std::shared_ptr<rt::Clip> roomClip;
  RoomT* room = nullptr;

  explicit RoomHarness(const RoomSetup& setup) : setup_(setup) {
    rt = std::make_unique<rt::Runtime>(rt::makeFakeServices(&fakes));
    setup.registerRoom(rt->classes());
    rt->library().loadFile(setup.artwork);
    rt->library().validate(rt->classes());
    shell = std::make_shared<RecordingShell>(setup.level);
    rt->stage().addChild(shell);
    shell->place();
    roomClip = rt->createClass(setup.roomClass);
    room = dynamic_cast<RoomT*>(roomClip.get());
    rt->stage().addChild(roomClip);
    rt->advanceFrames(1);  // the lead-in frame plays into "bg1"
    wait(setup.startMs);   // the room has started
  }

  rt::DisplayObject* obj(const std::string& path) const { return room->find(path); }
  rt::Clip* clip(const std::string& path) const {
    auto* o = obj(path);
    return o ? o->asClip() : nullptr;
  }
  int frame(const std::string& path) const {
    auto* c = clip(path);
    return c ? c->currentFrame() : 0;
  }
  bool shown(const std::string& path) const {
    auto* o = obj(path);
    return o && o->visible;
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
  // A tap at the centre of the object through hit testing; it must land on the object.
  void tap(const std::string& path) {
    rt::DisplayObject* o = obj(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(reaches(path)) << "a tap on " << path << " does not reach it";
    rt::Point p = o->boundsOnStage().centre();
    rt->pointerDown(p);
    rt->pointerUp(p);
  }
  // A press on `path`, moves through the stage points, and the release at the last one.
  void drag(const std::string& path, const std::vector<rt::Point>& through) {
    rt::DisplayObject* o = obj(path);
    ASSERT_NE(o, nullptr) << path;
    rt->pointerDown(o->boundsOnStage().centre());
    for (rt::Point p : through) rt->pointerMove(p);
    rt->pointerUp(through.empty() ? o->boundsOnStage().centre() : through.back());
  }
  void wait(double ms) { rt->advance(ms); }
  // A room flag, or the engine's state by the room's name for it ("pc").
  bool flag(const std::string& n) const {
    if (room->flags().has(n)) return room->flags().get(n);
    auto v = room->readField(n);
    return v && std::holds_alternative<bool>(*v) && std::get<bool>(*v);
  }
  int count(const std::string& n) const { return room->flags().getInt(n); }
  void set(std::initializer_list<const char*> names) {
    for (const char* n : names) room->flags().set(n, true);
  }
  std::string view() const { return room->currentLabel(); }
  // Enters a view afresh (from another view when it is the one shown).
  void go(const std::string& label) {
    if (setup_.hubView && room->currentLabel() == label) {
      const std::string hub = setup_.hubView;
      room->goView(label == hub ? "bg1" : hub);
    }
    room->goView(label);
  }
  // Item n put into the bar without walking to it.
  void give(int n) { room->pickUp(n, nullptr); }
  // The path of item n's bar item.
  std::string barItemPath(int n) const { return setup_.barItem + std::to_string(n); }
  // Selects item n, turning the bar's pages until it shows.
  void select(int n) {
    const std::string item = barItemPath(n);
    for (int i = 0; i < setup_.pageTurns && !reaches(item); ++i) {
      tap(room->itemRefid(n) > 5 * (room->page() + 1) ? "next_inv" : "prev_inv");
      if (setup_.pageWaitMs > 0) wait(setup_.pageWaitMs);
    }
    tap(item);
  }
  // Selects item n and taps `target`.
  void use(int n, const std::string& target) {
    select(n);
    tap(target);
  }
  // A child that stays on `holder` whatever frame it shows: a target left armed.
  rt::DisplayObject* stayingChild(const std::string& holder, const std::string& name) {
    auto c = std::make_shared<rt::Clip>();
    c->name = name;
    auto* h = obj(holder);
    return h ? h->addChild(c) : nullptr;
  }

 private:
  RoomSetup setup_;
};

// Every object below `root` that takes presses or clicks, by its path from `root`, sorted:
// what a view, a panel or a frame armed, to hold against what it arms when shown again.
inline std::vector<std::string> pressable(const rt::DisplayObject& root) {
  std::vector<std::string> out;
  std::function<void(const rt::DisplayObject&, const std::string&)> walk =
      [&](const rt::DisplayObject& o, const std::string& path) {
        for (const auto& c : o.children()) {
          const std::string p = path.empty() ? c->name : path + "." + c->name;
          if (c->hasAny(rt::Ev::Down) || c->hasAny(rt::Ev::Click)) out.push_back(p);
          walk(*c, p);
        }
      };
  walk(root, "");
  std::sort(out.begin(), out.end());
  return out;
}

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

}  // namespace roomtest
