// The level 1 room on the runtime's fakes, with a stand-in shell that records what the
// room asks of it, and helpers that tap through real hit testing.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/shell_api.h"
#include "rooms/level1/register.h"
#include "rooms/level1/room.h"
#include "runtime/fakes.h"
#include "runtime/runtime.h"

namespace level1test {

class FakeShell : public rt::Clip, public common::ShellApi {
 public:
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
  int currentLevel() const override { return 1; }
  int count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call ? 1 : 0;
    return n;
  }
  void init() {
    options_ = std::make_shared<rt::Clip>();
    options_->name = "options";
    ophide_ = std::make_shared<rt::Clip>();
    ophide_->name = "ophide";
    addChild(options_);
    addChild(ophide_);
  }
  std::vector<std::string> calls;
  std::function<void()> onAdvert;  // runs at each advert request

 private:
  std::shared_ptr<rt::Clip> options_, ophide_;
};

struct Harness {
  rt::FakeServices fakes{};
  std::unique_ptr<rt::Runtime> rt;
  std::shared_ptr<FakeShell> shell;
  std::shared_ptr<rt::Clip> roomClip;
  rooms::level1* room = nullptr;

  Harness() {
    rt = std::make_unique<rt::Runtime>(rt::makeFakeServices(&fakes));
    rooms::registerLevel1(rt->classes());
    rt->library().loadFile(LEVEL1_ARTWORK);
    rt->library().validate(rt->classes());
    shell = std::make_shared<FakeShell>();
    rt->stage().addChild(shell);
    shell->init();
    roomClip = rt->createClass("level1");
    room = dynamic_cast<rooms::level1*>(roomClip.get());
    rt->stage().addChild(roomClip);
    rt->advanceFrames(1);  // frame 1 plays into "bg1"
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
  // A tap at the centre of the object, through hit testing; fails the test unless it
  // lands on the object (or inside it).
  void tap(const std::string& path) {
    rt::DisplayObject* o = obj(path);
    ASSERT_NE(o, nullptr) << path;
    rt::Point p = o->boundsOnStage().centre();
    bool reached = false;
    for (auto* h = rt->hitTest(p); h; h = h->parent()) reached = reached || h == o;
    EXPECT_TRUE(reached) << "a tap on " << path << " does not reach it";
    rt->pointerDown(p);
    rt->pointerUp(p);
  }
  void wait(double ms) { rt->advance(ms); }
  // A room flag, or the engine's state by its game name ("pc").
  bool flag(const std::string& n) const {
    if (room->flags().has(n)) return room->flags().get(n);
    auto v = room->readField(n);
    return v && std::holds_alternative<bool>(*v) && std::get<bool>(*v);
  }
  int count(const std::string& n) const { return room->flags().getInt(n); }
  std::string view() const { return room->currentLabel(); }
  void go(const std::string& label) { room->goView(label); }
  // Item n picked up without walking to it.
  void give(int n) { room->pickUp(n, nullptr); }
  // Selects item n and taps `target`.
  void use(int n, const std::string& target) {
    tap("inv_box.obj" + std::to_string(n));
    tap(target);
  }
  // The use handler called on `path` directly, past any blocker over it.
  void hitDirect(const std::string& path) {
    rt::PointerEvent e;
    e.target = e.current = obj(path);
    ASSERT_NE(e.current, nullptr) << path;
    room->hitfunction(e);
  }
  void set(std::initializer_list<const char*> names) {
    for (const char* n : names) room->flags().set(n, true);
  }
  // A child that stays on `holder` whatever frame it shows: a target left armed.
  rt::DisplayObject* stayingChild(const std::string& holder, const std::string& name) {
    auto c = std::make_shared<rt::Clip>();
    c->name = name;
    auto* h = obj(holder);
    return h ? h->addChild(c) : nullptr;
  }
  bool shown(const std::string& path) const {
    auto* o = obj(path);
    return o && o->visible;
  }
};

}  // namespace level1test
