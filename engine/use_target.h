// UseTarget: a clip with hit children on which the selected item is used. The room's
// rule sends it to its chain or resting frame; the resting frame hides the animation
// blocker, shows or hides a multi-use bar item, then does the clip's own effects.
// UseTargetGroup: members whose last served resting frame fires a group effect once.
#pragma once

#include <string>
#include <vector>

#include "engine/step_chain.h"

namespace engine {

// Wires every child of `holder` named target prefix + number (and any child named in
// `extra`) to the room's use handler, with the hand cursor.
void wireTargets(rt::DisplayObject& holder, const std::vector<std::string>& extra = {});

class UseTarget : public StepChain {
 public:
  void rest() override;

 protected:
  void created() override {
    stop();
    wireTargets(*this, hitNames());
  }
  // Named hit children besides those named by the target prefix.
  virtual std::vector<std::string> hitNames() const { return {}; }
  // The item used here, when it is a multi-use item; 0 otherwise.
  virtual int item() const { return 0; }
  // The clip's own effects on its resting frame.
  virtual void onRest() {}
  // A resting step that moves the room after a delay (dies with the clip).
  void moveRoomLater(const std::string& label, double ms = -1);
  std::function<void()> orphanRest() override;
};

class UseTargetGroup : public UseTarget {
 protected:
  // Served flags of every member, the group's flag, and the group's effect.
  virtual std::vector<std::string> groupServed() const = 0;
  virtual std::string groupFlag() const = 0;
  virtual void groupEffect(Room& room) = 0;
  virtual double groupDelayMs() const { return -1; }
  // Who owns the group effect's delay (the clip unless the room's part says otherwise).
  virtual Owner groupOwner() const { return owner(); }
  void onRest() override;
};

}  // namespace engine
