#include "rooms/level5/panels/grid_content.h"

#include "engine/pickup_spot.h"
#include "rooms/level5/room.h"

namespace rooms {

void Level5GridContent::item6() {
  stop();
  engine::offerPickups(*this);
}

void Level5GridContent::hotspot() {
  stop();
  auto* z = child("zs333");
  if (!z) return;
  z->hand = true;
  z->on(rt::Ev::Click, "zs333", [this](rt::PointerEvent&) {
    setFlag("open19");
    gotoAndStop(5);
  });
}

void Level5GridContent::boxShown() {
  stop();
  if (auto* r = dynamic_cast<level5*>(room())) r->iconFrame(3, 5);
}

void Level5GridBox::closed() {
  stop();
  if (flag("open18")) gotoAndStop(2);
}

void Level5GridBox::open() {
  stop();
  engine::offerPickups(*this);
}

void Level5Counter::counting() {
  stop();
  auto* z = child("zs33");
  if (!z) return;
  z->hand = true;
  z->on(rt::Ev::Click, "zs33", [this](rt::PointerEvent&) {
    if (currentFrame() < kLastFrame) gotoAndStop(currentFrame() + 1);
  });
}

void Level5Counter::done() {
  stop();
  setFlag("open18");
  if (auto* box = parent() ? parent()->child("box") : nullptr; box && box->asClip())
    box->asClip()->gotoAndStop(2);
}

void Level5GridIcon::boxStage() {
  stop();
  if (!flag("open18")) return;
  if (auto* b = child("box"); b && b->asClip()) b->asClip()->gotoAndStop(2);
}

}  // namespace rooms
