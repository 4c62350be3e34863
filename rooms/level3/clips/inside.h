// The inside clips of level 3: the fireplace, the bottle, the cabinet's doors, the picture
// frame, the drawer with its leaf box, the green-button box, and the hub's drawer copy.
#pragma once

#include "engine/display_copy.h"
#include "engine/step_chain.h"
#include "rooms/level3/clips/common.h"

namespace rooms::l3 {

// A clip that only stops on its first frame until the room sends it elsewhere.
class Still : public engine::PatternClip {
 protected:
  void created() override { stop(); }
};

// The fireplace of "z28": laid with sticks and cotton, then worked with three items.
class Fireplace : public engine::StepChain {
 public:
  void waitItem(const std::string& target);  // frames 2, 3 and 5
  void rest() override;                      // frame 7

 protected:
  void created() override { stop(); }
};

// The bottle of "z19": worked with the pipette and the drop, then opened by two presses.
class Bottle : public engine::PatternClip {
 public:
  void pipette();         // frame 2
  void state(int frame);  // frames 3, 4
  void opened();          // frame 5

 protected:
  void created() override { stop(); }
};

// A door of the cabinet of "z19" (its number from its name): opened by a press.
class CabinetDoor : public engine::PatternClip {
 public:
  void opened();

 protected:
  void created() override;

 private:
  int number() const { return engine::Room::numberAfter(name, "door"); }
};

// The picture frame of "z23": swung open, then its key-hole takes item 20.
class PictureFrame : public engine::StepChain {
 public:
  void swung();          // frame 2
  void start();          // frame 3
  void rest() override;  // frame 6

 protected:
  void created() override;
};

// The drawer of "z25": open once the drawer lock is solved, holding the leaf box.
class Drawer : public engine::PatternClip {
 public:
  void opened();

 protected:
  void created() override { stop(); }
};

// The leaf box in the drawer: open once the leaf puzzle is solved, it leads to "z20".
class PzBox : public engine::PatternClip {
 public:
  void opened();

 protected:
  void created() override { stop(); }
};

// The hub's copy of the drawer: the leaf box's leaves and state from the flags.
class DrawerCopy : public engine::DisplayCopy {
 public:
  void opened();
};

// The green-button box of "z30": item 8 shows its button, two openings behind the blocker.
class GreenBox : public engine::StepChain {
 public:
  void button();                      // frame 2
  void opening(int next, double ms);  // frames 3 and 5
  void opened();                      // frame 4
  void rest() override;               // frame 6

 protected:
  void created() override { stop(); }
};

}  // namespace rooms::l3
