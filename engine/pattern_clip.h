// The base of the clip patterns: a clip that finds its room (its nearest room ancestor)
// and the shell, and keeps no lasting data of its own.
#pragma once

#include "common/shell_api.h"
#include "engine/room.h"
#include "runtime/display.h"

namespace engine {

class PatternClip : public rt::Clip {
 protected:
  // A pattern's created() is its frame 1's own steps (stop, wire its controls, show its
  // state): they run again whenever frame 1 shows again, since its children are new then.
  void firstFrameAgain() override { created(); }

 public:
  Room* room() const { return roomOf(this); }
  common::ShellApi* shell() const {
    Room* r = room();
    return r ? r->shell() : nullptr;
  }
  // The room's flag by name (false when there is no room).
  bool flag(const std::string& name) const {
    Room* r = room();
    return r && r->flags().get(name);
  }
  void setFlag(const std::string& name, bool v = true) {
    if (Room* r = room()) r->flags().set(name, v);
  }
};

}  // namespace engine
