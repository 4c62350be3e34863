/*
 * Runs a puzzle in which six hidden points are uncovered by presses and then joined in pairs by
 * dragging. The constructor hands the drag kit six specs built from the point numbers. Presses
 * reach reveal, which arms the kit once the last point shows, and finished drags come back through
 * dropped. When all three pairs are made, the kit is disarmed, "a53" is set, the removal sweep
 * runs and the room moves to "z30".
 */
#include "rooms/level3/puzzles/points.h"

#include "rooms/level3/clips/common.h"

namespace rooms::l3 {

namespace {

int partner(int k) {
  return k % 2 == 1 ? k + 1 : k - 1;
}
// Integer division groups the points: 3 and 4 both give 2, 5 and 6 both give 3.
int pairOf(int k) {
  return (k + 1) / 2;
}

}  // namespace

std::vector<engine::DragSpec> pointDrags() {
  std::vector<engine::DragSpec> out;
  for (int k = 1; k <= 6; ++k) {
    engine::DragSpec s;
    s.piece = "ball_mc";
    s.handle = "s" + std::to_string(k);
    s.fromPress = true;
    s.home = rt::Point{-706, -195};
    s.walls = engine::numbered("hit", 1, 4);
    for (int j = 1; j <= 6; ++j) {
      if (pairOf(j) != pairOf(k)) s.voids.push_back("s" + std::to_string(j));
    }
    s.targets = {engine::DragTarget::onZone("s" + std::to_string(partner(k)))};
    s.trail = engine::DragTrail{"mc", 6, rt::Colour{0, 0, 0, 255}};
    out.push_back(std::move(s));
  }
  return out;
}

puzzlec5::puzzlec5() : kit(*this, pointDrags(), [this](const engine::Drop& d) { dropped(d); }) {}

void puzzlec5::created() {
  stop();
  for (int k = 1; k <= 6; ++k) {
    if (auto* s = child("s" + std::to_string(k))) s->visible = false;
  }
  delay(0, [this] {
    for (int k = 1; k <= 6; ++k) {
      press(
          *this, "hhit" + std::to_string(k), [this, k] { reveal(k); }, false);
    }
  });
}

void puzzlec5::reveal(int k) {
  if (!flag("a36") || revealed_[k]) return;
  revealed_[k] = true;
  if (auto* s = child("s" + std::to_string(k))) s->visible = true;
  for (int j = 1; j <= 6; ++j) {
    if (!revealed_[j]) return;
  }
  for (int j = 1; j <= 6; ++j) {
    if (auto* h = child("hhit" + std::to_string(j))) h->visible = false;
  }
  kit.arm();
}

void puzzlec5::dropped(const engine::Drop& d) {
  if (d.kind != engine::DropKind::Target) return;
  // The drag index counts from 0 and points from 1: drag 4 is point 5, so pair 3.
  const int pair = pairOf(d.drag + 1);
  made_[pair] = true;
  if (auto* line = child("line" + std::to_string(pair))) line->alpha = 1;
  if (!made_[1] || !made_[2] || !made_[3]) return;
  engine::Room* r = room();
  if (!r) return;
  kit.disarm();
  setFlag("a53");
  r->moveinventory();
  r->goView("z30");
  if (auto* s = r->shell()) s->interAdFun();
}

}  // namespace rooms::l3
