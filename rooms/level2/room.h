// level2: the second room, a boathouse with a machine hall behind it. Holds the room's
// flags, its hub tables, use rules and close-up panels (as tables, in room.cpp), one entry
// function per view (views.cpp), the one-off hotspots, the alarm countdown and the exit's
// hand-off. Its clips live in clips/ and its puzzles in puzzles/.
#pragma once

#include <string>
#include <vector>

#include "engine/room.h"
#include "runtime/artwork.h"

namespace rooms {

class level2 : public engine::Room {
 public:
  level2();

  // --- Flags besides the engine's families (n, use, d) and this room's ph and a ---
  ROOM_FLAG(fr1);
  ROOM_FLAG(boatclue);
  ROOM_FLAG(openfish);
  ROOM_FLAG(openman);
  ROOM_FLAG(opencircle);
  ROOM_FLAG(openclues);
  ROOM_FLAG(openswitch);
  ROOM_FLAG(opentik);
  ROOM_FLAG(red);
  ROOM_FLAG(green);
  ROOM_FLAG(rtt);
  ROOM_FLAG(timevar);
  ROOM_COUNTER(alarmCount, 60);
  ROOM_COUNTER(t, 0);  // id of the countdown's interval, 0 while none runs
  // The exit's hand-off has been scheduled; it runs once per room.
  ROOM_FLAG(handoff);
  // The countdown reached zero: the level is lost and stays lost.
  ROOM_FLAG(timeUp);

  bool flag(const std::string& name) const { return flags().get(name); }
  void setFlag(const std::string& name) { flags().set(name, true); }

  // --- Views (views.cpp): one entry function per view label ---
  void bg1();
  void s1();
  void s2();
  void s4();
  void s5();
  void s6();
  void s7();
  void s10();
  void s11();
  void s12();
  void s14();
  void s15();
  void s17();
  void s19();
  void s20();
  void s21();
  void s24();
  void s25();
  void s26();
  void s27();
  void s28();
  void s29();
  void s30();
  void s31();
  void s32();
  void s33();
  void s34();
  void s35();
  void s37();
  void s39();
  void s41();
  void s43();
  void s45();
  void s46();
  void s47();
  void s48();
  void s49();
  void s50();
  void s51();
  void s54();
  void s55();

  // --- Room operations ---
  void startGame() override;
  void tweeningFunc2() { tweeningFunc(); }
  // The clue card leaves the bar once the cover lock is solved.
  void freefun1() { freefun("openclues", "fr1", 26); }
  // The alarm countdown: started once, one tick a second, stopped by the exit.
  void timec();
  void alarmTick();
  void fal();
  // Shows or hides the countdown's number and the current view's label beside it.
  void showCountdown(bool on);
  // The exit's last step: 300 ms after the boats leave, the level is handed to the shell.
  // Owned by the room, so that leaving the exit's view in those 300 ms neither drops it nor
  // strands the player, and guarded so that it runs once.
  void exitStep();
  void endfun1();
  // The switch handle's press: it plays only once the switch lock is open.
  void tikfun2();
  // A step of the tape machine that must outlive its clip: the alarm goes off 300 ms
  // after the tape's second use, wherever the player is by then.
  void raiseAlarmLater();

  // Numbered names of the artwork that lie outside the room's ranges, and puzzle pieces
  // that are missing, each naming its clip; the game does not load with any of them.
  std::vector<std::string> artworkProblems() const override;
  static std::vector<std::string> namesProblems(const rt::Library& lib);

 private:
  // Moves the room to `label` on a press of `hotspot`, with the hand cursor.
  void oneOff(const std::string& hotspot, const std::string& handler, const std::string& label);
  void cuttingStandRows();
  void screwRows();
  void compartmentRows();
  void restoreS1Machines();
};

}  // namespace rooms
