/*
 * A tap arrives in onPiece, which steps one dial or a group; each step reports the new frame to
 * onDial, and piecesRight compares all frames with the targets.
 */
#include "engine/dial_lock.h"

namespace engine {

void DialLock::step(int n) {
  rt::DisplayObject* p = piece(n);
  rt::Clip* dial = p ? p->asClip() : nullptr;
  if (!dial) return;
  int f = dial->currentFrame();
  dial->gotoAndStop(f >= dials_.lastFrame ? dials_.wrapTo : f + 1);
  onDial(n, dial->currentFrame());
}

void DialLock::onPiece(int n, rt::DisplayObject&) {
  const auto& t = dials_.together;
  if (n >= 0 && static_cast<std::size_t>(n) < t.size() && !t[n].empty()) {
    // The list replaces the tapped dial, so n itself turns only when listed.
    for (int k : t[n]) step(k);
  } else {
    step(n);
  }
}

bool DialLock::piecesRight() const {
  for (int k = 1; k < static_cast<int>(dials_.targets.size()); ++k) {
    rt::DisplayObject* p = piece(k);
    rt::Clip* dial = p ? p->asClip() : nullptr;
    if (!dial || dial->currentFrame() != dials_.targets[k]) return false;
  }
  return true;
}

}  // namespace engine
