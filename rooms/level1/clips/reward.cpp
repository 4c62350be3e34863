/*
 * Opens each chest and its far copy from one table, `chestOf`, so both read the same flag; only
 * the near chest leads to its panel and offers the item.
 */
#include "rooms/level1/clips/reward.h"

#include "engine/pickup_spot.h"
#include "engine/zoom_hotspot.h"
#include "rooms/level1/clips/arm.h"

namespace rooms::l1 {

const Chest* chestOf(int item) {
  static const Chest chests[] = {{"t1", "pzoom1"}, {"t2", "pzoom2"}, {"t3", "pzoom3"}};
  // Items 6 to 8 give rows 0 to 2, so 7 gives `t2` and "pzoom2"; other numbers give null, which
  // both callers test.
  return item >= 6 && item <= 8 ? &chests[item - 6] : nullptr;
}

void Reward::created() {
  stop();
  const Chest* c = chestOf(ownNumber(*this, "reward"));
  if (!c) return;
  if (flag(c->flag)) gotoAndStop(2);
  engine::wireZoom(child("hit"), zoomTo(c->panelView));
}

void Reward::opened() {
  engine::offerPickups(*this);
}

void RewardCopy::created() {
  DisplayCopy::created();
  const Chest* c = chestOf(ownNumber(*this, "rewardcopy"));
  if (c && flag(c->flag)) gotoAndStop(2);
}

}  // namespace rooms::l1
