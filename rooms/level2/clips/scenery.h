// Level 2's clips without use targets: far-view copies, pick-up spots, blockers, the alarm
// pictures and the water ways.
#pragma once

#include "engine/display_copy.h"
#include "engine/input_blocker.h"
#include "engine/pickup_spot.h"
#include "rooms/level2/clips/common.h"

namespace rooms::l2 {

// A far-view copy of an interactive clip: no input; each frame hides the pictures of items
// already taken.
class FarView : public engine::DisplayCopy {};

// A pick-up spot holding one item.
class Spot : public engine::PickupSpot {};

// The shelf under which the steel box lies; the view wires the box, this hides it once taken.
class Underbox : public engine::PatternClip {
 protected:
  void created() override {
    stop();
    engine::hideTaken(*this);
  }
};

class Blocker : public engine::InputBlocker {};

// An alarm lamp in the machine pictures: it shows the alarm once the alarm is on.
class AlarmLamp : public engine::PatternClip {
 protected:
  void created() override {
    stop();
    if (flag("red")) gotoAndStop(2);
  }
};

// The countdown's label beside its number: shown exactly while the number is, in every
// view (each view places its own label, which takes the number's state when made).
class CountdownLabel : public rt::Clip {
 protected:
  void created() override {
    stop();
    const level2* r = roomOf(*this);
    const rt::DisplayObject* number = r ? r->part("txt_mc") : nullptr;
    visible = number && number->visible;
  }
};

// The alarm bell: rings by playing on from its frame 2.
class Alarm : public rt::Clip {
 protected:
  void created() override { stop(); }
};

// The water ways: the boats leave by playing on from frame 2 to the last frame.
class Ways : public rt::Clip {
 public:
  void last() { stop(); }

 protected:
  void created() override { stop(); }
};

}  // namespace rooms::l2
