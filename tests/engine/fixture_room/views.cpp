// The fixture room's views: each entry wires its controls, then restores its clips from
// the flags, the furthest state last.
#include "engine/state_restore.h"
#include "engine/use_target.h"
#include "engine/zoom_hotspot.h"
#include "tests/engine/fixture_room/room.h"

namespace fixture {

void FixtureRoom::bg1() {
  enterHub("bg1");
  engine::restore(*this, "copy", {{"use1", 2}});
}

void FixtureRoom::s1() {
  enterView("bg1");
  enterHub("s1");
}

void FixtureRoom::s2() {
  enterView("bg1");
  engine::wireZoom(child("fwd"), {"s6", "ph1"});
  engine::restore(*this, "box", {{"use1", 4}});
  engine::restore(*this, "door", {{"use2", 2}});
  engine::restore(*this, "crate", {{"use6", 3}});
}

void FixtureRoom::s3() {
  enterView("bg1");
}

void FixtureRoom::s4() {
  enterView("bg1");
  engine::restore(*this, "exitclip", {{"use3", 2}, {"ph30", 3}});
}

void FixtureRoom::s5() {
  enterView("bg1");
  engine::restore(*this, "g1", {{"use4", 2}});
  engine::restore(*this, "g2", {{"use5", 2}});
  engine::restore(*this, "crate2", {{"use7", 3}});
}

void FixtureRoom::s6() {
  enterView("s2");
}

void FixtureRoom::s7() {
  enterView("bg1");
  engine::wireTargets(*this);
}

}  // namespace fixture
