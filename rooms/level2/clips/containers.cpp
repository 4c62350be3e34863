/*
 * Each tap here sets a flag, then changes frame; the turned steel slot instead reaches through the
 * room to open the steel box after 300 ms.
 */
#include "rooms/level2/clips/containers.h"

namespace rooms::l2 {

void FishBox::closed() {
  stop();
  press(*this, "fishbox1", "fishbox1fun2", [this] {
    setFlag("ph5");
    gotoAndStop(2);
  });
}

void SteelBox::created() {
  stop();
  press(*this, "steelbox1", "steelbox1fun2", [this] {
    setFlag("ph9");
    gotoAndStop(2);
  });
}

void SteelSlot::created() {
  stop();
  engine::wireTargets(*this);
}

void SteelSlot::pieces(int count) {
  engine::wireTargets(*this);
  // The flag tells how many pieces are in, not which: pieces(2) sets use2, and full sets use4.
  setFlag("use" + std::to_string(count));
}

void SteelSlot::full() {
  setFlag("use4");
  press(*this, "steels", "steelsfun2", [this] {
    setFlag("ph3");
    gotoAndStop(6);
  });
}

void SteelSlot::turned() {
  delay(300, [this] {
    setFlag("ph10");
    if (engine::Room* r = room()) show(*r, "panel3_mc.steelbox", 3);
  });
}

void Jacket::created() {
  stop();
  // Both names are tried; press skips an absent child, so a clip holding only jacket2 can set only
  // ph19.
  for (auto [tap, flagName] : {std::pair{"jacket1", "ph18"}, {"jacket2", "ph19"}}) {
    std::string f = flagName;
    press(*this, tap, std::string(tap) + "fun2", [this, f] {
      setFlag(f);
      gotoAndStop(2);
    });
  }
}

}  // namespace rooms::l2
