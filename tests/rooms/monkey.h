// What the rooms' monkey tests pick from: the paths of every shown object that takes taps.
#pragma once

#include <string>
#include <vector>

#include "runtime/display.h"

namespace roomtest {

// Appends the dotted path below `o` of each visible object with a hand cursor; an object
// hidden hides everything under it, and unnamed children are skipped.
inline void pressables(rt::DisplayObject& o, std::vector<std::string>& out,
                       const std::string& path) {
  if (!o.visible) return;
  if (o.hand && !path.empty()) out.push_back(path);
  for (auto& c : o.children()) {
    if (c->name.empty()) continue;
    pressables(*c, out, path.empty() ? c->name : path + "." + c->name);
  }
}

}  // namespace roomtest
