/*
 * Builds two drag puzzles, a maze and a ball board, and the runtime they are tested in. Each
 * puzzle hands its drag specs and a callback to a DragKit; the callback stores each drop in the
 * parent host, which outlives the puzzle, and moves the host to "done" once solved. Harness
 * registers the classes before loading the artwork, and a test calls host() before it uses obj()
 * or centre(), which read hostClip.
 */
#include "kit_fixtures.h"

namespace kit {

using engine::DragSpec;
using engine::DragTarget;
using engine::Drop;
using engine::DropKind;

namespace {

DragSpec mazeDrag() {
  DragSpec s;
  s.piece = "ball_mc";
  s.handle = "y1";
  s.home = rt::Point{-400, -50};
  s.walls = engine::numbered("line", 1, 4);
  s.targets = {DragTarget::onZone("end_hit")};
  s.trail = engine::DragTrail{"mc", 8, {0, 0, 255, 255}};
  return s;
}

// Order matters twice: a spec's position is the drag index used by on[], and the first target in
// each list is the one that counts as solved. Dropping ball 1 on yhit1 gives target 1, so it snaps
// there without solving.
std::vector<DragSpec> boardDrags() {
  DragSpec one;
  one.piece = "ball1";
  one.fromPress = false;
  one.walls = {"hit1", "hit3"};
  one.voids = {"vhit1"};
  one.targets = {DragTarget::snapsAt("shit1", {415, 100}), DragTarget::snapsAt("yhit1", {115, 265}),
                 DragTarget::snapsAt("yhit2", {415, 145})};
  DragSpec two;
  two.piece = "ball2";
  two.fromPress = false;
  two.walls = {"hit2", "hit3"};
  two.targets = {DragTarget::near({415, 400}, 30), DragTarget::snapsAt("yhit3", {115, 565}),
                 DragTarget::snapsAt("yhit4", {215, 565})};
  return {one, two};
}

}  // namespace

DkMaze::DkMaze() : kit(*this, {mazeDrag()}, [this](const Drop& d) { dropped(d); }) {}

void DkMaze::created() {
  stop();
  // The solved flag is read when the delay fires, so a maze created again after a solution stays
  // unarmed.
  delay(0, [this] {
    if (DkDragHost* h = host(); h && !h->mazeSolved) kit.arm();
  });
}

void DkMaze::dropped(const Drop& d) {
  DkDragHost* h = host();
  if (!h) return;
  h->drops.push_back(d);
  if (d.kind != DropKind::Target) return;
  // Set before the host moves on, because that move discards this clip.
  h->mazeSolved = true;
  h->gotoAndStop("done");  // discards this puzzle inside its own release,
  kit.disarm();            // which still runs to its end on a live puzzle
}

DkBoard::DkBoard() : kit(*this, boardDrags(), [this](const Drop& d) { dropped(d); }) {}

void DkBoard::created() {
  stop();
  kit.arm();
}

void DkBoard::dropped(const Drop& d) {
  DkDragHost* h = host();
  if (!h) return;
  h->drops.push_back(d);
  // Worked out again at each drop, so a ball that is moved off its target no longer counts.
  on[d.drag] = d.kind == DropKind::Target && d.target == 0;
  // The clue is looked at only during a drop: setting it with both balls already in place solves
  // nothing until one is dropped on its target again.
  if (!on[d.drag] || !on[0] || !on[1] || !h->clue) return;
  ++h->boardSolved;
  h->gotoAndStop("done");
}

Harness::Harness(std::unique_ptr<rt::Random> random) {
  rt::Services s = rt::makeFakeServices(&fakes);
  if (random) {
    s.random = std::move(random);
    // The scripted generator was replaced in the line above, so the fakes must not keep pointing
    // at it.
    fakes.random = nullptr;
  }
  rt = std::make_unique<rt::Runtime>(std::move(s));
  auto& reg = rt->classes();
  reg.define<DkDragHost>("DkDragHost")
      .script("maze", [](DkDragHost& c) { c.stop(); })
      .script("board", [](DkDragHost& c) { c.stop(); })
      .script("done", [](DkDragHost& c) { c.stop(); });
  reg.define<DkMaze>("DkMaze");
  reg.define<DkBoard>("DkBoard");
  rt->library().loadFile(KIT_FIXTURES "/drag_fixture.json");
  rt->library().validate(reg);
}

DkDragHost& Harness::host(const std::string& view) {
  hostClip = rt->create("DkDragHost");
  rt->stage().addChild(hostClip);
  hostClip->gotoAndStop(view);
  // Runs the maze's 0 ms delay, so the puzzle is armed when the caller gets the host.
  rt->runDue();
  return *dynamic_cast<DkDragHost*>(hostClip.get());
}

void Harness::moveTo(rt::Point from, rt::Point to, int steps) {
  for (int i = 1; i <= steps; ++i) {
    // Starts at 1/steps and ends at exactly 1: ten steps from 0 to 100 send 10, 20 and so on up to
    // 100, and the starting point is not sent again.
    double t = static_cast<double>(i) / steps;
    rt->pointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
}

void Harness::pressAndMove(rt::Point from, rt::Point to, int steps) {
  rt->pointerDown(from);
  moveTo(from, to, steps);
}

}  // namespace kit
