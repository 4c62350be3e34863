// level4: the fourth room, a workshop with a bedroom behind its door. Holds the room's
// flags, its hub table (tables.cpp), one entry function per view (views.cpp) and the
// room's own one-off hotspots that move it to a close-up.
#pragma once

#include <string>
#include <vector>

#include "engine/room.h"
#include "runtime/registry.h"

namespace rooms {

class level4 : public engine::Room {
 public:
  level4();

  // --- Counters and piece flags besides the flag families set up by the constructor ---
  ROOM_COUNTER(gcout, 0);   // rope pieces taken
  ROOM_COUNTER(gtcout, 0);  // rope pieces still to use
  ROOM_COUNTER(gcout1, 0);  // cotton pieces taken
  ROOM_FLAG(bt1);
  ROOM_FLAG(bt2);
  ROOM_FLAG(t1);
  ROOM_FLAG(t2);

  // The hub thumbnails' deals, new on every entry of "bg1".
  std::vector<int> genArray1, genArray2;

  bool flag(const std::string& name) const { return flags().get(name); }

  // --- Use handlers: target numbers under which each handler's rules are kept ---
  static constexpr int kScene = 100;   // hitobject: decided by item, view and flags
  static constexpr int kLaddle = 101;  // laddle_hitfun: the target in item 24's close-up
  void hitobject(rt::PointerEvent& e) { useOn(kScene, e.current); }
  void laddle_hitfun(rt::PointerEvent& e) { useOn(kLaddle, e.current); }

  // --- Views (views.cpp): one entry function per view label ---
  void bg1();
  void z1();
  void z2();
  void z3();
  void z4();
  void z5();
  void z6();
  void z7();
  void z8();
  void z9();
  void z10();
  void z11();
  void z12();
  void z13();
  void z14();
  void z15();
  void z16();
  void z17();
  void z18();
  void z19();
  void z20();
  void z21();
  void z22();
  void z23();
  void z24();
  void z25();
  void z26();
  void z27();
  void z28();
  void z29();
  void z30();
  void z31();
  void z32();
  void z33();
  void z34();
  void z35();
  void z36();
  void z37();
  void z38();
  void z39();
  void z40();
  void z41();
  void z42();
  void z43();
  void z44();
  void z45();
  void z46();

  // Names the code reads back that lie outside the room's ranges; the game does not load
  // with any of them.
  std::vector<std::string> artworkProblems() const override;
  static std::vector<std::string> namesProblems(const rt::Library& lib);

 private:
  // A view's one-off hotspot: on press it hides itself when `hides`, and moves the room.
  void oneOff(const std::string& hotspot, const std::string& label, bool hides);
  void wirePickup(const std::string& name);
  void wireTarget(const std::string& name);
  // A close-up's entry from its row of the view table (views.cpp).
  void enterCloseUp(const std::string& label);
  // The thumbnails of the two tile sets on "bg1".
  void thumbnails();
};

// The room's configuration (tables.cpp).
engine::RoomConfig level4Config();

}  // namespace rooms
