/*
 * Links the machines through room flags that one clip sets and another reads. TapeSwitch sets red
 * and starts the alarm, and HubCover rings its bell while red is set. The handle and the nut plate
 * each record their flag before returning to s46, where FishTape hides the way on once rtt is set.
 */
#include "rooms/level2/clips/machines.h"

#include "engine/state_restore.h"

namespace rooms::l2 {

namespace {
// The nut plate inside a switch box shows what was fitted.
void restoreHoles(rt::DisplayObject& box) {
  if (rt::DisplayObject* h = box.child("holes")) {
    if (rt::Clip* c = h->asClip()) engine::restore(*c, {{"use34", 2}, {"use35", 5}, {"use36", 11}});
  }
}
}  // namespace

void HubCover::opened() {
  hideTakenHere();
  if (!flag("red")) return;
  if (rt::DisplayObject* bell = child("alarem")) {
    if (rt::Clip* c = bell->asClip()) c->gotoAndPlay(2);
  }
}

void FishTape::handlePulled() {
  rt::DisplayObject* next = child("machnxt1");
  if (!next) return;
  engine::wireZoom(next, {"s48", ""});
  next->visible = !flag("rtt");
}

void TapeSwitch::opened() {
  restoreHoles(*this);
}

void TapeSwitch::onRest() {
  setFlag("red");
  if (level2* r = roomOf(*this)) r->raiseAlarmLater();
}

void Tik::pulled() {
  stop();
  setFlag("opentik");
  if (engine::Room* r = room()) r->goView("s46");
}

void SwitchBox::created() {
  stop();
  press(*this, "switchbox1", "switchbox1", [this] {
    setFlag("ph27");
    gotoAndStop(2);
  });
}

void SwitchBox::opened() {
  restoreHoles(*this);
}

void Holes::nutOn() {
  if (engine::Room* r = room()) r->showBlocker(false);
  // Wired again because the plate takes one more item after the nut.
  wireUnserved(*this);
}

void Holes::done() {
  engine::Room* r = room();
  if (!r) return;
  r->showBlocker(false);
  // Set at once, while ph26 and the view change wait for stepMs.
  setFlag("rtt");
  r->stepDelay(*this, r->config().stepMs, [this, r] {
    setFlag("ph26");
    r->goView("s46");
  });
}

void Radar::created() {
  stop();
  press(*this, "rader1", "rader1", [this] {
    // Tested on each tap, not at wiring, so a tap before ph28 does nothing and a later one still
    // works.
    if (!flag("ph28")) return;
    setFlag("ph29");
    gotoAndStop(2);
  });
}

void Radar::switching() {
  engine::Room* r = room();
  if (!r) return;
  r->stepDelay(*this, r->config().stepMs, [this] {
    setFlag("green");
    gotoAndStop(3);
  });
}

}  // namespace rooms::l2
