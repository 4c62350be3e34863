// level5: the fifth and last room, a cellar with a workshop behind a tile door. Holds the
// room's flags, its hub table (as a table, in room.cpp), one entry function per view
// (views.cpp) and the one-off hotspots that move between its views.
#pragma once

#include <string>
#include <vector>

#include "engine/room.h"

namespace rooms {

class level5 : public engine::Room {
 public:
  level5();

  // --- Flags besides the engine's families (th, use) ---
  ROOM_FLAG(open1);
  ROOM_FLAG(open2);
  ROOM_FLAG(open3);
  ROOM_FLAG(open4);
  ROOM_FLAG(open7);
  ROOM_FLAG(open8);
  ROOM_FLAG(open11);
  ROOM_FLAG(open14);
  ROOM_FLAG(open15);
  ROOM_FLAG(open16);
  ROOM_FLAG(open18);
  ROOM_FLAG(open19);
  ROOM_FLAG(open23);
  // Items 1 .. 4 have left the bar on the first close after their close-up was emptied.
  ROOM_FLAG(fr1);
  ROOM_FLAG(fr2);
  ROOM_FLAG(fr3);
  ROOM_FLAG(fr4);
  // The pick-up hooks have run: the rat sent on by item 15, close-up 3's box by item 6.
  ROOM_FLAG(fr7);
  ROOM_FLAG(fr15);
  // Items 8 and 9 have been dropped once their puzzles were solved.
  ROOM_FLAG(fr9);
  ROOM_FLAG(fr10);

  // The faces of the door's last deal, tile by tile (0 before a deal), for scripts to read.
  ROOM_COUNTER(deal1, 0);
  ROOM_COUNTER(deal2, 0);
  ROOM_COUNTER(deal3, 0);
  ROOM_COUNTER(deal4, 0);
  ROOM_COUNTER(deal5, 0);
  ROOM_COUNTER(deal6, 0);
  ROOM_COUNTER(deal7, 0);
  ROOM_COUNTER(deal8, 0);
  ROOM_COUNTER(deal9, 0);
  ROOM_COUNTER(deal10, 0);
  ROOM_COUNTER(deal11, 0);
  ROOM_COUNTER(deal12, 0);
  ROOM_COUNTER(deal13, 0);
  ROOM_COUNTER(deal14, 0);
  ROOM_COUNTER(deal15, 0);
  ROOM_COUNTER(deal16, 0);
  ROOM_COUNTER(deal17, 0);
  ROOM_COUNTER(deal18, 0);
  ROOM_COUNTER(deal19, 0);
  ROOM_COUNTER(deal20, 0);

  // The first start also covers both page arrows and dims them to 0.58.
  void startGame() override;
  // A pick-up's hooks, each once, before the item goes into the bar.
  void addstorage(int n) override;

  // The icon clip obj<N> inside bar item stobj<N> shows `frame`.
  void iconFrame(int n, int frame);

  // Item 8 leaves the bar once the wheel lock is solved, item 9 once the symbols are.
  void freefun1() { freefun("open2", "fr9", 8); }
  void freefun2() { freefun("open16", "fr10", 9); }

  // The symbol lock's success step: open16, item 9 dropped, the box opened, the advert.
  void symbolsSolved();

  // --- Door ---
  // A deal of the door's tiles has been drawn: its faces are kept in deal1 .. deal20.
  void dealt(const std::vector<int>& faces);
  // The door's success step: open1, the door shown open if it is on screen, the advert.
  void doorOpened();

  // The lamp hotspots of "bg1": before the power is on, sh1 lights the five wall lamps
  // sha1 .. sha5 and sh2 the five lamps of the lamp cabinet df.
  void zsss1();
  void zsss2();

  // --- Views (views.cpp): one entry function per view label ---
  void bg1();
  void bg2();
  void zoom3();
  void zoom4();
  void zoom5();
  void zoom6();
  void zoom7();
  void zoom8();
  void zoom10();
  void zoom11();
  void zoom12();
  void zoom13();
  void zoom14();
  void zoom15();
  void zoom16();
  void zoom17();
  void zoom18();
  void zoom19();
  void zoom20();
  void zoom21();
  void zoom22();

 private:
  // Use target `path` takes presses with the selected item, with the hand cursor.
  void target(const std::string& path);
  // Pick-up `path` (thing<N>) takes presses into the bar; hidden once item N is taken.
  void pickup(const std::string& path);
  // The first steps of every view but "bg1": the back button shown, `parent` pushed.
  void closeUp(const std::string& label, const std::string& parent);
  // Moves the room to `label` on a click of `hotspot`, with the hand cursor; the hotspot
  // is hidden while `hiddenBy` is set ("" for never).
  void oneOff(const std::string& hotspot, const std::string& label,
              const std::string& hiddenBy = "");
};

}  // namespace rooms
