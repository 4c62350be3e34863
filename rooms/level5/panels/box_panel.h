// The boxes of close-ups 1 and 2, each opened in steps behind stop_mc by the item used on
// its panel's target, then offering the item inside.
#pragma once

#include "engine/step_chain.h"

namespace rooms {

// The box in a close-up: its steps show stop_mc over the open panel, its last frame hides it,
// offers the item inside and shows the panel item's icon opened.
class Level5PanelBox : public engine::StepChain {
 public:
  void closed() { stop(); }
  void opening();
  void rest() override;

 protected:
  virtual int panelItem() const = 0;  // the item whose close-up holds the box
  virtual int iconFrame() const = 0;  // its icon's frame once the box is open
};

// Close-up 1's box: eight frames, item 10 inside; item 1's icon shows frame 8.
class Level5Box10 : public Level5PanelBox {
 protected:
  int panelItem() const override { return 1; }
  int iconFrame() const override { return 8; }
};

// Close-up 2's box: four frames, item 3 inside; item 2's icon shows frame 4.
class Level5Box3 : public Level5PanelBox {
 protected:
  int panelItem() const override { return 2; }
  int iconFrame() const override { return 4; }
};

}  // namespace rooms
