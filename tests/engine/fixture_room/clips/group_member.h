// One of two members served by item 5; the last one served sets ph5 and fires the group.
#pragma once

#include "engine/use_target.h"

namespace fixture {

class FxMember : public engine::UseTargetGroup {
 protected:
  int item() const override { return 5; }
  std::vector<std::string> groupServed() const override { return {"use4", "use5"}; }
  std::string groupFlag() const override { return "ph5"; }
  void groupEffect(engine::Room& room) override {
    room.flags().setInt("groupFired", room.flags().getInt("groupFired") + 1);
  }
};

}  // namespace fixture
