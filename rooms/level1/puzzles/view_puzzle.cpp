/*
 * Turns a short spec into a dial lock: the clue flag becomes the gate, the solved flag is handed
 * to the options, and `effect` moves the room to the exit view. The four puzzles differ only in
 * their data.
 */
#include "rooms/level1/puzzles/view_puzzle.h"

namespace rooms::l1 {

namespace {

engine::PuzzleOptions puzzleOptions(const ViewPuzzleSpec& s) {
  engine::PuzzleOptions o;
  o.piecePrefix = "q";
  o.pieces = s.pieces;
  o.armMs = -1;  // armed at once
  o.successMs = 100;
  o.solvedFlag = s.solved;
  o.gate = {s.clue};
  o.advert = false;  // requested by the effect, after the flag and the move
  o.dropHand = true;
  return o;
}

}  // namespace

ViewPuzzle::ViewPuzzle(const ViewPuzzleSpec& spec)
    : DialLock(puzzleOptions(spec), spec.targets, spec.frames), exitView_(spec.exitView) {}

void ViewPuzzle::effect(engine::Room& room) {
  room.goView(exitView_);
  if (auto* s = room.shell()) s->interAdFun();
}

// Nine pieces need ten targets because element 0 is a filler. The clue `g1` is set by scraping
// wood 1.
NineTilePanel::NineTilePanel()
    : ViewPuzzle({9, 2, {0, 1, 2, 1, 1, 2, 2, 2, 2, 1}, "g1", "t1", "zoom3"}) {}

SixTilePanel::SixTilePanel() : ViewPuzzle({6, 2, {0, 2, 1, 2, 1, 2, 1}, "g2", "t2", "zoom4"}) {}

EightStatePanel::EightStatePanel()
    : ViewPuzzle({6, 8, {0, 4, 5, 6, 8, 1, 8}, "g8", "t3", "zoom5"}) {}

// `t7` is read by `Door::created` and also by `RowingBoat::waitOars`, so solving this lock frees
// the first oar's slot as well.
DoorLock::DoorLock() : ViewPuzzle({4, 4, {0, 2, 1, 4, 3}, "t8", "t7", "zoom1"}) {}

}  // namespace rooms::l1
