// DisplayCopy: a far-view picture of an interactive clip. It has no handlers; each frame
// that pictures items hides those already taken. The view shows it at its flags' frame.
#pragma once

#include <vector>

#include "engine/pattern_clip.h"
#include "runtime/registry.h"

namespace engine {

// Hides every pick-up picture among the children of `holder` whose item was taken.
void hideTaken(rt::DisplayObject& holder);

class DisplayCopy : public PatternClip {
 public:
  void hideTakenHere() { hideTaken(*this); }

 protected:
  void created() override {
    stop();
    hideTaken(*this);
  }
};

// Binds the picture frames of a copy class T (frame 1 is handled on creation).
template <class T>
void bindCopyFrames(rt::ClassBuilder<T>& b, const std::vector<int>& frames) {
  for (int f : frames) b.script(f, std::function<void(T&)>([](T& c) { c.hideTakenHere(); }));
}

}  // namespace engine
