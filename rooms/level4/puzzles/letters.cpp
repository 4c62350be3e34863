#include "rooms/level4/puzzles/letters.h"

#include "engine/room.h"

namespace rooms::l4 {

namespace {

engine::PuzzleOptions lock() {
  engine::PuzzleOptions o;
  o.piecePrefix = "f";
  o.pieces = 5;
  o.armMs = 0;
  o.successMs = 100;
  o.solvedFlag = "a16";
  o.gate = {"a30"};
  o.advert = false;  // requested by the effect, after the room has moved on
  o.dropHand = true;
  // The success step belongs to the room: leaving the lock within the delay keeps it.
  o.successOwner = engine::Owner::Room;
  return o;
}

}  // namespace

puzzled1::puzzled1() : DialLock(lock(), engine::Dials{{0, 19, 3, 1, 18, 25}, 26, 1, {}}) {}

void puzzled1::effect(engine::Room& room) {
  room.moveinventory();
  room.goView("z29");
  if (auto* s = room.shell()) s->interAdFun();
}

}  // namespace rooms::l4
