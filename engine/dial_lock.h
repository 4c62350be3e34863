// DialLock: a puzzle whose pieces are dials; a dial's frame is its value, a tap steps it
// to its next frame and from its last frame back to its wrap frame. A tap may step
// several dials together. Solved when every dial k shows target k (index 0 unused) and
// the gate holds.
#pragma once

#include <vector>

#include "engine/puzzle_clip.h"

namespace engine {

struct Dials {
  std::vector<int> targets;  // index 0 unused
  int lastFrame = 0;
  int wrapTo = 1;  // the frame a dial goes to from its last frame
  // together[n]: the dials a tap on dial n steps (empty: dial n alone).
  std::vector<std::vector<int>> together;
};

class DialLock : public PuzzleClip {
 public:
  DialLock(PuzzleOptions o, std::vector<int> targets, int lastFrame)
      : DialLock(std::move(o), Dials{std::move(targets), lastFrame, 1, {}}) {}
  DialLock(PuzzleOptions o, Dials d) : PuzzleClip(std::move(o)), dials_(std::move(d)) {}

 protected:
  void onPiece(int n, rt::DisplayObject& piece) override;
  bool piecesRight() const override;
  virtual void onDial(int /*n*/, int /*frame*/) {}

 private:
  void step(int n);
  Dials dials_;
};

}  // namespace engine
