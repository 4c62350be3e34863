/*
 * Arms a puzzle's numbered pieces, tests it and runs its success step once. created() leads to
 * arm(), whose handlers call onPiece and then afterPiece; a test that passes sets solved_ and
 * schedules the success step through the room's stepDelay.
 */
#include "engine/puzzle_clip.h"

namespace engine {

void PuzzleClip::created() {
  stop();
  if (opt_.armMs < 0) {
    arm();
  } else {
    delay(opt_.armMs, [this] { arm(); });
  }
}

void PuzzleClip::arm() {
  // Returning here leaves the pieces unwired and armed_ false.
  if (opt_.skipArmIfSolved && !opt_.solvedFlag.empty() && flag(opt_.solvedFlag)) return;
  armed_ = true;
  for (int n = 1; n <= opt_.pieces; ++n) {
    rt::DisplayObject* p = piece(n);
    if (!p) continue;
    p->hand = true;
    p->on(rt::Ev::Down, "puzzle", [this, n](rt::PointerEvent& e) {
      if (!e.current) return;
      onPiece(n, *e.current);
      afterPiece(n);
    });
  }
}

bool PuzzleClip::solvedNow() const {
  Room* r = room();
  return r && piecesRight() && r->holds(opt_.gate);
}

void PuzzleClip::test() {
  if (solved_ || !solvedNow()) return;
  // r is used unchecked below, so an override of solvedNow() must also be false when there is no
  // room.
  Room* r = room();
  // Set before the delay, so taps made while it runs cannot schedule a second success.
  solved_ = true;
  if (!opt_.keepHandlers) {
    for (int n = 1; n <= opt_.pieces; ++n) {
      if (rt::DisplayObject* p = piece(n)) {
        p->off(rt::Ev::Down, "puzzle");
        if (opt_.dropHand) p->hand = false;
      }
    }
  }
  if (opt_.advert && opt_.advertAtTest) {
    if (auto* s = r->shell()) s->interAdFun();
  }
  if (opt_.flagAtTest && !opt_.solvedFlag.empty()) r->flags().set(opt_.solvedFlag, true);
  // The success step touches the room; a room-owned one runs on the puzzle object kept
  // alive for the call even when the puzzle was discarded.
  std::shared_ptr<rt::DisplayObject> keep =
      opt_.successOwner == Owner::Room ? shared_from_this() : nullptr;
  auto success = [this, r, keep] {
    if (opt_.advert && !opt_.advertAtTest) {
      if (auto* s = r->shell()) s->interAdFun();
    }
    if (!opt_.solvedFlag.empty()) r->flags().set(opt_.solvedFlag, true);
    effect(*r);
  };
  // Passing the step for both cases makes a room-owned one run whether the clip is still there or
  // gone.
  r->stepDelay(*this, opt_.successMs, success, success, opt_.successOwner);
}

}  // namespace engine
