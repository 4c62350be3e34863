// The close-up panels of item 3 (the drum) and item 5 (the toolbox): each wires its own
// close button; the drum opens on item 4. The toolbox and its lock are a puzzle.
#pragma once

#include "engine/input_blocker.h"
#include "engine/item_panel.h"

namespace rooms::l1 {

class DrumPanel : public engine::ItemPanelClip {
 protected:
  std::string closeName() const override { return "close1"; }
  void onClose(engine::Room& room) override;
};

class ToolboxPanel : public engine::ItemPanelClip {
 protected:
  std::string closeName() const override { return "close1"; }
  void onClose(engine::Room& room) override;
};

// The drum in item 3's panel: frame 1 shut (`drum`), frame 2 open with item 4.
class Drum : public engine::PatternClip {
 public:
  void opened();

 protected:
  void created() override;
};

// The room's blockers: behind an open panel, and over the room during the end.
class Blocker : public engine::InputBlocker {};

}  // namespace rooms::l1
