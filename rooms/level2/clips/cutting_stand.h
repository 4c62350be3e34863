// The way from the first hub to the second: the fish-cutting stand (items 10, 12 and four
// uses of item 11 with a cut after each, giving the key), the boat woods with the fish-box
// clue, the key-hole and the door wall, and the fish that gives the clue card.
#pragma once

#include "engine/pickup_spot.h"
#include "engine/use_target.h"
#include "engine/zoom_hotspot.h"
#include "rooms/level2/clips/common.h"

namespace rooms::l2 {

class CuttingStand : public engine::UseTarget {
 public:
  // A frame that waits for an item or a cut.
  void waitItem() { wireUnserved(*this); }
  void waitCut(const std::string& cut, const std::string& flag, int next);
  // A use's step has ended: blocker down, item 11 back unless used up, the next cut.
  void afterUse(const std::string& cut, const std::string& flag, int next);
  void done();

 protected:
  void created() override {
    stop();
    wireUnserved(*this);
  }
  int item() const override { return 11; }
};

class Woods : public engine::PatternClip {
 public:
  void clueShown();

 protected:
  void created() override;
};

// The key-hole close-up: the key turns in two steps, then the room returns to the door wall.
class KeyHole : public engine::UseTarget {
 protected:
  void onRest() override { moveRoomLater("s20"); }
};

class DoorWall : public engine::PatternClip {
 public:
  void opened() { engine::wireZoom(child("sec_bg"), {"s1", "ph7"}); }

 protected:
  void created() override { stop(); }
};

class Fish : public engine::UseTarget {
 protected:
  void onRest() override { engine::offerPickups(*this); }
};

}  // namespace rooms::l2
