// Stands in for the sound service until the real one is open, so the window can show its
// first frame before the sound device is opened and the music decoded. Plays asked for
// before then are kept and started once the real service arrives; channel numbers stay
// the ones handed out here.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/services.h"

namespace backends {

class LateSound : public rt::Sound {
 public:
  // Hands every later call to `real` and starts the plays kept so far on it.
  void open(std::unique_ptr<rt::Sound> real);
  // `real` may be null (no sound at all): plays then return 0 as a silent service's do.
  bool isOpen() const { return opened_; }

  int play(const std::string& name, double startMs, int loops) override;
  // A kept play counts as playing until it is started or stopped.
  bool isPlaying(int channel) const override;
  void stopAll() override;

 private:
  struct Kept {
    int channel;
    std::string name;
    double startMs;
    int loops;
  };
  bool opened_ = false;
  std::unique_ptr<rt::Sound> real_;
  std::vector<Kept> kept_;
  std::map<int, int> realChannel_;  // our channel -> the real service's (0: did not start)
  int next_ = 1;
};

}  // namespace backends
