// The screw door: ten screws taken out with item 15, then five panels prised off with
// item 5; the last panel off leads to the lamp circle. Close-up pieces play in "s25"; the
// hub "s1" pictures the door with some pieces that take items too.
#pragma once

#include "engine/use_target.h"
#include "rooms/level2/clips/common.h"

namespace rooms::l2 {

// A screw of the close-up: 2, 5, 6 and at rest 7 (screw out).
class DoorScrew : public engine::UseTarget {
 protected:
  void created() override {
    stop();
    wireUnserved(*this);
  }
  int item() const override { return 15; }
};

// A panel of the close-up: at rest on frame 2; the last one off opens "s26".
class DoorPanel : public engine::UseTargetGroup {
 protected:
  void created() override {
    stop();
    wireUnserved(*this);
  }
  int item() const override { return 5; }
  std::vector<std::string> groupServed() const override {
    return {"use24", "use25", "use26", "use27", "use28"};
  }
  std::string groupFlag() const override { return "ph15"; }
  void groupEffect(engine::Room& room) override { room.goView("s26"); }
};

// A screw of the hub's far view that takes item 15: frames 2 to 7.
class HubScrew : public DoorScrew {};

// A panel of the hub's far view that takes item 5: frames 2 to 7, no group effect.
class HubPanel : public engine::UseTarget {
 protected:
  void created() override {
    stop();
    wireUnserved(*this);
  }
  int item() const override { return 5; }
};

}  // namespace rooms::l2
