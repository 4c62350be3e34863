// StateRestore: a view's entry (or a clip's first frame) shows each clip at the frame its
// flags say. The tests of one clip stand in the order of its states; every true test shows
// its frame in turn (running its script), so the furthest state reached stays.
#pragma once

#include <string>
#include <vector>

#include "engine/room.h"

namespace engine {

struct RestoreStep {
  std::string flag;  // a condition term: "name", "!name", "count >= 2", "clip.frame == 3"
  int frame;
};

// Restores the clip at `path` below the room; returns the frame it was left on (0: none).
int restore(Room& room, const std::string& path, const std::vector<RestoreStep>& steps);
// Clip-driven restore of a clip by its own first frame.
int restore(rt::Clip& clip, const std::vector<RestoreStep>& steps);

}  // namespace engine
