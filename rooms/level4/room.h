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

  // The hub thumbnails' deals, new on every entry of "bg1"; the card board's displays'
  // deal, new on every entry of a view that shows the full board.
  std::vector<int> genArray1, genArray2, arr;

  // A restore line of a view: when its condition holds, `hides` is hidden and the clip is
  // sent to its frame (kBoard: the card board's six slots inside the clip are shown).
  static constexpr int kBoard = -1;
  struct Restore {
    engine::Condition when;
    std::string clip;
    int frame = 0;
    std::string hides = "";
  };
  // Runs the lines in order; false when a frame script moved the room to another view.
  bool restore(const std::vector<Restore>& lines);
  // The names in restore lines that are no flag or part of the room, by table and line.
  std::vector<std::string> restoreProblems(const std::string& table,
                                           const std::vector<Restore>& lines) const;
  // The card board's slots `card1` .. `card6` below `holder` ("" for the room's own):
  // the placed cards' pictures, or a fresh deal once all six are placed.
  void showBoard(const std::string& holder);
  // The card each slot shows: the picture of card item 6 + j.
  static constexpr int kCardPicture[7] = {0, 6, 3, 4, 2, 1, 5};

  bool flag(const std::string& name) const { return flags().get(name); }

  // --- Use handlers: target numbers under which each handler's rules are kept ---
  static constexpr int kScene = 100;   // hitobject: decided by item, view and flags
  static constexpr int kLaddle = 101;  // laddle_hitfun: the lid of item 24's box
  static constexpr int kStick = 102;   // hitfun1: the stick hook in item 25's close-up
  static constexpr int kStick1 = 103;  // stick_hitfun1: the hook of item 25's object
  static constexpr int kBox = 104;     // boxfun1: the lock of item 4's box
  void hitobject(rt::PointerEvent& e) { useOn(kScene, e.current); }
  void laddle_hitfun(rt::PointerEvent& e) { useOn(kLaddle, e.current); }
  void hitfun1(rt::PointerEvent& e) { useOn(kStick, e.current); }
  void stick_hitfun1(rt::PointerEvent& e) { useOn(kStick1, e.current); }
  // Every press with an item selected also asks for an advert, whether its rule fired.
  void boxfun1(rt::PointerEvent& e);

  // --- The checks the rules run ---
  // Cotton and item 22 both used: the fan moves on, when the fan's view is shown.
  void freeff();
  // Both rope uses done: the rope leaves the bar.
  void frfun();
  // Both chain hotspots of the box machine pressed: the machine moves on.
  void funn();

  // Back: the button made fully opaque, then the engine's step back.
  void backfun(rt::PointerEvent& e) override;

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
  // The use targets and hotspots that the views wire (views.cpp).
  std::vector<std::string> ownControls() const override;
  static std::vector<std::string> namesProblems(const rt::Library& lib);

 private:
  // The restore tables of every view, checked against the room's flags and parts.
  std::vector<std::string> viewTableProblems() const;
  // A view's one-off hotspot: on press (under `handler`) it hides itself when `hides`, and
  // moves the room.
  void oneOff(const std::string& hotspot, const std::string& label, bool hides,
              const std::string& handler);
  void wirePickup(const std::string& name);
  void wireTarget(const std::string& name);
  // Hides the pictures `stobj<N>` of items already taken.
  void hideTaken(const std::vector<int>& items);
  // A close-up's entry from its row of the view table (views.cpp).
  void enterCloseUp(const std::string& label);
  // The thumbnails of the two tile sets on "bg1".
  void thumbnails();
};

// The room's configuration (tables.cpp).
engine::RoomConfig level4Config();

}  // namespace rooms
