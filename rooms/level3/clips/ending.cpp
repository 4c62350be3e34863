/*
 * Plays the end of the level. The lever sets c5 when pulled and 600 ms later moves the room to the
 * screen's view; the screen hides the back button, runs its timed steps and, at rest, has the room
 * finish the level.
 */
#include "rooms/level3/clips/ending.h"

namespace rooms::l3 {

void Lever::ready() {
  if (engine::Room* r = room()) r->lowerBlockers(*this);
  setFlag("c7");
  opens(*this, "hd_hit", 3);
}

void Lever::pulled() {
  setFlag("c5");
  delay(600, [this] {
    engine::Room* r = room();
    if (!r) return;
    r->lowerBlockers(*this);
    r->goView("z33");
  });
}

void Screen::starts() {
  if (engine::Room* r = room()) {
    if (auto* back = r->part("back_btn")) back->visible = false;
  }
  stepTo(3, 200);
}

void Screen::rest() {
  engine::Room* r = room();
  if (!r) return;
  r->raiseBlocker("stop_panel", *this);
  for (const char* n : {"inventory", "prev_inv", "next_inv"}) hide(*r, n);
  // The hand-off belongs to the room: once the screen has ended, the level ends.
  r->delay(300, [r] { r->finishLevel(); });
}

std::vector<engine::Step> screenSteps() {
  std::vector<engine::Step> s = {{3, 4, 100}, {4, 5, 100}, {5, 6, 200}, {6, 7, 200},
                                 {7, 8, 100}, {8, 9, 100}, {9, 10, 200}};
  // Sixteen steps, 10 to 26; the next entry jumps from 26 to 28, so frame 27 is skipped. The
  // table's delays add up to 1000 + 2400 + 1800 = 5200 ms.
  for (int f = 10; f <= 25; ++f) s.push_back({f, f + 1, 150});
  s.push_back({26, 28, 1000});
  s.push_back({28, 29, 800});
  return s;
}

}  // namespace rooms::l3
