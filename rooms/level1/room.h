// The level 1 room: a harbour whose three scenes form a panorama, eighteen close-ups, ten
// items with use counters, two close-up panels and five puzzles. It runs the engine under
// its own names; this class holds its flags, its tables and the handlers where it differs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/hover_label.h"
#include "engine/room.h"

namespace rooms {

class level1 : public engine::Room {
 public:
  level1();

  // --- Flags and counters (the families n, h, g, t, e are in the flag table) ---
  ROOM_COUNTER(objcout, 0);  // uses of item 1
  ROOM_COUNTER(tcout, 0);    // uses of item 2
  ROOM_COUNTER(ccout, 0);    // uses of item 4
  ROOM_COUNTER(gcout, 0);    // oars held: +1 per oar picked up, -1 per oar fitted
  ROOM_FLAG(endStarted);     // the end has begun; it runs once
  std::vector<std::string> nextarray, prevarray;

  bool flag(const std::string& name) const { return flags().get(name); }
  void setFlag(const std::string& name, bool v = true) { flags().set(name, v); }

  // --- Views (views.cpp), one entry function per view ---
  void bg1();
  void bg2();
  void bg3();
  void zoom1();
  void zoom2();
  void zoom3();
  void zoom4();
  void zoom5();
  void zoom6();
  void zoom7();
  void pzoom1();
  void pzoom2();
  void pzoom3();
  void pzoom4();
  void czoom1();
  void czoom2();
  void czoom3();
  void czoom4();
  void bzoom1();
  void bzoom2();
  void bzoom3();

  // --- Navigation ---
  // The first steps of a close-up's entry: its buttons, then its back target pushed.
  void closeUp(const std::string& label, const std::string& parent);
  // Shows the panorama buttons on the scenes and the back button on the close-ups.
  void changeframe(const std::string& label);
  void nextfun();
  void prevfun();
  // The boat controls of "czoom2": up brings the rowing boat in, down sends it out.
  void upfun();
  void downfun();

  // --- Differences from the engine ---
  // The room start (startfun) also wires the oars' hover label over the bar items.
  void startGame() override;
  // The hover label's text over item 10: the oars held ("1 oar", "2 oars").
  std::string oarsCaption() const;
  // Taking a container's content consumes the container; every pick-up hides the exit's
  // blocker.
  void addstorage(int n) override;
  // On the first page a full page with nothing beyond disables the next button.
  void move_inv() override;
  // The end of a target tap: a selection of item 3 or 5 survives a tap that matched nothing.
  void stagefix(bool matched) override;
  // Closing a close-up panel (its own clip's close button): panel index k.
  void closeFun(std::size_t k);

  // The end, started by the boat or the gate, whichever finishes second; it runs once.
  void endLevel();
  // Whether the level's two last steps are both done.
  bool readyToLeave() const { return flag("h15") && flag("h17"); }

 private:
  std::unique_ptr<engine::HoverLabel> hover_;
};

}  // namespace rooms
