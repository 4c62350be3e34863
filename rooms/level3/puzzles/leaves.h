// The leaf puzzle of "z26": five leaves of five positions each, blocking each other;
// position 3 holds one leaf at most, and the outer leaves cannot move while their two
// positions add up to 5.
#pragma once

#include "engine/puzzle_clip.h"

namespace rooms::l3 {

class puzzlec3 : public engine::PuzzleClip {
 public:
  puzzlec3();
  // Leaf k's position.
  int at(int k) const;
  // Whether the step of leaf k from position p to p + 1 is blocked now.
  bool blocked(int k, int p) const;

 protected:
  void created() override;
  void onPiece(int n, rt::DisplayObject& piece) override;
  // Every press that leaves the target arrangement schedules a success; the leaves stay armed.
  void afterPiece(int n) override;
  bool piecesRight() const override;
  void effect(engine::Room& room) override;
};

}  // namespace rooms::l3
