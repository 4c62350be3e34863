// PreloaderClass: the clip on the shell's first frame that paces the start. Its counter
// rises by at most one per displayed frame towards the loaded percentage; one second after
// both reach 100 the shell's timeline plays on to the title screen.
#pragma once

#include "runtime/display.h"

namespace shell {

class PreloaderClass : public rt::Clip {
 public:
  double loadedval = 0;
  double txtPerct = 0;
  bool loadingVar = false;

  void loadStep();
  void loadCompleteFun();

 protected:
  void created() override;
};

}  // namespace shell
