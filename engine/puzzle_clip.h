// PuzzleClip: a self-contained puzzle. It arms its pieces (children named by a letter
// prefix and a number) after a delay, tests after every tap (pieces right and the gate
// flags holding), and once solved disarms, waits, and runs its success step: the advert,
// the solved flag, then the puzzle's effect. A puzzle may test at other moments, keep its
// pieces armed, set its flag at the solving tap, and let the room own its success step.
#pragma once

#include <string>
#include <vector>

#include "engine/pattern_clip.h"

namespace engine {

struct PuzzleOptions {
  std::string piecePrefix = "z";
  int pieces = 4;      // pieces prefix1 .. prefix<pieces>
  double armMs = 300;  // < 0: armed at once on the first frame
  double successMs = 500;
  std::string solvedFlag;  // set by the success step
  Condition gate;          // flags that must hold for the puzzle to count as solved
  bool skipArmIfSolved = false;
  bool advert = true;         // interAdFun once per success
  bool advertAtTest = false;  // ... at the moment of the test instead of the success step
  bool flagAtTest = false;    // the solved flag is set at the solving tap, not after the delay
  bool keepHandlers = false;  // pieces keep responding after success
  bool dropHand = false;      // the hand cursor is taken off the pieces on success
  Owner successOwner = Owner::Clip;  // the room: the success step survives leaving the view
};

class PuzzleClip : public PatternClip {
 public:
  explicit PuzzleClip(PuzzleOptions o) : opt_(std::move(o)) {}
  bool armed() const { return armed_; }
  bool solved() const { return solved_; }
  rt::DisplayObject* piece(int n) const { return child(opt_.piecePrefix + std::to_string(n)); }

 protected:
  void created() override;
  void arm();
  // A tap on piece n (the puzzle's own move).
  virtual void onPiece(int n, rt::DisplayObject& piece) = 0;
  // After the move of a tap: the test. A puzzle that tests later, or on another tap,
  // overrides this and calls test() when it means to.
  virtual void afterPiece(int /*n*/) { test(); }
  virtual bool piecesRight() const = 0;
  // Whether the puzzle counts as solved now: the pieces right and the gate holding.
  virtual bool solvedNow() const;
  // Tests once; when solved, disarms (unless kept), then runs the success step.
  void test();
  // The puzzle's effect after the solved flag is set.
  virtual void effect(Room& room) = 0;
  const PuzzleOptions& options() const { return opt_; }

 private:
  PuzzleOptions opt_;
  bool armed_ = false;
  bool solved_ = false;
};

}  // namespace engine
