/*
 * Taps alternate between picking a piece and swapping it with another; onPiece records whether a
 * swap took place, and afterPiece relies on that record, so it must run second.
 */
#include "engine/swap_puzzle.h"

namespace engine {

void SwapPuzzle::onPiece(int n, rt::DisplayObject& p) {
  swapped_ = false;
  if (picked_ == 0) {
    picked_ = n;
    p.glow = glow_;
    return;
  }
  rt::DisplayObject* first = piece(picked_);
  if (first) first->glow.reset();
  rt::Clip* a = first ? first->asClip() : nullptr;
  rt::Clip* b = p.asClip();
  if (picked_ != n && a && b) {
    // Saved before a moves: with a on frame 2 and b on 5, a goes to 5 and b to 2.
    int fa = a->currentFrame();
    a->gotoAndStop(b->currentFrame());
    b->gotoAndStop(fa);
    swapped_ = true;
  }
  picked_ = 0;
}

void SwapPuzzle::afterPiece(int) {
  if (swapped_) test();
}

bool SwapPuzzle::piecesRight() const {
  for (int k = 1; k < static_cast<int>(targets_.size()); ++k) {
    rt::DisplayObject* p = piece(k);
    rt::Clip* c = p ? p->asClip() : nullptr;
    if (!c || c->currentFrame() != targets_[k]) return false;
  }
  return true;
}

}  // namespace engine
