/*
 * Queues plays until open() supplies the real service, then starts them in the order asked and
 * maps the channels handed out here to the real ones.
 */
#include "backends/sdl/audio/late_sound.h"

#include <climits>

namespace backends {

void LateSound::open(std::unique_ptr<rt::Sound> real) {
  opened_ = true;
  real_ = std::move(real);
  if (!real_) {
    kept_.clear();
    return;
  }
  for (const Kept& k : kept_) realChannel_[k.channel] = real_->play(k.name, k.startMs, k.loops);
  kept_.clear();
}

int LateSound::play(const std::string& name, double startMs, int loops) {
  int channel = next_;
  // Wraps to 1, since 0 means that nothing started.
  next_ = next_ == INT_MAX ? 1 : next_ + 1;
  if (opened_) {
    if (!real_) return 0;
    int started = real_->play(name, startMs, loops);
    if (started == 0) return 0;
    realChannel_[channel] = started;
  } else {
    kept_.push_back({channel, name, startMs, loops});
  }
  return channel;
}

bool LateSound::isPlaying(int channel) const {
  for (const Kept& k : kept_) {
    if (k.channel == channel) return true;
  }
  auto it = realChannel_.find(channel);
  return real_ && it != realChannel_.end() && it->second != 0 && real_->isPlaying(it->second);
}

// Waiting plays are dropped too, so a later open() does not start them.
void LateSound::stopAll() {
  kept_.clear();
  realChannel_.clear();
  if (real_) real_->stopAll();
}

}  // namespace backends
