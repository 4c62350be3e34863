// The outside clips of level 3: the first boat, the second boat, the tyre, the two windows,
// the wood pile, the cabin door with its lock, and the far copies of the hub.
#pragma once

#include "engine/display_copy.h"
#include "engine/input_blocker.h"
#include "engine/step_chain.h"
#include "rooms/level3/clips/common.h"

namespace rooms::l3 {

// The room's blocker: it swallows every tap on the views while shown.
class Blocker : public engine::InputBlocker {};

// A far copy: shows a close-up clip's state, hiding the items already taken.
class Copy : public engine::DisplayCopy {};

// The first boat of "z8": its box opens in three presses and offers item 10.
class Boat : public engine::PatternClip {
 public:
  void state(int frame);  // frames 2 .. 4: the flag and the next opening spot
  void opened();          // frame 5

 protected:
  void created() override { stop(); }
};

// The second boat of "z14": the oar goes in behind the blocker, then it leads to "z16".
class SecondBoat : public engine::StepChain {
 public:
  void start();  // frame 2
  void rest() override;

 protected:
  void created() override { stop(); }
};

// The tyre of "z13": the knife goes in, then six cuts while the back button is hidden.
class Tyre : public engine::StepChain {
 public:
  void cutting();  // frame 3
  void rest() override;

 protected:
  void created() override { stop(); }
};

// The small window of "z7": opened by a press, it offers item 13.
class SmallWindow : public engine::PatternClip {
 public:
  void opened();

 protected:
  void created() override;
};

// The big window of "z15": the rod pushes it ajar behind the blocker, the magnet opens it.
class Window : public engine::StepChain {
 public:
  void start();  // frame 2
  void ajar();   // frame 6
  void open();   // frame 8

 protected:
  void created() override { stop(); }
};

// The wood pile of "z22": moved by a press, it offers item 11.
class Wood : public engine::PatternClip {
 public:
  void moved();

 protected:
  void created() override;
};

// The cabin door seen from afar ("bg1", "z14"): its hotspot leads to the door view.
class FarDoor : public engine::PatternClip {
 public:
  void opened();

 protected:
  void created() override;
};

// The cabin door of "z34": open, it leads inside.
class Door : public engine::PatternClip {
 public:
  void opened();

 protected:
  void created() override { stop(); }
};

// The door lock of "z9": the key turns it, then the room shows the door view.
class Lock : public engine::StepChain {
 public:
  void rest() override;

 protected:
  void created() override { stop(); }
};

}  // namespace rooms::l3
