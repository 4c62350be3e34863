#include "engine/dial_lock.h"

namespace engine {

void DialLock::onPiece(int n, rt::DisplayObject& piece) {
  rt::Clip* dial = piece.asClip();
  if (!dial) return;
  int f = dial->currentFrame();
  dial->gotoAndStop(f >= last_ ? 1 : f + 1);
  onDial(n, dial->currentFrame());
}

bool DialLock::piecesRight() const {
  for (int k = 1; k < static_cast<int>(targets_.size()); ++k) {
    rt::DisplayObject* p = piece(k);
    rt::Clip* dial = p ? p->asClip() : nullptr;
    if (!dial || dial->currentFrame() != targets_[k]) return false;
  }
  return true;
}

}  // namespace engine
