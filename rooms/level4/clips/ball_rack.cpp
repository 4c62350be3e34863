/*
 * Steps the rack forward one frame a press, each frame's script setting its own flag and arming
 * the single hotspot that leads on.
 */
#include "rooms/level4/clips/ball_rack.h"

namespace rooms::l4 {

void BallRack::define(rt::ClassRegistry& reg) {
  reg.define<BallRack>("L4BallRack")
      .script(2, &BallRack::started)
      .script(3, &BallRack::raised)
      .script(4, &BallRack::rest);
}

void BallRack::started() {
  setFlag("a8");
  press(*this, "s_hit", [this] { gotoAndStop(3); });
}

void BallRack::raised() {
  setFlag("a9");
  press(*this, "s_hit1", [this] { gotoAndStop(4); });
}

void BallRack::rest() {
  setFlag("a10");
  // Here chan1 follows a13 and chan2 follows a14, so a chain not yet pulled stays hidden.
  for (auto [chain, pulled] : {std::pair{"chan1", "a13"}, {"chan2", "a14"}}) {
    if (auto* c = child(chain)) c->visible = flag(pulled);
  }
  press(*this, "s_hit2", [this] {
    if (engine::Room* r = room()) r->goView("z10");
  });
}

}  // namespace rooms::l4
