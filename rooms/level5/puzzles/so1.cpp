#include "rooms/level5/puzzles/so1.h"

#include <memory>

#include "engine/deal.h"
#include "rooms/level5/room.h"

namespace rooms {

namespace {

constexpr double kTestMs = 300;
constexpr double kOpenMs = 300;

}  // namespace

bool so1::whole(const Faces& f) {
  for (int i = 1; i <= 19; ++i) {
    if (i != 16 && f[i] != i) return false;
  }
  // The loop skips 16 and stops before 20, so this pair is checked here: 16 and 20 may trade
  // places, but 16 on both tiles fails.
  return (f[16] == 16 && f[20] == 20) || (f[16] == 20 && f[20] == 16);
}

void so1::created() {
  // Armed on the next turn: the deal button first, the tiles only once dealt.
  delay(0, [this] {
    if (auto* b = child("butt")) {
      b->hand = true;
      b->on(rt::Ev::Down, "click_fun1", [this](rt::PointerEvent&) { deal(); });
    }
  });
}

rt::Clip* so1::tileClip(int n) const {
  rt::DisplayObject* t = child("s" + std::to_string(n));
  return t ? t->asClip() : nullptr;
}

so1::Faces so1::faces() const {
  Faces f{};
  // A missing tile reads as 0, which matches no piece, so an incomplete set is never whole.
  for (int i = 1; i <= 20; ++i) f[i] = tileClip(i) ? tileClip(i)->currentFrame() : 0;
  return f;
}

void so1::deal() {
  auto* r = dynamic_cast<level5*>(room());
  if (!r || !runtime()) return;
  count_ = false;
  str1_ = 0;
  cf1_ = 0;
  if (auto* b = child("butt"); b && b->asClip()) b->asClip()->gotoAndStop(2);
  engine::Deal d = engine::Deal::draw(*runtime(), 1, 20);
  r->dealt(d.values());
  dealt_ = true;
  for (int i = 1; i <= 20; ++i) {
    rt::Clip* t = tileClip(i);
    if (!t) continue;
    t->hand = true;
    t->on(rt::Ev::Down, "click_fun", [this, i](rt::PointerEvent&) { tile(i); });
  }
  d.show(*this, "s", 1);
}

void so1::tile(int n) {
  rt::Clip* t = tileClip(n);
  if (!t) return;
  const int f = t->currentFrame();
  if (!count_) {
    str1_ = n;
    cf1_ = f;
    count_ = true;
    return;
  }
  if (rt::Clip* first = tileClip(str1_)) first->gotoAndStop(f);
  t->gotoAndStop(cf1_);
  count_ = false;
  // The test belongs to the room, so leaving the view does not lose it. It reads the tiles
  // as they are when it runs: a later swap or deal counts; once the clip is gone, the tiles
  // as they were left.
  level5* r = dynamic_cast<level5*>(room());
  if (!r) return;
  auto open = [r] { r->delay(kOpenMs, [r] { r->doorOpened(); }); };
  r->stepDelay(
      *this, kTestMs,
      [this, open] {
        if (!whole(faces())) return;
        disarmTiles();
        open();
      },
      [left = left_, open] {
        if (whole(*left)) open();
      },
      engine::Owner::Room);
}

void so1::onEnd() {
  *left_ = faces();
}

void so1::disarmTiles() {
  for (int i = 1; i <= 20; ++i) {
    if (rt::Clip* t = tileClip(i)) {
      t->hand = false;
      t->off(rt::Ev::Down, "click_fun");
    }
  }
}

void Level5Door::closed() {
  stop();
  if (flag("open1")) gotoAndStop(3);
}

void Level5Door::open() {
  stop();
  if (auto* z = child("zss6")) {
    z->hand = true;
    z->on(rt::Ev::Click, "zss6", [this](rt::PointerEvent&) {
      if (engine::Room* r = room()) r->goView("bg2");
    });
  }
}

}  // namespace rooms
