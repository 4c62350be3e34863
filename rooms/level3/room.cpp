/*
 * Routes presses on level 3's use targets to the use rules, shows a clip once all its items are
 * placed, and checks the artwork's numbered names. wireUse picks the handler when a target is
 * wired; the press then reaches useOn with the target number and, for leaf slots and stick
 * holders, the name prefix. Apart from play, artworkProblems passes the loaded library to
 * namesProblems, which gathers the problems into one list.
 */
#include "rooms/level3/room.h"

#include "engine/artwork_names.h"
#include "rooms/level3/clips/common.h"
#include "runtime/artwork.h"
#include "runtime/runtime.h"

namespace rooms {

level3::level3() : Room(level3Config()) {
  // a1 .. a55 record the states clips reached and clues seen; c1 .. c8 the milestones of
  // the puzzles and of the end.
  flags().family("a", 55);
  flags().family("c", 8);
}

// A press on lhit2 and one on fhit2 both give the number 2, so the prefix goes along to tell the
// two apart.
void level3::hitobject1(rt::PointerEvent& e) {
  if (!e.current) return;
  useOn(numberAfter(e.current->name, "lhit"), e.current, "lhit");
}

void level3::hitobject2(rt::PointerEvent& e) {
  if (!e.current) return;
  useOn(numberAfter(e.current->name, "fhit"), e.current, "fhit");
}

void level3::wireUse(rt::DisplayObject* target, int kind) {
  if (!target) return;
  target->hand = true;
  const std::string& name = target->name;
  // The name is tested before kind, so a leaf slot or stick holder ignores kind. Searching with
  // rfind from position 0 matches only at the start of the name.
  if (name.rfind("lhit", 0) == 0) {
    target->on(rt::Ev::Down, "hitobject1", [this](rt::PointerEvent& e) { hitobject1(e); });
    return;
  }
  if (name.rfind("fhit", 0) == 0) {
    target->on(rt::Ev::Down, "hitobject2", [this](rt::PointerEvent& e) { hitobject2(e); });
    return;
  }
  static const std::map<int, const char*> kHandlers = {
      {kScene, "hitobject"},      {kRope, "rope_hitfn"}, {kChain1, "chain_hitt1fn"},
      {kChain4, "chain_hitt4fn"}, {kKey, "key_hitt1fn"}, {kFire, "fire_hitfn"}};
  auto it = kHandlers.find(kind);
  if (it == kHandlers.end()) return;
  target->on(rt::Ev::Down, it->second,
             [this, kind](rt::PointerEvent& e) { useOn(kind, e.current); });
}

void level3::firefnnc() {
  if (holds({"b14", "b15", "b24"})) l3::show(*this, "fireplace", 2);
}

void level3::freeff() {
  // Nothing happens until the fifth leaf is in, so a50, the puzzle's frame and the shell call come
  // together.
  if (!holds({"b17", "b18", "b19", "b20", "b21"})) return;
  setFlag("a50");
  l3::show(*this, "leafpuz", 2);
  if (auto* s = shell()) s->interAdFun();
}

// --- Artwork checks ---

namespace {

// Numbered names the code reads back: a number outside its range would index nothing.
constexpr engine::NumberedName kNumbered[] = {
    {"stobj", 1, 36}, {"obj", 1, 36},   {"pos", 1, 30},  {"hhit", 1, 6},   {"lhit", 1, 5},
    {"fhit", 1, 2},   {"hit", 1, 24},   {"line", 1, 51}, {"leaf", 1, 5},   {"door", 1, 4},
    {"panel", 1, 11}, {"close", 1, 11}, {"stick", 1, 2}, {"dr_hit", 1, 7}, {"box_hit", 1, 5},
    {"s", 1, 6},      {"l", 1, 5},      {"f", 1, 4},     {"c", 1, 4},      {"h", 1, 2}};

}  // namespace

std::vector<std::string> level3::ownControls() const {
  return {"boat_hit1",  "key_hit",      "knife_hit", "boat_hitt", "rod_hit", "pipet_hit",
          "cotton_hit", "greenbtn_hit", "hand_hit",  "door_hit",  "pz_hit2"};
}

std::vector<std::string> level3::artworkProblems() const {
  // Without a loaded library there is nothing to check, and the list is empty.
  return library() ? namesProblems(*library()) : std::vector<std::string>{};
}

std::vector<std::string> level3::namesProblems(const rt::Library& lib) {
  std::vector<std::string> out;
  const rt::Symbol* room = lib.symbolOfClass("level3");
  // The checks below dereference the room's symbol, so a missing one ends the work with this
  // single problem.
  if (!room) return {"the room's artwork \"level3\" is missing"};
  engine::numberedNameProblems(lib, *room, kNumbered, out);
  engine::pieceProblems(lib.symbolOfClass("puzzlec1"), "puzzlec1", "f", 4, out);
  engine::pieceProblems(lib.symbolOfClass("puzzlec2"), "puzzlec2", "c", 4, out);
  engine::pieceProblems(lib.symbolOfClass("puzzlec3"), "puzzlec3", "l", 5, out);
  engine::pieceProblems(lib.symbolOfClass("puzzlec4"), "puzzlec4", "line", 51, out);
  engine::pieceProblems(lib.symbolOfClass("puzzlec5"), "puzzlec5", "s", 6, out);
  engine::pieceProblems(lib.symbolOfClass("puzzlec5"), "puzzlec5", "hhit", 6, out);
  engine::pieceProblems(lib.symbolOfClass("puzzlec5"), "puzzlec5", "hit", 4, out);
  engine::pieceProblems(lib.symbolOfClass("puzzlec5"), "puzzlec5", "line", 3, out);
  // Both hubs must be frame labels on the room's own timeline; each missing one adds its own
  // entry.
  for (const char* v : {"bg1", "z1"}) {
    if (!room->frameOf(v)) out.push_back(std::string("the hub view \"") + v + "\" is missing");
  }
  return out;
}

}  // namespace rooms
