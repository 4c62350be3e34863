/*
 * Sets up four dial locks that share one base and differ in code, gate, solved flag and effect.
 * The base handles the dials; each effect then shows a clip's new frame or changes the view.
 */
#include "rooms/level2/puzzles/locks.h"

#include "rooms/level2/clips/common.h"

namespace rooms::l2 {

namespace {

engine::PuzzleOptions lock(std::string solved, engine::Condition gate, bool skipIfSolved) {
  engine::PuzzleOptions o;
  o.piecePrefix = "z";
  o.pieces = 4;
  o.armMs = 300;
  o.successMs = 500;
  o.solvedFlag = std::move(solved);
  o.gate = std::move(gate);
  o.skipArmIfSolved = skipIfSolved;
  o.advert = true;
  o.advertAtTest = false;
  o.keepHandlers = false;
  o.dropHand = false;
  return o;
}

// The flags handed over with the four colour plate links in Puzcircle::opened.
const engine::Condition kPlatesSeen = {"ph11", "ph12", "ph13", "ph14"};

}  // namespace

// The leading 0 fills index 0, so that dial 1 has 9 and dial 4 has 6.
FishLock::FishLock() : DialLock(lock("openfish", {"boatclue"}, true), {0, 9, 7, 5, 6}, 10) {}

void FishLock::effect(engine::Room& room) {
  show(room, "panel1_mc.fishbox", 3);
}

CabinetLock::CabinetLock() : DialLock(lock("openman", kPlatesSeen, true), {0, 2, 4, 3, 5}, 5) {}

void CabinetLock::effect(engine::Room& room) {
  room.goView("s33");
}

SwitchLock::SwitchLock() : DialLock(lock("openswitch", kPlatesSeen, false), {0, 2, 3, 4, 5}, 5) {}

void SwitchLock::effect(engine::Room& room) {
  show(room, "fishmech", 2);
}

namespace {
engine::PuzzleOptions coverLock() {
  engine::PuzzleOptions o = lock("openclues", {"ph24"}, false);
  o.advertAtTest = true;
  return o;
}
}  // namespace

CoverLock::CoverLock() : DialLock(coverLock(), {0, 4, 8, 2, 3}, 8) {}

void CoverLock::onPiece(int n, rt::DisplayObject& piece) {
  if (n >= 1 && n <= 4) {
    ++c_[n];
    if (auto* f = child("txtr" + std::to_string(n) + "_mc")) {
      if (rt::TextField* t = f->asText()) t->setText(std::to_string(c_[n]));
    }
    rt::Clip* dial = piece.asClip();
    // With the count at 7 and the dial on frame 8, the tap shows 8 and then clears the count, so
    // the next tap shows 1. The base is called last, so this reads the frame before it handles the
    // tap.
    if (dial && dial->currentFrame() == 8) c_[n] = 0;
  }
  DialLock::onPiece(n, piece);
}

void CoverLock::effect(engine::Room& room) {
  if (level2* r = roomOf(room)) r->freefun1();
  room.goView("s45");
}

}  // namespace rooms::l2
