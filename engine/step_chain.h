// StepChain: a clip's timed animation. Each step frame starts a one-shot delay after
// which the clip shows the step's next frame; the resting frame starts none. Each step
// may have its own delay; the chain's owner (the clip or the room) decides whether its
// steps die with the clip or their room-side effects run on after it is discarded.
#pragma once

#include <functional>
#include <vector>

#include "engine/pattern_clip.h"
#include "runtime/registry.h"

namespace engine {

struct Step {
  int frame;
  int next;
  double ms = -1;  // this step's delay; < 0: the chain's (or the room's step delay)
};

class StepChain : public PatternClip {
 public:
  // The step of the frame shown: `next` after `ms` (< 0: the room's step delay).
  void stepTo(int next, double ms = -1);
  // The resting frame's script.
  virtual void rest() {}

 protected:
  // Who owns the chain's steps; a chain owned by the room finishes its room-side effects
  // even when the view is left.
  virtual Owner owner() const { return Owner::Clip; }
  // What still has to happen to the room when the clip was discarded before its step ran
  // (only for a chain the room owns).
  virtual std::function<void()> orphanRest() { return {}; }
};

// Binds a chain's step frames and its resting frame as scripts of class T; `ms` is the
// delay of every step that states none.
template <class T>
void bindChain(rt::ClassBuilder<T>& b, const std::vector<Step>& steps, int restFrame,
               double ms = -1) {
  for (const Step& s : steps) {
    int next = s.next;
    double wait = s.ms >= 0 ? s.ms : ms;
    b.script(s.frame, std::function<void(T&)>([next, wait](T& c) { c.stepTo(next, wait); }));
  }
  b.script(restFrame, std::function<void(T&)>([](T& c) { c.rest(); }));
}

}  // namespace engine
