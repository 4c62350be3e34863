// The three chests that open when their tile panel is solved and offer items 6, 7 and 8,
// and their far copies in the shed. The number in the clip's name is the item's.
#pragma once

#include "engine/display_copy.h"

namespace rooms::l1 {

// The flag that opens the chest of item n and the view of its panel.
struct Chest {
  const char* flag;
  const char* panelView;
};
const Chest* chestOf(int item);

class Reward : public engine::PatternClip {
 public:
  void opened();  // frame 2

 protected:
  void created() override;
};

class RewardCopy : public engine::DisplayCopy {
 protected:
  void created() override;
};

}  // namespace rooms::l1
