// StepChain: a clip's timed animation. Each step frame starts a one-shot delay after
// which the clip shows the step's next frame; the resting frame starts none. Steps die
// with the clip (or, in a room that owns its delays, their room-side effects run on).
#pragma once

#include <functional>
#include <vector>

#include "engine/pattern_clip.h"
#include "runtime/registry.h"

namespace engine {

struct Step {
  int frame;
  int next;
};

class StepChain : public PatternClip {
 public:
  // The step of the frame shown: `next` after the room's step delay (or `ms`).
  void stepTo(int next, double ms = -1);
  // The resting frame's script.
  virtual void rest() {}

 protected:
  // What still has to happen to the room when the clip was discarded before its step ran
  // (only in a room that owns its delays).
  virtual std::function<void()> orphanRest() { return {}; }
};

// Binds a chain's step frames and its resting frame as scripts of class T.
template <class T>
void bindChain(rt::ClassBuilder<T>& b, const std::vector<Step>& steps, int restFrame,
               double ms = -1) {
  for (const Step& s : steps) {
    int next = s.next;
    b.script(s.frame, std::function<void(T&)>([next, ms](T& c) { c.stepTo(next, ms); }));
  }
  b.script(restFrame, std::function<void(T&)>([](T& c) { c.rest(); }));
}

}  // namespace engine
