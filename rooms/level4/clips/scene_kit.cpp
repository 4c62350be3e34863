/*
 * Holds the wiring that level 4's scene clips share. Pick-ups are found by walking a holder's
 * direct children and reading the number after a name prefix, which also gives the taken flag to
 * test. A SceneChain raises the room's blocker, steps through its frames and lowers the blocker at
 * rest, before its effects on the room and the clip. If the clip is discarded first, orphanRest
 * supplies the room's share of that ending.
 */
#include "rooms/level4/clips/scene_kit.h"

#include "engine/pickup_spot.h"
#include "engine/state_restore.h"

namespace rooms::l4 {

namespace {

// The counted pieces: name prefix, taken-flag prefix, and the room's handler.
struct Piece {
  const char* prefix;
  const char* flag;
  const char* key;
  void (engine::Room::*handler)(rt::PointerEvent&);
};
// The child's number carries over to its flag: `rope2` is hidden by `bt2`, `ctn1` by `t1`.
constexpr Piece kPieces[] = {{"rope", "bt", "addfun1", &engine::Room::addfun1},
                             {"ctn", "t", "addfun2", &engine::Room::addfun2}};

}  // namespace

level4* roomOf(const rt::DisplayObject& clip) {
  return dynamic_cast<level4*>(engine::roomOf(&clip));
}

void usable(rt::DisplayObject& holder, const std::string& child) {
  level4* room = roomOf(holder);
  rt::DisplayObject* c = holder.find(child);
  if (!room || !c) return;
  c->hand = true;
  c->on(rt::Ev::Down, "hitobject", [room](rt::PointerEvent& e) { room->hitobject(e); });
}

void offerAll(rt::DisplayObject& holder) {
  engine::offerPickups(holder);
  level4* room = roomOf(holder);
  if (!room) return;
  for (const auto& c : holder.children()) {
    for (const Piece& p : kPieces) {
      int k = engine::Room::numberAfter(c->name, p.prefix);
      // Pieces count from 1, so zero or less marks a child that is not a piece of this prefix.
      if (k <= 0) continue;
      c->hand = true;
      // The handler is copied out of the table row, so the closure holds the member pointer itself
      // and not a reference to the loop variable.
      auto handler = p.handler;
      c->on(rt::Ev::Down, p.key, [room, handler](rt::PointerEvent& e) { (room->*handler)(e); });
      if (room->flag(p.flag + std::to_string(k))) c->visible = false;
    }
  }
}

// Tests the same flags as offerAll but wires nothing, which suits clips that take no presses. It
// only hides: a picture that is already invisible is not shown again here.
void hideAllTaken(rt::DisplayObject& holder) {
  engine::hideTaken(holder);
  level4* room = roomOf(holder);
  if (!room) return;
  for (const auto& c : holder.children()) {
    for (const Piece& p : kPieces) {
      int k = engine::Room::numberAfter(c->name, p.prefix);
      if (k > 0 && room->flag(p.flag + std::to_string(k))) c->visible = false;
    }
  }
}

// A path that leads to nothing, or to an object that is no clip, is passed over without effect.
void restoreChild(rt::DisplayObject& holder, const std::string& path,
                  const std::vector<std::pair<const char*, int>>& steps) {
  rt::DisplayObject* o = holder.find(path);
  rt::Clip* c = o ? o->asClip() : nullptr;
  if (!c) return;
  std::vector<engine::RestoreStep> rows;
  for (const auto& [flag, frame] : steps) rows.push_back({flag, frame});
  engine::restore(*c, rows);
}

void showUnlessUsedUp(level4& room, int n, const char* use1, const char* use2) {
  if (auto* it = room.barItem(n)) {
    // One use done is not enough to hide the icon: with only `use1` set it stays, unless the item
    // counts as consumed.
    it->visible = !(room.flag(use1) && room.flag(use2)) && !room.consumed(n);
  }
}

// The blocker goes up before the first step is scheduled, so it covers the whole wait. The clip is
// passed along here and again in rest(), which lowers it.
void SceneChain::begin(int next, double ms) {
  if (engine::Room* r = room()) r->raiseBlocker("stop_panel", *this);
  stepTo(next, ms);
}

void SceneChain::rest() {
  level4* r = roomOf(*this);
  if (!r) return;
  r->lowerBlockers(*this);
  restRoom(*r);
  restClip();
}

// Capturing `this` alone would dangle once the view drops the clip; `keep` holds it until the
// closure is released. restClip is left out because the clip's pick-ups are gone with the view.
std::function<void()> SceneChain::orphanRest() {
  level4* r = roomOf(*this);
  if (!r) return {};
  // Runs once the clip has been discarded with its view: the clip object is kept alive for
  // the call, and only its effects on the room run.
  std::shared_ptr<rt::DisplayObject> keep = shared_from_this();
  return [r, keep, this] {
    r->lowerBlockers(*r);
    restRoom(*r);
  };
}

void Copy::define(rt::ClassRegistry& reg, const std::string& name, std::vector<int> frames) {
  auto b = reg.define<Copy>(name);
  for (int f : frames) b.script(f, std::function<void(Copy&)>([](Copy& c) { hideAllTaken(c); }));
}

}  // namespace rooms::l4
