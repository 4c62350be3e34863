// The toolbox in item 5's panel and its three-dial lock: frame 1 shut (`hand1` shows the
// lock), frame 2 the dials `q1` .. `q3`, frame 3 open with item 9. Once the dials show
// 1, 3, 4 and the code has been read on the notice board, it opens 500 ms later.
#pragma once

#include "engine/dial_lock.h"

namespace rooms::l1 {

class Toolbox : public engine::DialLock {
 public:
  Toolbox();
  void showLock();  // frame 2
  void opened();    // frame 3

 protected:
  void created() override;
  void effect(engine::Room& room) override;
};

}  // namespace rooms::l1
