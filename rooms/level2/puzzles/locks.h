// Level 2's four dial locks: the fish-box lock, the cabinet lock, the switch lock and the
// cover lock (which also counts the taps on each dial).
#pragma once

#include "engine/dial_lock.h"

namespace rooms::l2 {

// In the fish box's lid: 9 7 5 6 once the woods showed their clue; opens the box.
class FishLock : public engine::DialLock {
 public:
  FishLock();

 protected:
  void effect(engine::Room& room) override;
};

// In "s32": 2 4 3 5 once the four colour plates were seen; opens the cabinet.
class CabinetLock : public engine::DialLock {
 public:
  CabinetLock();

 protected:
  void effect(engine::Room& room) override;
};

// In "s21": 2 3 4 5 once the four colour plates were seen; unlocks the switch handle. It
// arms on every showing, so it can be solved again on a later visit.
class SwitchLock : public engine::DialLock {
 public:
  SwitchLock();

 protected:
  void effect(engine::Room& room) override;
};

// In "s55": 4 8 2 3 once the clue card was turned; opens the machine cover and takes the
// card out of the bar. Each dial's field shows the value the dial had before the tap.
class CoverLock : public engine::DialLock {
 public:
  CoverLock();

 protected:
  void onPiece(int n, rt::DisplayObject& piece) override;
  void effect(engine::Room& room) override;

 private:
  int c_[5] = {0, 0, 0, 0, 0};  // tap counters of dials 1 .. 4
};

}  // namespace rooms::l2
