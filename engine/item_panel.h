// ItemPanel: the close-up panel of an examinable bar item. The room opens it from the
// selection and closes it by its close button (Room::closePanel); its contents are
// ordinary pattern clips that live as long as the room. A panel that wires its own close
// button derives from ItemPanelClip.
#pragma once

#include <string>

#include "engine/pattern_clip.h"
#include "engine/room_config.h"

namespace engine {

using ItemPanel = PanelSpec;

class ItemPanelClip : public PatternClip {
 protected:
  virtual std::string closeName() const = 0;
  virtual void onClose(Room& room) = 0;
  virtual rt::Ev closeOn() const { return rt::Ev::Down; }
  void created() override {
    stop();
    if (auto* c = child(closeName())) {
      c->hand = true;
      c->on(closeOn(), "close", [this](rt::PointerEvent&) {
        if (Room* r = room()) onClose(*r);
      });
    }
  }
};

}  // namespace engine
