// The two tile puzzles of level 4 (`puzzled5` on "z2", `puzzled4` on "z3"): eight tiles
// dealt at random, a tap steps a tile's picture (8 back to 1), solved when every tile shows
// the starting picture of another tile and the note of item 32 has been unfolded. The
// first puzzle solved leads back to the hub, the second to the box machine.
#pragma once

#include <array>
#include <string>

#include "engine/deal.h"
#include "engine/puzzle_clip.h"

namespace rooms::l4 {

struct TileSet {
  int first;                  // the first tile's number (f<first> .. f<first + 7>)
  std::array<int, 8> target;  // tile k must show the starting picture of tile target[k]
  const char* reset;          // the reset button
  const char* solvedFlag;     // this puzzle's flag
  const char* otherFlag;      // the other puzzle's flag
};

class TilePuzzle : public engine::PuzzleClip {
 public:
  explicit TilePuzzle(const TileSet& set);
  // The deal shown at creation (empty when the puzzle was already solved).
  const engine::Deal& deal() const { return deal_; }
  // The value tile k (1 .. 8, in order) must show.
  int targetOf(int k) const;
  int shown(int k) const;

 protected:
  void created() override;
  void onPiece(int n, rt::DisplayObject& piece) override;
  bool piecesRight() const override;
  void effect(engine::Room& room) override;

 private:
  void reset();
  TileSet set_;
  engine::Deal deal_;
};

class puzzled5 : public TilePuzzle {
 public:
  puzzled5();
};

class puzzled4 : public TilePuzzle {
 public:
  puzzled4();
};

}  // namespace rooms::l4
