// DialLock: a puzzle whose pieces are dials; a dial's frame is its value, a tap steps it
// to its next frame and from its last frame back to frame 1. Solved when every dial k
// shows target k (index 0 unused) and the gate holds.
#pragma once

#include <vector>

#include "engine/puzzle_clip.h"

namespace engine {

class DialLock : public PuzzleClip {
 public:
  DialLock(PuzzleOptions o, std::vector<int> targets, int lastFrame)
      : PuzzleClip(std::move(o)), targets_(std::move(targets)), last_(lastFrame) {}

 protected:
  void onPiece(int n, rt::DisplayObject& piece) override;
  bool piecesRight() const override;
  virtual void onDial(int /*n*/, int /*frame*/) {}

 private:
  std::vector<int> targets_;
  int last_;
};

}  // namespace engine
