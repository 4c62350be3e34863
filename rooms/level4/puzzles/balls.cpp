#include "rooms/level4/puzzles/balls.h"

#include <string>
#include <vector>

#include "engine/room.h"

namespace rooms::l4 {

namespace {

// One ball: its home, its four walls, and where it snaps on its target and its two wrong
// holes (the board's coordinates).
struct Ball {
  rt::Point home;
  std::array<const char*, 4> walls;
  rt::Point target, hole1, hole2;
};

constexpr std::array<Ball, puzzled3::kBalls> kBoard{{
    {{-73.6, -74.8},
     {"hit1", "hit2", "hit3", "hit4"},
     {-51.2, -125.6},
     {-97.45, -125.5},
     {-74.5, -126.55}},
    {{98.8, -77.6},
     {"ahit1", "ahit2", "hit3", "hit4"},
     {75.6, -125.6},
     {75.8, -78.7},
     {53.95, -76.05}},
    {{-123.2, -26},
     {"bhit1", "bhit2", "hit5", "hit4"},
     {-150.4, 25.2},
     {-124.8, 24.75},
     {-97.45, 24.15}},
    {{-73.6, 26},
     {"bhit3", "bhit2", "hit5", "hit4"},
     {-44.8, -26.8},
     {-74.5, -24.85},
     {-98.3, -24.85}},
    {{28, 26}, {"bhit3", "bhit4", "hit5", "hit4"}, {2, -25.2}, {27.5, -25.45}, {52.15, -24.85}},
    {{126.4, 26},
     {"bhit4", "bhit5", "hit5", "hit4"},
     {100.8, -26.8},
     {125.75, -24.85},
     {148.2, -24.85}},
    {{-73.6, 70},
     {"chit1", "chit2", "hit5", "hit6"},
     {-73.6, 122.8},
     {-98.3, 123.95},
     {-46.05, 123.1}},
    {{76.8, 125.2},
     {"chit2", "chit3", "hit5", "hit6"},
     {100.8, 75.6},
     {51.2, 72.55},
     {77.35, 72.55}},
}};

std::vector<engine::DragSpec> drags() {
  std::vector<engine::DragSpec> out;
  for (int n = 1; n <= puzzled3::kBalls; ++n) {
    const Ball& b = kBoard[static_cast<std::size_t>(n - 1)];
    const std::string num = std::to_string(n);
    engine::DragSpec s;
    s.piece = "ball" + num;
    s.fromPress = false;  // a press alone leaves the ball where it rests
    s.home = b.home;
    s.walls = {b.walls.begin(), b.walls.end()};
    // The target first: a ball on its target and a hole at once counts as on its target.
    s.targets = {engine::DragTarget::snapsAt("shit" + num, b.target),
                 engine::DragTarget::snapsAt("yhit" + std::to_string(2 * n - 1), b.hole1),
                 engine::DragTarget::snapsAt("yhit" + std::to_string(2 * n), b.hole2)};
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace

puzzled3::puzzled3() : kit_(*this, drags(), [this](const engine::Drop& d) { dropped(d); }) {}

void puzzled3::created() {
  stop();
  kit_.arm();
}

void puzzled3::dropped(const engine::Drop& d) {
  const bool onTarget = d.kind == engine::DropKind::Target && d.target == 0;
  h_[static_cast<std::size_t>(d.drag)] = onTarget;
  if (!onTarget) return;
  for (bool on : h_) {
    if (!on) return;
  }
  engine::Room* r = room();
  if (!r || !r->flags().get("a51")) return;
  // At once, without disarming: the board goes with its view.
  r->flags().set("a32", true);
  r->goView("z23");
  if (auto* s = r->shell()) s->interAdFun();
}

}  // namespace rooms::l4
