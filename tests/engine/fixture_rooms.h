// Two fixture rooms on the engine, configured in opposite ways on every variation point,
// their clips, and a fake shell that records what the rooms ask of it. The level-2 shaped
// room is laid out as a room under rooms/ would be, in fixture_room/.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/shell_api.h"
#include "engine/room.h"
#include "runtime/runtime.h"
#include "tests/engine/fixture_room/room.h"

namespace fixture {

// A shell stand-in: records the calls and owns `options` and `ophide`.
class FakeShell : public rt::Clip, public common::ShellApi {
 public:
  FakeShell();
  void interAdFun() override { calls.push_back("interAdFun"); }
  void startClock(int level) override { calls.push_back("startClock" + std::to_string(level)); }
  void stopClock(int level) override { calls.push_back("stopClock" + std::to_string(level)); }
  void scoreFunc(int level) override { calls.push_back("scoreFunc" + std::to_string(level)); }
  void incFunc() override { calls.push_back("incFunc"); }
  rt::DisplayObject* options() override { return options_.get(); }
  rt::DisplayObject* ophide() override { return ophide_.get(); }
  void gotoScreen(const std::string& label) override { calls.push_back("goto:" + label); }
  int currentLevel() const override { return 2; }
  int count(const std::string& call) const;
  void init();
  std::vector<std::string> calls;

 private:
  std::shared_ptr<rt::Clip> options_, ophide_;
};

engine::RoomConfig configB();

// The level-2 shaped room built from the configuration left in pending(): a test states
// its own rules or panels on top of configA() and builds the room with them.
class ConfiguredRoom : public FixtureRoom {
 public:
  ConfiguredRoom() : FixtureRoom(pending()) {}
  static engine::RoomConfig& pending();
  ROOM_COUNTER(taps, 0);
  ROOM_FLAG(ph6);
  ROOM_FLAG(ph7);
  ROOM_FLAG(ph8);
};

// The other way: other names, six pages, start at once, one shared blocker, instant
// panels closed on press keeping the selection, removal sweep, two glows, view-keyed
// rules, counted pick-ups, 200 ms steps owned by the room, final-score ending.
class FixtureRoomB : public engine::Room {
 public:
  FixtureRoomB();
  void startGame() override;
  ROOM_FLAG(bt1);
  ROOM_FLAG(bt2);
  ROOM_COUNTER(gcout1, 0);
  ROOM_COUNTER(gtcout1, 0);
  ROOM_COUNTER(objcout, 0);
  void bg1();
  void z1();
  void z2();
  void z3();
};

// Registers the rooms and clips and loads the fixture artwork. The level-2 shaped room is
// registered under `roomClass` (the shell creates rooms by the class name "level" + N).
void registerAll(rt::Runtime& rt, const std::string& roomClass = "fixture2");

}  // namespace fixture
