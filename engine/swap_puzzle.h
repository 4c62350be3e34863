// SwapPuzzle: a puzzle of pieces swapped two taps at a time. The first tap picks a piece
// (lit), the second swaps the two pieces' frames (a tap on the picked piece drops it).
// Solved when every piece k shows target k (index 0 unused) and the gate holds.
#pragma once

#include <vector>

#include "engine/puzzle_clip.h"

namespace engine {

class SwapPuzzle : public PuzzleClip {
 public:
  SwapPuzzle(PuzzleOptions o, std::vector<int> targets, rt::Glow pickGlow)
      : PuzzleClip(std::move(o)), targets_(std::move(targets)), glow_(pickGlow) {}
  int picked() const { return picked_; }

 protected:
  void onPiece(int n, rt::DisplayObject& piece) override;
  // Tests only once a swap is done, not on the picking tap.
  void afterPiece(int n) override;
  bool piecesRight() const override;

 private:
  std::vector<int> targets_;
  rt::Glow glow_;
  int picked_ = 0;
  bool swapped_ = false;
};

}  // namespace engine
