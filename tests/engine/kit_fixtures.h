// The drag kit's fixture puzzles (a maze and a ball board) in a host clip whose labelled
// frames stand for views, and a runtime on fakes with their artwork loaded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/drag_kit.h"
#include "runtime/fakes.h"
#include "runtime/runtime.h"

namespace kit {

// Frames "maze", "board" and "done"; keeps what the puzzles report, since a puzzle is
// discarded when the host moves on.
class DkDragHost : public rt::Clip {
 public:
  bool clue = false;  // the board's gate
  bool mazeSolved = false;
  int boardSolved = 0;
  std::vector<engine::Drop> drops;
};

// The maze: `y1` starts the drag of `ball_mc` with a trail on `mc`; any of `line1` ..
// `line4` ends the attempt; a release on `end_hit` solves it and moves the host to "done"
// inside the release. Armed 0 ms after creation unless solved.
class DkMaze : public rt::Clip {
 public:
  DkMaze();
  engine::DragKit kit;

 protected:
  void created() override;

 private:
  DkDragHost* host() const { return dynamic_cast<DkDragHost*>(parent()); }
  void dropped(const engine::Drop& d);
};

// The ball board: two balls pressed on themselves, following from the first move. Ball 1
// has a target zone and two holes with snap positions and a zone that voids its drag, ball
// 2 a target by distance; each has its own wall and one shared wall. Solved, with the host's clue,
// when both rest on their targets: the release moves the host to "done".
class DkBoard : public rt::Clip {
 public:
  DkBoard();
  engine::DragKit kit;
  bool on[2] = {false, false};

 protected:
  void created() override;

 private:
  DkDragHost* host() const { return dynamic_cast<DkDragHost*>(parent()); }
  void dropped(const engine::Drop& d);
};

struct Harness {
  rt::FakeServices fakes{};
  std::unique_ptr<rt::Runtime> rt;
  // A runtime on fakes (with `random` instead of the scripted one when given), the
  // fixture classes registered and the fixture artwork loaded.
  explicit Harness(std::unique_ptr<rt::Random> random = nullptr);
  // The host on the stage at `view`.
  DkDragHost& host(const std::string& view);
  std::shared_ptr<rt::Clip> hostClip;

  rt::DisplayObject* obj(const std::string& path) const { return hostClip->find(path); }
  rt::Point centre(const std::string& path) const { return obj(path)->boundsOnStage().centre(); }
  // Pointer down at `from`, moves in `steps` even steps to `to`, no release.
  void pressAndMove(rt::Point from, rt::Point to, int steps = 10);
  void moveTo(rt::Point from, rt::Point to, int steps = 10);
};

}  // namespace kit
