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
  if (opt_.skipArmIfSolved && !opt_.solvedFlag.empty() && flag(opt_.solvedFlag)) return;
  armed_ = true;
  for (int n = 1; n <= opt_.pieces; ++n) {
    rt::DisplayObject* p = piece(n);
    if (!p) continue;
    p->hand = true;
    p->on(rt::Ev::Down, "puzzle", [this, n](rt::PointerEvent& e) {
      if (!e.current) return;
      onPiece(n, *e.current);
      test();
    });
  }
}

void PuzzleClip::test() {
  if (solved_ || !piecesRight()) return;
  Room* r = room();
  if (!r || !r->flags().holds(opt_.gate)) return;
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
  delay(opt_.successMs, [this] {
    Room* room = this->room();
    if (!room) return;
    if (opt_.advert && !opt_.advertAtTest) {
      if (auto* s = room->shell()) s->interAdFun();
    }
    if (!opt_.solvedFlag.empty()) room->flags().set(opt_.solvedFlag, true);
    effect(*room);
  });
}

}  // namespace engine
