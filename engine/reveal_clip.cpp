/*
 * Wires one hotspot whose press records the clue in the room and leaves frame 1; without that
 * child the clip just stays stopped.
 */
#include "engine/reveal_clip.h"

namespace engine {

void RevealClip::created() {
  stop();
  auto* hot = child(clueName());
  if (!hot) return;
  hot->hand = true;
  hot->on(rt::Ev::Down, "reveal", [this](rt::PointerEvent& e) {
    setFlag(clueFlag());
    if (hideOnReveal() && e.current) e.current->visible = false;
    gotoAndStop(2);
  });
}

}  // namespace engine
