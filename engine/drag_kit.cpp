/*
 * Runs the drags of a puzzle as a small state machine around `active_`, the index of the one drag
 * under way. arm() puts a press handler on each handle; press() claims the drag and adds stage
 * listeners, which feed move() and release(). Both end a drag in the same order: place the piece,
 * clean up with finish(), then report. Pieces and zones are looked up by path at each use, so no
 * pointer to them is kept between events.
 */
#include "engine/drag_kit.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "runtime/runtime.h"

namespace engine {

std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
  std::vector<std::string> out;
  for (int n = from; n <= to; ++n) out.push_back(prefix + std::to_string(n));
  return out;
}

DragKit::DragKit(rt::DisplayObject& puzzle, std::vector<DragSpec> drags, OnDrop onDrop,
                 std::string key)
    : puzzle_(puzzle),
      drags_(std::move(drags)),
      onDrop_(std::move(onDrop)),
      key_(std::move(key)),
      homes_(drags_.size()),
      homeKnown_(drags_.size(), false) {
  // Homes given in the spec are fixed here; the others stay unknown until the drag is first armed.
  for (std::size_t i = 0; i < drags_.size(); ++i) {
    if (drags_[i].home) {
      homes_[i] = *drags_[i].home;
      homeKnown_[i] = true;
    }
  }
}

rt::DisplayObject* DragKit::at(const std::string& path) const {
  return path.empty() ? nullptr : puzzle_.find(path);
}

rt::DisplayObject* DragKit::handleOf(int drag) const {
  const DragSpec& s = drags_[static_cast<std::size_t>(drag)];
  return at(s.handle.empty() ? s.piece : s.handle);
}

std::vector<std::string> DragKit::problems() const {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < drags_.size(); ++i) {
    const DragSpec& s = drags_[i];
    auto check = [&](const char* role, const std::string& name) {
      // An empty path finds nothing, so a drag without a piece name is reported too; optional
      // names are checked only when given.
      if (!at(name)) out.push_back("drag " + std::to_string(i) + ": " + role + " \"" + name + "\"");
    };
    check("piece", s.piece);
    if (!s.handle.empty()) check("handle", s.handle);
    for (const auto& w : s.walls) check("wall", w);
    for (const auto& v : s.voids) check("void", v);
    for (const auto& t : s.targets) {
      if (!t.zone.empty()) check("target", t.zone);
    }
    if (s.trail) check("trail", s.trail->surface);
  }
  return out;
}

void DragKit::arm() {
  for (int i = 0; i < size(); ++i) arm(i);
}

void DragKit::arm(int drag) {
  if (drag < 0 || drag >= size()) return;
  if (!checked_) {
    checked_ = true;
    for (const auto& p : problems()) {
      std::fprintf(stderr, "drag kit of %s: %s names nothing\n", puzzle_.path().c_str(), p.c_str());
    }
  }
  const auto i = static_cast<std::size_t>(drag);
  // The standing place is read only once. Arming again after the piece has been snapped to a
  // target therefore keeps the first home.
  if (!homeKnown_[i]) {
    if (auto* piece = at(drags_[i].piece)) {
      homes_[i] = {piece->x, piece->y};
      homeKnown_[i] = true;
    }
  }
  rt::DisplayObject* h = handleOf(drag);
  if (!h) return;
  h->hand = true;
  h->on(rt::Ev::Down, key_, [this, drag](rt::PointerEvent& e) { press(drag, e); });
}

void DragKit::disarm() {
  for (int i = 0; i < size(); ++i) disarm(i);
}

void DragKit::disarm(int drag) {
  if (drag < 0 || drag >= size()) return;
  if (rt::DisplayObject* h = handleOf(drag)) h->off(rt::Ev::Down, key_);
}

// Stage coordinates are converted to those of the piece's parent, the space x and y are in; a
// piece without a parent stays put.
void DragKit::follow(rt::DisplayObject& piece, rt::Point stage) {
  if (!piece.parent()) return;
  rt::Point local = piece.parent()->stageToLocal(stage);
  piece.x = local.x;
  piece.y = local.y;
}

void DragKit::sendTo(rt::DisplayObject& piece, rt::Point p) {
  piece.x = p.x;
  piece.y = p.y;
}

void DragKit::press(int drag, rt::PointerEvent& e) {
  rt::Runtime* rt = puzzle_.runtime();
  // One drag at a time: a press on another piece is ignored until finish() has set `active_` back
  // to -1.
  if (active_ >= 0 || !rt || puzzle_.ended()) return;
  const DragSpec& s = drags_[static_cast<std::size_t>(drag)];
  rt::DisplayObject* piece = at(s.piece);
  if (!piece) return;
  active_ = drag;
  voided_ = false;
  following_ = false;
  if (s.fromPress) {
    follow(*piece, e.stage);
    rt->startDrag(*piece, true);
    following_ = true;
  }
  if (s.trail) {
    if (auto* surface = at(s.trail->surface)) {
      surface->clearLines();
      surface->lineStyle(s.trail->width, s.trail->colour);
      rt::Point p = surface->stageToLocal(e.stage);
      surface->moveTo(p.x, p.y);
    }
  }
  // These listeners last for one drag, and finish() removes them by the same keys, so the suffixes
  // must match there.
  rt->onStage(rt::Ev::Move, &puzzle_, key_ + ".move", [this](rt::PointerEvent& m) { move(m); });
  rt->onStage(rt::Ev::Up, &puzzle_, key_ + ".up", [this](rt::PointerEvent& u) { release(u); });
}

void DragKit::move(rt::PointerEvent& e) {
  if (active_ < 0) return;
  const DragSpec& s = drags_[static_cast<std::size_t>(active_)];
  rt::DisplayObject* piece = at(s.piece);
  if (!piece) {
    finish(nullptr);
    return;
  }
  follow(*piece, e.stage);
  // Reached when the spec does not start from the press: the first move is what attaches the piece
  // to the pointer.
  if (!following_) {
    if (rt::Runtime* rt = puzzle_.runtime()) rt->startDrag(*piece, true);
    following_ = true;
  }
  if (s.trail) {
    if (auto* surface = at(s.trail->surface)) {
      rt::Point p = surface->stageToLocal(e.stage);
      surface->lineTo(p.x, p.y);
    }
  }
  // Walls are tested before voids, so a piece touching both at one move ends as a wall hit.
  for (const auto& w : s.walls) {
    if (!touches(*piece, w)) continue;
    Drop d{active_, DropKind::Wall, -1};
    // The home is looked up through `active_`, so this must come before finish() resets it; the
    // drop has already copied the index.
    sendTo(*piece, homes_[static_cast<std::size_t>(active_)]);
    finish(piece);
    // The report comes last because the callback may discard the puzzle and this kit with it; no
    // member may be touched after it.
    report(d);
    return;
  }
  // Once set, the mark stays for the rest of the drag, even when the piece leaves the void zone
  // again.
  if (!voided_) {
    for (const auto& v : s.voids) voided_ = voided_ || touches(*piece, v);
  }
}

void DragKit::release(rt::PointerEvent& e) {
  if (active_ < 0) return;
  const DragSpec& s = drags_[static_cast<std::size_t>(active_)];
  rt::DisplayObject* piece = at(s.piece);
  if (!piece) {
    finish(nullptr);
    return;
  }
  // Without a move the piece never followed, so the landing is tested where it stands.
  if (following_) follow(*piece, e.stage);
  Drop d{active_, voided_ ? DropKind::Void : DropKind::Miss, -1};
  rt::Point rest = homes_[static_cast<std::size_t>(active_)];
  if (!voided_) {
    int t = landing(s, *piece);
    if (t >= 0) {
      d.kind = DropKind::Target;
      d.target = t;
      // A target without a snap position still counts as hit, but `rest` stays the home.
      if (const auto& snap = s.targets[static_cast<std::size_t>(t)].snap) rest = *snap;
    }
  }
  sendTo(*piece, rest);
  finish(piece);
  report(d);
}

// Needs a drag under way, since the spec is fetched through `active_` before the reset. A null
// piece means its path no longer finds anything; the listeners and the trail are still cleared.
void DragKit::finish(rt::DisplayObject* piece) {
  const DragSpec& s = drags_[static_cast<std::size_t>(active_)];
  active_ = -1;
  voided_ = false;
  following_ = false;
  rt::Runtime* rt = puzzle_.runtime();
  if (rt) {
    // The runtime's drag is stopped only if it still holds this piece.
    if (piece && rt->dragging() == piece) rt->stopDrag();
    rt->offStage(rt::Ev::Move, &puzzle_, key_ + ".move");
    rt->offStage(rt::Ev::Up, &puzzle_, key_ + ".up");
  }
  if (s.trail) {
    if (auto* surface = at(s.trail->surface)) surface->clearLines();
  }
}

void DragKit::report(const Drop& d) {
  if (onDrop_) onDrop_(d);
}

// A zone that is missing or is the piece itself never counts as touched, so a numbered list of
// walls may include the dragged piece.
bool DragKit::touches(const rt::DisplayObject& piece, const std::string& zone) const {
  const rt::DisplayObject* z = at(zone);
  return z && z != &piece && piece.overlaps(*z);
}

// Gives the index of the first target hit, or -1, so overlapping zones are decided by their order
// in the spec. For a target without a zone the limit is inclusive: with snap (10, 10) and distance
// 5, a piece at (13, 14) is exactly 5 away and lands.
int DragKit::landing(const DragSpec& s, const rt::DisplayObject& piece) const {
  for (std::size_t t = 0; t < s.targets.size(); ++t) {
    const DragTarget& target = s.targets[t];
    bool on = false;
    if (!target.zone.empty()) {
      on = touches(piece, target.zone);
    } else if (target.snap) {
      on = std::hypot(piece.x - target.snap->x, piece.y - target.snap->y) <= target.distance;
    }
    if (on) return static_cast<int>(t);
  }
  return -1;
}

}  // namespace engine
