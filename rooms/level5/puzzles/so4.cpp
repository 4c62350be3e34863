/*
 * Dresses a figure by row and choice, then tests it after each press. A click changes one part,
 * records the whole figure in last_ and leaves a delayed test with the room. That test reads the
 * live figure if this instance is still there and the record if not. The outcome goes through the
 * room alone, so it works without the instance.
 */
#include "rooms/level5/puzzles/so4.h"

#include <string>

namespace rooms {

namespace {

constexpr double kArmMs = 100;
constexpr double kTestMs = 300;
constexpr const char* kContent = "panel3_mc.puz1";
constexpr int kGrid = 1;   // the content clip's frame that holds the puzzle
constexpr int kItem6 = 2;  // ... and the one that offers item 6

struct Row {
  char prefix;
  const char* part;
  const char* handler;
};
constexpr Row kRows[] = {
    {'d', "dd", "click_fun"}, {'r', "rr", "click_fun1"}, {'c', "cc", "click_fun2"}};

const Row* rowOf(char prefix) {
  for (const Row& r : kRows) {
    if (r.prefix == prefix) return &r;
  }
  return nullptr;
}

}  // namespace

void so4::created() {
  stop();
  delay(kArmMs, [this] {
    for (const Row& row : kRows) {
      for (int k = 1; k <= 3; ++k) {
        // A char plus a std::string joins text, so 'd' and 1 name the child d1.
        rt::DisplayObject* choice = child(row.prefix + std::to_string(k));
        if (!choice) continue;
        choice->hand = true;
        const char prefix = row.prefix;
        choice->on(rt::Ev::Down, row.handler,
                   [this, prefix, k](rt::PointerEvent&) { click(prefix, k); });
      }
    }
  });
}

so4::Figure so4::shown() const {
  auto frameOf = [this](const char* part) {
    rt::DisplayObject* o = find(std::string("man.") + part);
    rt::Clip* c = o ? o->asClip() : nullptr;
    // A part that cannot be found counts as frame 1, which no winning part shows.
    return c ? c->currentFrame() : 1;
  };
  return {frameOf("dd"), frameOf("rr"), frameOf("cc")};
}

void so4::click(char prefix, int k) {
  const Row* row = rowOf(prefix);
  engine::Room* r = room();
  if (!row || !r) return;
  if (rt::DisplayObject* o = find(std::string("man.") + row->part); o && o->asClip()) {
    // Frame 1 is the undressed state, so choices 1 to 3 show frames 2 to 4; the winning presses
    // are d2, r3 and c3.
    o->asClip()->gotoAndStop(k + 1);
  }
  *last_ = shown();
  // The test is the room's: it ends with the room, and reads the pieces as this instance
  // last showed them once the instance is gone.
  std::weak_ptr<rt::DisplayObject> self = weak_from_this();
  // Shares the record rather than copying the figure, so a pending test also sees presses made
  // after its own.
  std::shared_ptr<const Figure> last = last_;
  r->delay(kTestMs, [r, self, last] {
    auto alive = self.lock();
    // An instance can still be held in memory after it has ended; its parts are then not read and
    // the record is used.
    auto* grid = alive && !alive->ended() ? dynamic_cast<so4*>(alive.get()) : nullptr;
    bv(*r, grid ? grid->shown() : *last);
  });
}

void so4::bv(engine::Room& room, const Figure& f) {
  if (!right(f)) return;
  room.flags().set("open4", true);
  rt::DisplayObject* o = room.part(kContent);
  if (rt::Clip* content = o ? o->asClip() : nullptr; content && content->currentFrame() == kGrid) {
    content->gotoAndStop(kItem6);
  }
  if (auto* s = room.shell()) s->interAdFun();
}

}  // namespace rooms
