// The clue: a tap uncovers it and sets ph2, the dial lock's gate.
#pragma once

#include "engine/reveal_clip.h"

namespace fixture {

class FxClue : public engine::RevealClip {
 protected:
  std::string clueName() const override { return "clues1"; }
  std::string clueFlag() const override { return "ph2"; }
};

}  // namespace fixture
