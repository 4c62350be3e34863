// A timed run of a level 4 clip behind the room's blocker, owned by the room: its first
// step raises the blocker, its resting frame sets the run's flag and lowers the blocker.
// A run whose view is left in the middle still sets its flag and lowers the blocker.
#pragma once

#include "engine/step_chain.h"

namespace rooms::l4 {

class BlockedRun : public engine::StepChain {
 public:
  // The run's first step: the blocker raised, then `next` after `ms`.
  void begin(int next, double ms);
  void rest() override;

 protected:
  // The flag the resting frame sets.
  virtual const char* doneFlag() const = 0;
  // The resting frame's own steps, after the flag and the blocker.
  virtual void arrived() {}
  void created() override { stop(); }
  engine::Owner owner() const override { return engine::Owner::Room; }
  std::function<void()> orphanRest() override;
};

}  // namespace rooms::l4
