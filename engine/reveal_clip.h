// RevealClip: a clue uncovered by a tap: frame 1 hides it, a press on its hotspot sets the
// room's clue flag and shows frame 2. The clip does not test its flag itself.
#pragma once

#include <string>

#include "engine/pattern_clip.h"

namespace engine {

class RevealClip : public PatternClip {
 protected:
  virtual std::string clueName() const = 0;
  virtual std::string clueFlag() const = 0;
  virtual bool hideOnReveal() const { return false; }
  void created() override;
};

}  // namespace engine
