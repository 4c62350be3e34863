/*
 * Runs both tile puzzles with one class, each fed by its own TileSet. Creation draws a deal and
 * shows it on the tiles; that same deal then serves as the answer, read through the set's target
 * table. Taps turn the tiles, reset shows the deal again, and a solved puzzle picks its way on by
 * whether the other one's flag is set.
 */
#include "rooms/level4/puzzles/tiles.h"

#include "engine/room.h"
#include "runtime/runtime.h"

namespace rooms::l4 {

namespace {

constexpr int kTiles = 8;

engine::PuzzleOptions tiles(const TileSet& set) {
  engine::PuzzleOptions o;
  o.piecePrefix = "f";
  // For the second set this is 9 + 8 - 1 = 16, the number of its last tile.
  o.pieces = set.first + kTiles - 1;  // pieces below `first` are absent and skipped
  o.armMs = -1;
  o.successMs = 100;
  o.solvedFlag = set.solvedFlag;
  o.gate = {"a55"};
  o.advert = true;
  o.flagAtTest = true;
  o.dropHand = true;
  // The success step belongs to the room: leaving the view within the delay keeps it.
  o.successOwner = engine::Owner::Room;
  return o;
}

// Each set's solved flag is the other's `otherFlag`, so the puzzles can be solved in either order.
const TileSet kFirst{1, {8, 5, 6, 3, 4, 7, 2, 1}, "reset_btn", "a1", "a2"};
const TileSet kSecond{9, {7, 5, 8, 1, 6, 4, 3, 2}, "reset_btn1", "a2", "a1"};

}  // namespace

TilePuzzle::TilePuzzle(const TileSet& set) : PuzzleClip(tiles(set)), set_(set) {}

int TilePuzzle::targetOf(int k) const {
  // The table counts tiles from 1 and the deal from 0. In the first set tile 1 has target 8, so it
  // must show deal entry 7, the picture tile 8 started with.
  return k >= 1 && k <= kTiles ? deal_.at(set_.target[static_cast<std::size_t>(k - 1)] - 1) : 0;
}

// Here k counts within the set: in the second set k = 1 is `f9`. A missing tile gives 0.
int TilePuzzle::shown(int k) const {
  rt::DisplayObject* p = piece(set_.first + k - 1);
  rt::Clip* c = p ? p->asClip() : nullptr;
  return c ? c->currentFrame() : 0;
}

void TilePuzzle::created() {
  // A solved puzzle is neither dealt nor armed, so its tiles and reset button take no presses.
  if (flag(set_.solvedFlag)) {
    stop();
    return;
  }
  if (rt::Runtime* r = runtime()) deal_ = engine::Deal::draw(*r, 1, kTiles);
  deal_.show(*this, "f", set_.first);
  if (rt::DisplayObject* b = child(set_.reset)) {
    b->hand = true;
    b->on(rt::Ev::Down, "reset", [this](rt::PointerEvent&) { reset(); });
  }
  PuzzleClip::created();
}

void TilePuzzle::reset() {
  // The old deal is shown, not a new one drawn: the targets are read from it and stay the same.
  deal_.show(*this, "f", set_.first);
  arm();  // a tile that still has its handler keeps exactly one
}

void TilePuzzle::onPiece(int, rt::DisplayObject& piece) {
  // Picture 8 wraps to 8 % 8 + 1 = 1.
  if (rt::Clip* c = piece.asClip()) c->gotoAndStop(c->currentFrame() % kTiles + 1);
}

bool TilePuzzle::piecesRight() const {
  // Without a deal there are no starting pictures to compare with, so the puzzle cannot count as
  // solved.
  if (deal_.empty()) return false;
  for (int k = 1; k <= kTiles; ++k) {
    if (shown(k) != targetOf(k)) return false;
  }
  return true;
}

void TilePuzzle::effect(engine::Room& room) {
  // The first puzzle solved finds the other flag unset and stops here; only the second goes on to
  // set `a3`.
  if (!room.flags().get(set_.otherFlag)) {
    room.goView("bg1");
    return;
  }
  room.flags().set("a3", true);
  room.moveinventory();
  room.goView("z6");
}

puzzled5::puzzled5() : TilePuzzle(kFirst) {}
puzzled4::puzzled4() : TilePuzzle(kSecond) {}

}  // namespace rooms::l4
