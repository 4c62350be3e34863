// PreloaderClass: the clip on the shell's first frame that paces the start. Its counter
// rises by at most one per displayed frame towards the loaded percentage; one second after
// both reach 100 the shell's timeline plays on to the title screen. While it shows, a mark
// glides to and fro along its track on every displayed frame, so the wait never looks
// stuck; a bar under it fills with the loaded part until everything is loaded.
#pragma once

#include <cstdint>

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

 private:
  void markStep();

  std::int64_t markFrames_ = 0;  // displayed frames the mark has moved
};

}  // namespace shell
