/*
 * Runs the maze from drag to reward. A drop on the end zone sets c1, disarms the drag and starts
 * the boat; after its delay frame 2 slides the board, and fun2() then sets a49, lifts the blocker
 * and offers the item. So c1 without a49 means solved with the slide still to finish.
 */
#include "rooms/level3/puzzles/maze.h"

#include "engine/pickup_spot.h"
#include "rooms/level3/clips/common.h"
#include "runtime/runtime.h"

namespace rooms::l3 {

namespace {

// A player who stays is blocked for 7000 + 1500 = 8500 ms, from the drop to the end of the slide.
constexpr double kBoatMs = 7000;
constexpr double kSlideMs = 1500;
constexpr rt::Point kBoardAt{-268, 2.2};

}  // namespace

engine::DragSpec mazeDrag() {
  engine::DragSpec s;
  s.piece = "ball_mc";
  s.handle = "y1";
  s.fromPress = true;
  s.home = rt::Point{-706, -195};
  s.walls = engine::numbered("line", 1, 51);
  s.targets = {engine::DragTarget::onZone("end_hit")};
  s.trail = engine::DragTrail{"mc", 8, rt::Colour{0, 0, 255, 255}};
  return s;
}

puzzlec4::puzzlec4() : kit(*this, {mazeDrag()}, [this](const engine::Drop& d) { dropped(d); }) {}

void puzzlec4::created() {
  stop();
  delay(0, [this] {
    if (!flag("c1")) kit.arm();
  });
}

void puzzlec4::dropped(const engine::Drop& d) {
  // Drops elsewhere change nothing here, and the c1 test keeps a second drop from starting the
  // boat again.
  if (d.kind != engine::DropKind::Target || flag("c1")) return;
  engine::Room* r = room();
  if (!r) return;
  kit.disarm();
  setFlag("c1");
  r->raiseBlocker("stop_panel", *this);
  if (auto* boat = child("boat_mmc1"); boat && boat->asClip()) boat->asClip()->gotoAndPlay(2);
  // Owned by the room: a player who leaves meanwhile finds the slide resumed on return.
  r->stepDelay(
      *this, kBoatMs,
      [this, r] {
        gotoAndStop(2);
        if (auto* s = r->shell()) s->interAdFun();
      },
      [r] {
        // This variant leaves the frame alone, because the slide is left for the player's return.
        if (auto* s = r->shell()) s->interAdFun();
      },
      engine::Owner::Room);
}

void puzzlec4::sliding() {
  engine::Room* r = room();
  auto* board = child("board");
  if (!r || !board || !r->runtime()) return;
  r->raiseBlocker("stop_panel", *this);
  r->runtime()->tweens().to(*board, {{rt::Prop::X, kBoardAt.x}, {rt::Prop::Y, kBoardAt.y}},
                            kSlideMs, rt::Ease::Linear, [weak = weak_from_this()] {
                              auto self = weak.lock();
                              if (self && !self->ended()) static_cast<puzzlec4&>(*self).fun2();
                            });
}

void puzzlec4::fun2() {
  if (engine::Room* r = room()) r->lowerBlockers(*this);
  setFlag("a49");
  offer();
}

void puzzlec4::later() {
  // Puts the board straight at the slide's end position, without a tween or blocker, so both
  // routes to offer() leave it in the same place.
  if (auto* board = child("board")) {
    board->x = kBoardAt.x;
    board->y = kBoardAt.y;
  }
  offer();
}

void puzzlec4::offer() {
  engine::offerPickups(*this);
}

}  // namespace rooms::l3
