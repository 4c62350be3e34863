// What level 4's scene clips share: the room as level 4, pressable children, use targets,
// the counted pieces, and a timed run of frames behind the room's blocker whose steps the
// room owns, so that its resting effects on the room happen even when its view is left.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/display_copy.h"
#include "engine/press.h"
#include "engine/step_chain.h"
#include "rooms/level4/room.h"
#include "runtime/registry.h"

namespace rooms::l4 {

level4* roomOf(const rt::DisplayObject& clip);
using engine::press;
// Wires `child` of `holder` as a use target of the room's `hitobject`.
void usable(rt::DisplayObject& holder, const std::string& child);
// Offers the pick-ups of `holder`: items (`stobj<N>`) and the counted rope (`rope<k>`) and
// cotton (`ctn<k>`) pieces, each hidden at once when already taken.
void offerAll(rt::DisplayObject& holder);
// Hides the pictures of `holder` whose item or piece was taken.
void hideAllTaken(rt::DisplayObject& holder);
// Shows the clip at `path` below `holder` at each frame whose condition holds, in turn.
void restoreChild(rt::DisplayObject& holder, const std::string& path,
                  const std::vector<std::pair<const char*, int>>& steps);
// Bar item n shown again unless both of its uses are done.
void showUnlessUsedUp(level4& room, int n, const char* use1, const char* use2);

// A run of frames from `first` to a resting frame, one step every `ms`, behind the room's
// blocker `stop_panel` from the first frame to the resting one.
class SceneChain : public engine::StepChain {
 public:
  void begin(int next, double ms);
  void rest() override;

 protected:
  void created() override { stop(); }
  engine::Owner owner() const override { return engine::Owner::Room; }
  std::function<void()> orphanRest() override;
  // The resting frame's effects on the room (flags, bar icons); they also run, without
  // the clip, when the clip was discarded before it rested.
  virtual void restRoom(level4& room) = 0;
  // The resting frame's effects on the clip itself (pick-ups offered).
  virtual void restClip() { offerAll(*this); }
};

// Binds a chain running from frame `first` to its resting frame `last` of class T.
template <class T>
void bindRun(rt::ClassBuilder<T>& b, int first, int last, double ms) {
  b.script(first, std::function<void(T&)>([first, ms](T& c) { c.begin(first + 1, ms); }));
  for (int f = first + 1; f < last; ++f) {
    b.script(f, std::function<void(T&)>([f, ms](T& c) { c.stepTo(f + 1, ms); }));
  }
  b.script(last, std::function<void(T&)>([](T& c) { c.rest(); }));
}

// A far copy of a scene clip: it takes no presses, and each of its picture frames hides
// the items and pieces already taken.
class Copy : public engine::PatternClip {
 public:
  static void define(rt::ClassRegistry& reg, const std::string& name, std::vector<int> frames);

 protected:
  void created() override {
    stop();
    hideAllTaken(*this);
  }
};

}  // namespace rooms::l4
