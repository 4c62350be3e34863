// The ten boats of the jetty and the boat yard. Each takes item 1 on its lamp `fire<T>`;
// boats 3 to 7 then take item 2 on their ring `hook<T>` and come alongside with what
// they carry. Each restores its furthest state when its scene is entered.
#pragma once

#include "engine/use_target.h"

namespace rooms::l1 {

class Boat : public engine::UseTarget {
 public:
  int number() const;

 protected:
  void created() override;
  int item() const override { return 1; }
  // The frame the boat rests on once its lamp is lit.
  virtual int litFrame() const = 0;
};

// Boats 1, 2 and 10: lit at once (frames 1, 2).
class FireBoat : public Boat {
 protected:
  int litFrame() const override { return 2; }
};

// Boats 8 and 9: lit after one step (frames 1, 2, 3).
class SteppedBoat : public Boat {
 protected:
  int litFrame() const override { return 3; }
};

// Boats 3 to 7: lit after one step, then pulled alongside by item 2 (frames 1 .. 5).
class HookBoat : public Boat {
 public:
  void lit();        // frame 3
  void alongside();  // frame 5

 protected:
  int litFrame() const override { return 3; }
};

}  // namespace rooms::l1
