/*
 * Alternates item uses with cuts: afterUse calls rest before it wires the cut, and the cut's tap
 * records its flag and moves to the next frame that waits for an item.
 */
#include "rooms/level2/clips/cutting_stand.h"

namespace rooms::l2 {

void CuttingStand::waitCut(const std::string& cut, const std::string& flag, int next) {
  press(*this, cut, cut, [this, flag, next] {
    setFlag(flag);
    gotoAndStop(next);
  });
}

void CuttingStand::afterUse(const std::string& cut, const std::string& flag, int next) {
  rest();
  waitCut(cut, flag, next);
}

void CuttingStand::done() {
  engine::offerPickups(*this);
  rest();
}

void Woods::created() {
  stop();
  press(*this, "boatwood", "boatwood", [this] {
    setFlag("ph4");
    gotoAndStop(2);
  });
}

void Woods::clueShown() {
  setFlag("boatclue");
  engine::wireZoom(child("boatwood1"), {"s12", ""});
}

}  // namespace rooms::l2
