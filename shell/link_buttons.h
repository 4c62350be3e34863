// The two outbound link buttons of the title screen: a sibling game's store page and the
// maker's social page. Each binds a click on itself to its address when it is shown.
#pragma once

#include "runtime/display.h"

namespace shell {

class SiblingButton : public rt::Clip {
 protected:
  void created() override;
};

class SocialButton : public rt::Clip {
 protected:
  void created() override;
};

}  // namespace shell
