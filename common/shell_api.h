// What rooms and their clips may ask of the game shell. The shell's main clip implements
// it; rooms find it at the root of the display tree with shellOf().
#pragma once

#include <string>

#include "runtime/runtime.h"

namespace common {

class ShellApi {
 public:
  virtual ~ShellApi() = default;
  // Shows an interstitial advert if one is ready, else loads one.
  virtual void interAdFun() = 0;
  // Starts the level clock of `level` (tId<level> := every 1000 ms timerFunc<level>),
  // stopping a running one of that level first. Ignored while the options panel is open
  // and for levels that have no clock.
  virtual void startClock(int level) = 0;
  virtual void stopClock(int level) = 0;
  // scoreFunc<level> of the shell: saves progress and time, stops the clock, computes the
  // score.
  virtual void scoreFunc(int level) = 0;
  // Saves again, now with the score.
  virtual void incFunc() = 0;
  // The shell's `options` button and its cover `ophide`.
  virtual rt::DisplayObject* options() = 0;
  virtual rt::DisplayObject* ophide() = 0;
  // Moves the shell to a screen label ("escapepage", "scorepage", "levelpage").
  virtual void gotoScreen(const std::string& label) = 0;
  // The current level `lev`.
  virtual int currentLevel() const = 0;
};

// The shell on the stage of a runtime, or nullptr when none is there (fixture tests).
inline ShellApi* shellOf(rt::Runtime& rt) {
  for (auto& c : rt.stage().children()) {
    if (auto* s = dynamic_cast<ShellApi*>(c.get())) return s;
  }
  return nullptr;
}

}  // namespace common
