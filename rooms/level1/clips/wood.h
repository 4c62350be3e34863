// The woods in the holds of boats 4, 5 and 6: item 4 scrapes off the bark in two steps
// and uncovers the clue of one tile panel.
#pragma once

#include "engine/use_target.h"

namespace rooms::l1 {

class Wood : public engine::UseTarget {
 protected:
  void created() override;
  int item() const override { return 4; }
  void onRest() override;
};

}  // namespace rooms::l1
