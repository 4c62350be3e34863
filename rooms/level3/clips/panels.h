// The contents of level 3's eleven close-up panels. They live as long as the room, so their
// timed steps complete even while their panel is parked.
#pragma once

#include "engine/pickup_spot.h"
#include "engine/step_chain.h"
#include "rooms/level3/clips/common.h"

namespace rooms::l3 {

// A panel whose use target takes an item, and whose picture shows the served state.
class TargetPanel : public engine::PatternClip {
 protected:
  void created() override;
  virtual const char* target() const = 0;
  virtual int kind() const = 0;
  virtual const char* served() const = 0;
  virtual const char* picture() const = 0;
  virtual int servedFrame() const = 0;
};

// Panel 1 (the bag): the rope unties it.
class Panel1 : public TargetPanel {
  const char* target() const override { return "rope_hit"; }
  int kind() const override { return level3::kRope; }
  const char* served() const override { return "b1"; }
  const char* picture() const override { return "obj22"; }
  int servedFrame() const override { return 2; }
};

// Panel 7 (the key box): the small key opens it.
class Panel7 : public TargetPanel {
  const char* target() const override { return "key_hitt1"; }
  int kind() const override { return level3::kKey; }
  const char* served() const override { return "b10"; }
  const char* picture() const override { return "obj21"; }
  int servedFrame() const override { return 5; }
};

// Panel 11 (the stove box): the matches light it.
class Panel11 : public TargetPanel {
  const char* target() const override { return "fire_hit"; }
  int kind() const override { return level3::kFire; }
  const char* served() const override { return "b23"; }
  const char* picture() const override { return "obj18"; }
  int servedFrame() const override { return 9; }
};

// A panel or picture that only offers what it holds (panels 3, 5 and 10).
class Holder : public engine::PickupSpot {};

// A content opened by presses: its last frame sets its flag and offers its item.
class Opened : public engine::StepChain {
 public:
  // The frame's flag and its opening spot to the next frame.
  void spot(const char* flagName, const char* child, int next);
  // The frame's flag and its use target.
  void target(const char* flagName, const char* child, int kind);
  // The resting frame: its flag and its items.
  void offer(const char* flagName);

 protected:
  void created() override { stop(); }
};

// A content whose first frame waits for a press on `first` to show frame 2.
template <const char* kFirst>
class OpenedBy : public Opened {
 public:
  void first() { spot("", kFirst, 2); }

 protected:
  void created() override {
    stop();
    first();
  }
};

inline constexpr char kBoxLid[] = "box_hit5";
inline constexpr char kCap[] = "cap_hit";
inline constexpr char kChainLid[] = "cap_hit1";
inline constexpr char kPaper1[] = "paper_hit1";
inline constexpr char kPaper2[] = "paper_hit2";

// Panel 1's bag: untied, it offers item 23.
class Bag : public Opened {};
// Panel 2's box: the lid shows its dial lock; open, it offers five items.
class ItemBox : public OpenedBy<kBoxLid> {};
// Panel 4's bottle: its cap comes off and it offers item 24.
class BottleCap : public OpenedBy<kCap> {};
// Panel 6's chain box: a run of presses and two items, then item 29.
class ChainBox : public OpenedBy<kChainLid> {};
// Panel 7's key box: opened by the small key, it offers item 31.
class KeyBox : public Opened {};
// Panel 8's note: unfolded it shows the drawer lock's code.
class NoteA : public OpenedBy<kPaper1> {};
// Panel 9's note: unfolded it lets the points be found.
class NoteB : public OpenedBy<kPaper2> {};
// Panel 11's stove box: lit, it burns open and offers item 36.
class StoveBox : public Opened {};

}  // namespace rooms::l3
