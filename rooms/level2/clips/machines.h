// The machines behind the cover of the second hub: the cover, the tape machine and the
// switch box seen in it, the switch handle, the switch box with its nut plate, and the
// radar that gives the last item once the alarm is on.
#pragma once

#include "engine/display_copy.h"
#include "engine/pickup_spot.h"
#include "engine/use_target.h"
#include "engine/zoom_hotspot.h"
#include "rooms/level2/clips/common.h"

namespace rooms::l2 {

// The machine cover of "s45": open, it leads to the tape machine.
class Cover : public engine::PatternClip {
 public:
  void opened() { engine::wireZoom(child("machine1"), {"s46", "ph25"}); }

 protected:
  void created() override { stop(); }
};

// The hub's far view of the machine cover: open during the alarm, its bell rings (its
// lamps light by themselves).
class HubCover : public engine::DisplayCopy {
 public:
  void opened();
};

// The tape machine: the first tape use plays 2, 3 and rests on 4 (on to the handle); with
// the handle pulled, frame 5 leads to the switch box until that is done.
class FishTape : public engine::UseTarget {
 public:
  void handlePulled();

 protected:
  int item() const override { return 23; }
  void onRest() override { engine::wireZoom(child("machnxt"), {"s47", ""}); }
};

// The switch box as the tape machine shows it: ready for the tape on frame 3; the second
// use plays 4 .. 8, where the alarm goes off.
class TapeSwitch : public engine::UseTarget {
 public:
  void opened();
  void ready() { wireUnserved(*this); }

 protected:
  void created() override { stop(); }
  int item() const override { return 23; }
  void onRest() override;
};

// The switch handle: it plays 2 .. 10 once pressed (the room decides when); the last frame
// records the pull and returns to the tape machine.
class Tik : public engine::PatternClip {
 public:
  void pulled();

 protected:
  void created() override { stop(); }
};

// The switch box of "s48": its lid opens on a tap and shows the nut plate in its state.
class SwitchBox : public engine::PatternClip {
 public:
  void opened();

 protected:
  void created() override;
};

// The nut plate: item 24, then the nut (item 22, two steps), then the spanner (item 6,
// three steps); done, the room returns to the tape machine.
class Holes : public engine::UseTarget {
 public:
  void waitItem() { wireUnserved(*this); }
  void nutOn();
  void done();
  void restDone() { setFlag("rtt"); }

 protected:
  void created() override {
    stop();
    wireUnserved(*this);
  }
};

// The radar: switched on during the alarm, it lights up and shows item 27 300 ms later.
class Radar : public engine::PatternClip {
 public:
  void switching();
  void on() { engine::offerPickups(*this); }

 protected:
  void created() override;
};

}  // namespace rooms::l2
