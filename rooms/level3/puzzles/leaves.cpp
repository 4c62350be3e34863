/*
 * Runs the five-leaf puzzle. A press moves a leaf one position on or, when blocked, back to 1;
 * afterPiece then compares all five with the target and has the room finish a match after 100 ms,
 * setting c2 and showing z25.
 */
#include "rooms/level3/puzzles/leaves.h"

#include "rooms/level3/clips/common.h"

namespace rooms::l3 {

namespace {

engine::PuzzleOptions leaves() {
  engine::PuzzleOptions o;
  o.piecePrefix = "l";
  o.pieces = 5;
  o.armMs = 0;
  o.successMs = 100;
  o.solvedFlag = "c2";
  o.gate = {};
  o.advert = true;
  o.keepHandlers = true;
  o.successOwner = engine::Owner::Room;
  return o;
}

// Indexed by leaf number, so entry 0 is unused.
constexpr int kTarget[6] = {0, 2, 4, 3, 4, 2};

}  // namespace

puzzlec3::puzzlec3() : PuzzleClip(leaves()) {}

void puzzlec3::created() {
  // Only a puzzle made after "z23" was entered responds.
  if (!flag("c3")) {
    stop();
    return;
  }
  PuzzleClip::created();
}

int puzzlec3::at(int k) const {
  rt::DisplayObject* p = piece(k);
  rt::Clip* c = p ? p->asClip() : nullptr;
  // A missing leaf reads as 0, which matches no target and is not position 3.
  return c ? c->currentFrame() : 0;
}

bool puzzlec3::blocked(int k, int p) const {
  auto anyOtherAt3 = [this, k] {
    for (int j = 1; j <= 5; ++j) {
      if (j != k && at(j) == 3) return true;
    }
    return false;
  };
  if (p == 2) return anyOtherAt3();
  // 6 - k pairs leaf 1 with leaf 5. With leaf 1 at 3 and leaf 5 at 2 the sum is 5, so pressing
  // either outer leaf is blocked.
  if (k == 1 || k == 5) return at(6 - k) + p == 5;
  return false;
}

void puzzlec3::onPiece(int n, rt::DisplayObject& piece) {
  rt::Clip* c = piece.asClip();
  if (!c) return;
  const int p = c->currentFrame();
  if (p >= 5 || blocked(n, p)) {
    c->gotoAndStop(1);
  } else {
    c->gotoAndStop(p + 1);
  }
}

void puzzlec3::afterPiece(int) {
  if (!piecesRight()) return;
  engine::Room* r = room();
  if (!r) return;
  // keep holds the puzzle alive until the delayed call, which still uses it for effect(). The same
  // function is passed for both outcomes, so the flag and the view change do not depend on which
  // one runs.
  auto success = [this, r, keep = shared_from_this()] {
    if (auto* s = r->shell()) s->interAdFun();
    r->flags().set("c2", true);
    effect(*r);
  };
  r->stepDelay(*this, options().successMs, success, success, engine::Owner::Room);
}

bool puzzlec3::piecesRight() const {
  for (int k = 1; k <= 5; ++k) {
    if (at(k) != kTarget[k]) return false;
  }
  return true;
}

void puzzlec3::effect(engine::Room& room) {
  room.goView("z25");
}

}  // namespace rooms::l3
