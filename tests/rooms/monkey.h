// The rooms' monkey tests: seeded random taps on whatever takes taps, stray drags, page
// turns, back presses, moves between views and waits over a long stretch of virtual time.
// Nothing may crash, and the bar stays whole after every step.
#pragma once

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "room_harness.h"
#include "runtime/display.h"

namespace roomtest {

// Appends the dotted path below `o` of each visible object with a hand cursor; an object
// hidden hides everything under it, and unnamed children are skipped.
inline void pressables(rt::DisplayObject& o, std::vector<std::string>& out,
                       const std::string& path) {
  if (!o.visible) return;
  if (o.hand && !path.empty()) out.push_back(path);
  for (auto& c : o.children()) {
    if (c->name.empty()) continue;
    pressables(*c, out, path.empty() ? c->name : path + "." + c->name);
  }
}

// What a room's random play does and checks.
struct MonkeyPlay {
  int steps;
  std::vector<std::string> views;          // where a random move goes
  std::vector<std::string> dragFrom = {};  // drag handles; a drag from none starts anywhere
  std::string back;                        // the room's back button
  int pages;                               // the bar's page stays below this
  int maxHeld = 0;                         // the most items held (0: not checked)
  std::string blocker = "";                // shown whenever a panel is open ("": not checked)
};

inline rt::Point randomPoint(std::mt19937& gen) {
  return {static_cast<double>(gen() % 1200), static_cast<double>(gen() % 700)};
}

template <class Harness>
void randomPlay(Harness& h, unsigned seed, const MonkeyPlay& play) {
  std::mt19937 gen(seed);
  auto tapAt = [&](rt::Point p) {
    h.rt->pointerDown(p);
    h.rt->pointerUp(p);
  };
  for (int step = 0; step < play.steps; ++step) {
    unsigned what = gen() % 100;
    if (what < 50) {
      std::vector<std::string> targets;
      pressables(*h.room, targets, "");
      if (!targets.empty()) tapAt(h.obj(targets[gen() % targets.size()])->boundsOnStage().centre());
    } else if (what < 62) {
      rt::DisplayObject* from = nullptr;
      if (!play.dragFrom.empty()) from = h.obj(play.dragFrom[gen() % play.dragFrom.size()]);
      h.rt->pointerDown(from ? from->boundsOnStage().centre() : randomPoint(gen));
      for (unsigned i = gen() % 6; i > 0; --i) h.rt->pointerMove(randomPoint(gen));
      h.rt->pointerUp(randomPoint(gen));
    } else if (what < 72) {
      tapAt(randomPoint(gen));
    } else if (what < 80) {
      for (const std::string& b : {std::string("next_inv"), std::string("prev_inv"), play.back}) {
        if (gen() % 3 == 0 && h.obj(b)) tapAt(h.obj(b)->boundsOnStage().centre());
      }
    } else if (what < 85) {
      h.go(play.views[gen() % play.views.size()]);
    } else {
      h.wait(static_cast<double>(gen() % 1500));
    }
    ASSERT_TRUE(barWhole(*h.room)) << "seed " << seed << " step " << step;
    ASSERT_GE(h.room->page(), 0);
    ASSERT_LT(h.room->page(), play.pages);
    if (play.maxHeld > 0) {
      ASSERT_LE(h.room->heldCount(), play.maxHeld);
    }
    if (!play.blocker.empty() && h.room->panelOpen()) {
      ASSERT_TRUE(h.shown(play.blocker)) << "seed " << seed << " step " << step;
    }
  }
}

}  // namespace roomtest
