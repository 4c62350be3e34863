// The cabinet of the second hub: its door (opened by the cabinet lock) and, in the opened
// cabinet, three compartments and a small lock, each taking one item and leading to a
// close-up where an item lies.
#pragma once

#include "engine/display_copy.h"
#include "engine/pickup_spot.h"
#include "engine/use_target.h"
#include "engine/zoom_hotspot.h"
#include "rooms/level2/clips/common.h"

namespace rooms::l2 {

// The cabinet door of "s1" and "s33": open, it leads into the opened cabinet.
class Cabinet : public engine::PatternClip {
 public:
  void opened() { engine::wireZoom(child("manhit"), {"s34", "ph17"}); }

 protected:
  void created() override { stop(); }
};

// Compartment man1 .. man3: one 300 ms step to open; then its hotspot leads to its close-up.
class Compartment : public engine::UseTarget {
 public:
  // Frame 4: man1 offers item 21 once item 22 is gone.
  void emptied() { engine::offerPickups(*this); }

 protected:
  void created() override {
    stop();
    wireUnserved(*this);
  }
  void onRest() override;
};

// The small lock: five 300 ms steps behind the blocker, then its hotspot leads to "s41".
class Vennock : public engine::UseTarget {
 protected:
  void created() override {
    stop();
    wireUnserved(*this);
  }
  void onRest() override {
    engine::wireZoom(child("vennock1hit"), {"s41", "ph23"});
    engine::hideTaken(*this);
  }
};

}  // namespace rooms::l2
