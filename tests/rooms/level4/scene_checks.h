// Checks the scene clips' tests share: the controls under a clip, and clips put back from
// sets of flags on the entry of their views.
#pragma once

#include <string>
#include <vector>

#include "../monkey.h"
#include "harness.h"

namespace level4test {

// The controls under a clip that take presses, by their paths below it.
inline std::vector<std::string> pressablesUnder(Level4& h, const std::string& path) {
  std::vector<std::string> out;
  if (auto* o = h.obj(path)) roomtest::pressables(*o, out, "");
  return out;
}

// A clip put back from a set of flags on the entry of a view.
struct Restored {
  std::vector<const char*> flags;
  const char* view;
  const char* clip;
  int frame;
};

// Each row in a fresh room: with its flags set its view shows the clip at its frame, every
// control under the clip can be tapped, and no blocker is left up.
inline void expectRestores(const std::vector<Restored>& rows) {
  for (const Restored& r : rows) {
    Level4 h;
    for (const char* f : r.flags) h.room->flags().set(f, true);
    h.go(r.view);
    const std::string where = std::string(r.clip) + " on " + r.view + " from " + r.flags.back();
    EXPECT_EQ(h.frame(r.clip), r.frame) << where;
    for (const std::string& c : pressablesUnder(h, r.clip)) {
      EXPECT_TRUE(h.reaches(std::string(r.clip) + "." + c)) << c << " of " << where;
    }
    EXPECT_FALSE(h.blocked()) << where;
  }
}

}  // namespace level4test
