// The exit boats: item 27 puts the oar in (frame 2); rowing away (frame 3) stops the alarm,
// lets the boats leave and hands the level to the shell.
#pragma once

#include "engine/exit_sequence.h"
#include "rooms/level2/clips/common.h"

namespace rooms::l2 {

class ExitBoats : public engine::UseTarget {
 public:
  void leaving();

 protected:
  void onRest() override;
};

}  // namespace rooms::l2
