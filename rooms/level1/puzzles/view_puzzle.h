// The four puzzles that stand in views (the three tile panels and the door lock): pieces
// `q1` .. `qN` armed at once; once all are right and the clue flag holds, 100 ms later
// the solved flag is set, the room moves to the view that holds the reward, and an
// advert is requested.
#pragma once

#include <string>
#include <vector>

#include "engine/dial_lock.h"

namespace rooms::l1 {

struct ViewPuzzleSpec {
  int pieces;
  int frames;                // frames per piece; a tap on the last goes back to frame 1
  std::vector<int> targets;  // element 0 unused
  std::string clue;          // the clue flag
  std::string solved;        // the solved flag
  std::string exitView;
};

class ViewPuzzle : public engine::DialLock {
 public:
  explicit ViewPuzzle(const ViewPuzzleSpec& spec);

 protected:
  void effect(engine::Room& room) override;

 private:
  std::string exitView_;
};

// The nine-tile panel of "pzoom1", opening the blue chest.
class NineTilePanel : public ViewPuzzle {
 public:
  NineTilePanel();
};
// The six-tile panel of "pzoom2", opening the green chest.
class SixTilePanel : public ViewPuzzle {
 public:
  SixTilePanel();
};
// The six eight-state wheels of "pzoom3", opening the red chest.
class EightStatePanel : public ViewPuzzle {
 public:
  EightStatePanel();
};
// The four-wheel lock of the shed door in "czoom4".
class DoorLock : public ViewPuzzle {
 public:
  DoorLock();
};

}  // namespace rooms::l1
