// The contents of level 2's close-up panels: the fish box, the lock box and its screws,
// the steel box and its slot, the two jackets and the clue card. They live as long as the
// room, so their delays complete even while their panel is parked.
#pragma once

#include "engine/pickup_spot.h"
#include "engine/reveal_clip.h"
#include "engine/use_target.h"
#include "rooms/level2/clips/common.h"

namespace rooms::l2 {

// Fish box: the lid shows the combination lock (frame 2); solved, it opens (frame 3). A
// close of its panel with the lock unsolved brings it back to frame 1, whose lid is new
// then: frame 1 wires it each time it shows.
class FishBox : public engine::PatternClip {
 public:
  void closed();
  void opened() { engine::offerPickups(*this); }
};

// Lock box: opened 300 ms after its fourth screw, offering item 15.
class LockBox : public engine::PatternClip {
 public:
  void opened() { engine::offerPickups(*this); }

 protected:
  void created() override { stop(); }
};

// A screw of the lock box, taken out with item 14; the fourth opens the box.
class LockScrew : public engine::UseTargetGroup {
 protected:
  int item() const override { return 14; }
  std::vector<std::string> groupServed() const override {
    return {"use10", "use11", "use12", "use13"};
  }
  std::string groupFlag() const override { return "ph8"; }
  void groupEffect(engine::Room& room) override { show(room, "panel2_mc.lockbox", 2); }
};

// Steel box: the lid shows the slot; the turned slot opens it, offering items 5, 6 and 7.
class SteelBox : public engine::PatternClip {
 public:
  void opened() { engine::offerPickups(*this); }

 protected:
  void created() override;
};

// The steel box's slot: one frame per piece put in (whichever piece), then the handle.
class SteelSlot : public engine::PatternClip {
 public:
  void pieces(int count);
  void full();
  void turned();

 protected:
  void created() override;
};

// A jacket: its pocket opens on a tap and offers what it holds.
class Jacket : public engine::PatternClip {
 public:
  void opened() { engine::offerPickups(*this); }

 protected:
  void created() override;
};

// The clue card: turned over by a tap, it shows the cover lock's combination.
class ClueCard : public engine::RevealClip {
 protected:
  std::string clueName() const override { return "clues1"; }
  std::string clueFlag() const override { return "ph24"; }
};

}  // namespace rooms::l2
