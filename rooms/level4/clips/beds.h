// Level 4's two beds: item 13 lifts a bed's mattress in ten steps of 200 ms behind the
// room's blocker, and the bed at rest offers a cotton piece; the corner view "z42" shows the
// second bed at rest, offering its piece too.
#pragma once

#include "rooms/level4/clips/scene_kit.h"

namespace rooms::l4 {

// A bed at rest, for bed k (1 or 2): its flag set, item 13 shown again in the bar unless
// both beds have taken it, and its cotton piece offered.
void bedAtRest(level4& room, int k);

class Bed : public SceneChain {
 protected:
  virtual int bed() const = 0;
  void restRoom(level4& room) override { bedAtRest(room, bed()); }
};

// `bed_mc1` of "z37".
class FirstBed : public Bed {
 public:
  static void define(rt::ClassRegistry& reg);

 protected:
  int bed() const override { return 1; }
};

// `bed_mc2` of "z38".
class SecondBed : public Bed {
 public:
  static void define(rt::ClassRegistry& reg);

 protected:
  int bed() const override { return 2; }
};

// `bed_mc2` seen from the corner view "z42": its frame 2 is the second bed at rest.
class BedCorner : public engine::PatternClip {
 public:
  static void define(rt::ClassRegistry& reg);
  void atRest();

 protected:
  void created() override { stop(); }
};

}  // namespace rooms::l4
