// level3: the third room, a harbour with a cabin behind a locked door. Holds the room's
// flags, its hub table, use rules, removal sweep and close-up panels (as tables, in
// tables.cpp), one entry function per view (views.cpp), the room's own use handlers and
// navigation hotspots. Its clips live in clips/ and its puzzles in puzzles/.
#pragma once

#include <string>
#include <vector>

#include "engine/room.h"
#include "runtime/registry.h"

namespace rooms {

class level3 : public engine::Room {
 public:
  level3();

  // --- Flags besides the engine's families (temp, d, b) and this room's a and c ---
  ROOM_COUNTER(gcout1, 0);   // sticks held now
  ROOM_COUNTER(gtcout1, 0);  // sticks picked up so far
  ROOM_FLAG(bt1);
  ROOM_FLAG(bt2);
  // The dial code of the box lock: one digit per clue view, in the order of first visits.
  std::vector<std::string> pzarray;

  bool flag(const std::string& name) const { return flags().get(name); }
  void setFlag(const std::string& name) { flags().set(name, true); }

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

  // --- Use handlers: each tries the rules of its own targets ---
  // Target numbers under which the rules of each handler are kept.
  static constexpr int kScene = 100;  // hitobject: decided by item, view and flags
  static constexpr int kRope = 101, kChain1 = 102, kChain4 = 103, kKey = 104, kFire = 105;
  void hitobject(rt::PointerEvent& e) { useOn(kScene, e.current); }
  void hitobject1(rt::PointerEvent& e);  // leaf slots lhit1 .. lhit5
  void hitobject2(rt::PointerEvent& e);  // stick holders fhit1, fhit2
  // Wires `target` (a path below the room) on press to the handler of target number `kind`.
  void wireUse(rt::DisplayObject* target, int kind);

  // Both sticks and the cotton in the fireplace: it shows laid.
  void firefnnc();
  // All five leaves in their slots: the leaf puzzle shows.
  void freeff();
  // A clue view's digit, once per view.
  void clue(const std::string& guard, const std::string& digit);

  // Names the code reads back that lie outside the room's ranges, and puzzle pieces that
  // are missing, each naming its clip; the game does not load with any of them.
  std::vector<std::string> artworkProblems() const override;
  // The use targets and hotspots on the room's timeline.
  std::vector<std::string> ownControls() const override;
  static std::vector<std::string> namesProblems(const rt::Library& lib);

 private:
  // A view's hotspot that hides itself and moves the room.
  void oneOff(const std::string& hotspot, const std::string& label);
};

// The room's configuration (tables.cpp).
engine::RoomConfig level3Config();

}  // namespace rooms
