/*
 * Gives the item close-ups their frame actions: opened frames set clue flags and arm the pick-ups
 * they show, while hotspots are looked up by child name and wired on press. A missing child or
 * room leaves the clip unarmed instead of failing.
 */
#include "rooms/level4/clips/panels.h"

#include "engine/pickup_spot.h"
#include "rooms/level4/room.h"
#include "runtime/runtime.h"

namespace rooms::l4 {

void Note::unfolded() {
  setFlag(flag_);
  offerPickups(*this);
}

void L4Box4::rest() {
  engine::offerPickups(*this);
}

void L4Stick25::armed() {
  auto* r = dynamic_cast<level4*>(room());
  auto* hit = child("stick_hit1");
  if (!r || !hit) return;
  hit->hand = true;
  hit->on(rt::Ev::Down, "stick_hitfun1", [r](rt::PointerEvent& e) { r->stick_hitfun1(e); });
}

void L4Stick25::offered() {
  engine::offerPickups(*this);
}

void L4Box24::opened() {
  setFlag("a53");
  engine::offerPickups(*this);
}

void L4Note18::created() {
  stop();
  auto* hit = child("paper_hit3");
  if (!hit) return;
  hit->hand = true;
  hit->on(rt::Ev::Down, "paper_hit3", [this](rt::PointerEvent&) { pressed(); });
}

// Without the overlay or the runtime only the slide is skipped; the flag, the bar update and the
// hand-off still follow.
void L4Note18::pressed() {
  engine::Room* r = room();
  if (!r) return;
  r->clearHighlights();
  if (auto* overlay = r->part("panel7"); overlay && r->runtime()) {
    overlay->visible = true;
    r->runtime()->tweens().to(*overlay, {{rt::Prop::X, 558.65}, {rt::Prop::Y, 336.15}}, kSlideMs);
  }
  for (const char* name : {"panel4", "back_btn"}) {
    if (auto* o = r->part(name)) o->visible = false;
  }
  // The hotspot goes with the first press, so that a second one cannot queue another hand-off
  // during the wait.
  if (auto* hit = child("paper_hit3")) hit->visible = false;
  r->flags().set("a31", true);
  r->moveinventory();
  // The hand-off belongs to the room: the close-up is gone by then.
  r->delay(kEndMs, [r] { r->finishLevel(); });
}

}  // namespace rooms::l4
