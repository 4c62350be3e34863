/*
 * Compares a fixed table of scene clip classes, child names and frames with the loaded artwork.
 * Each class is looked up by its registered name, then each of its rows is tested against the
 * symbol's placements. Problems are appended to the caller's list, so an empty addition means that
 * the table and the artwork agree.
 */
#include "rooms/level4/clips/scene_controls.h"

namespace rooms::l4 {

namespace {

struct Armed {
  const char* child;
  int frame;
};
struct ClipControls {
  const char* cls;
  std::vector<Armed> armed;
};

// What each class arms, on which of its frames.
const std::vector<ClipControls>& controls() {
  // The names repeat the literals used by the clips and must change with them: KeyDoor arms
  // `c_hit1` on frame 3, hence its row here.
  static const std::vector<ClipControls> kControls = {
      {"L4DoorLock", {{"key_hit", 2}, {"key_hit1", 3}, {"key_hit2", 4}}},
      {"L4Door", {{"door_hit1", 5}}},
      {"L4Hole", {{"stobj4", 6}}},
      {"L4KeyDoor", {{"c_hit1", 3}, {"c_hit2", 4}}},
      {"L4OpenKeyDoor", {{"keydoor_hit1", 6}, {"keydoor_hit2", 6}}},
      {"L4Cradle", {{"baby_hit", 1}, {"baby_hit1", 2}}},
      {"L4FirstBed", {{"ctn1", 12}}},
      {"L4SecondBed", {{"ctn2", 12}}},
      {"L4BedCorner", {{"ctn2", 2}}},
      {"L4BigBoat", {{"boathit2", 1}, {"boat_hit2", 2}, {"stobj25", 9}}},
      {"L4ThirdBoat", {{"stobj10", 3}}},
      {"L4SmallBoat",
       {{"dr_hit1", 1},
        {"light_hit", 2},
        {"stobj11", 3},
        {"stobj12", 3},
        {"stobj17", 3},
        {"stobj26", 3},
        {"rope1", 3},
        {"rope2", 3}}},
      {"L4Rope", {{"b1_hit", 2}, {"ro_hit", 3}, {"stobj13", 6}, {"stobj20", 6}}},
  };
  return kControls;
}

// A child may have several placements; one that covers the frame is enough. Both ends count, so a
// placement from 3 to 6 covers frames 3 and 6.
bool placedOn(const rt::Symbol& sym, const std::string& child, int frame) {
  for (const rt::Placement& pl : sym.children) {
    if (pl.name == child && frame >= pl.first && frame <= pl.last) return true;
  }
  return false;
}

}  // namespace

void sceneControlProblems(const rt::Library& lib, std::vector<std::string>& out) {
  for (const ClipControls& c : controls()) {
    const rt::Symbol* sym = lib.symbolOfClass(c.cls);
    if (!sym) {
      out.push_back(std::string(c.cls) + ": no artwork");
      // One line stands for the whole class: without a symbol there are no placements to test.
      continue;
    }
    for (const Armed& a : c.armed) {
      if (!placedOn(*sym, a.child, a.frame)) {
        out.push_back(std::string(c.cls) + ": " + a.child + " is missing on frame " +
                      std::to_string(a.frame));
      }
    }
  }
}

}  // namespace rooms::l4
