#include "rooms/level3/puzzles/locks.h"

#include "rooms/level3/clips/common.h"

namespace rooms::l3 {

namespace {

engine::PuzzleOptions lock(const char* prefix, std::string solved, engine::Condition gate) {
  engine::PuzzleOptions o;
  o.piecePrefix = prefix;
  o.pieces = 4;
  o.armMs = 0;
  o.successMs = 100;
  o.solvedFlag = std::move(solved);
  o.gate = std::move(gate);
  o.skipArmIfSolved = false;
  o.advert = true;
  o.advertAtTest = false;
  o.keepHandlers = false;
  o.dropHand = true;
  return o;
}

engine::PuzzleOptions drawerLock() {
  engine::PuzzleOptions o = lock("c", "a44", {"a35"});
  o.advertAtTest = true;
  // The drawer opens even when the view is left in the 100 ms after the solving press.
  o.successOwner = engine::Owner::Room;
  return o;
}

}  // namespace

puzzlec1::puzzlec1() : DialLock(lock("f", "", {}), {0, 1, 1, 1, 1}, 4) {}

bool puzzlec1::piecesRight() const {
  level3* r = roomOf(*this);
  if (!r) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    // An entry not made yet never matches, nor does one that is not a digit of a dial.
    if (i >= r->pzarray.size()) return false;
    const std::string& want = r->pzarray[i];
    rt::DisplayObject* dial = piece(static_cast<int>(i) + 1);
    rt::Clip* c = dial ? dial->asClip() : nullptr;
    if (!c || want.size() != 1 || want[0] - '0' != c->currentFrame()) return false;
  }
  return true;
}

void puzzlec1::effect(engine::Room& room) {
  show(room, "panel2.obj10", 3);
}

puzzlec2::puzzlec2() : DialLock(drawerLock(), {0, 2, 3, 1, 4}, 4) {}

void puzzlec2::effect(engine::Room& room) {
  room.moveinventory();
  room.goView("z25");
}

}  // namespace rooms::l3
