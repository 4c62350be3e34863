/*
 * Runs the machine as a chain of frame scripts, each recording progress in room flags and arming
 * the controls that lead to the next state. The first button carries it from frame 4 to 8, the
 * second to 9, and the two pulled chains let frame 12 pass to 13, from which a press reaches the
 * gears at 14. Other frames only send the player to the rack.
 */
#include "rooms/level4/clips/box_machine.h"

#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "engine/zoom_hotspot.h"
#include "rooms/level4/clips/scene_kit.h"

namespace rooms::l4 {

namespace {

void showAt(rt::DisplayObject* o, int frame) {
  if (rt::Clip* c = o ? o->asClip() : nullptr) c->gotoAndStop(frame);
}

void setShown(engine::Room& r, const char* name, bool shown) {
  if (auto* o = r.part(name)) o->visible = shown;
}

}  // namespace

void BoxMachine::define(rt::ClassRegistry& reg) {
  auto b = reg.define<BoxMachine>("L4BoxMachine");
  b.script(4, &BoxMachine::opened);
  for (int f : {5, 6, 7}) {
    b.script(f, std::function<void(BoxMachine&)>([f](BoxMachine& m) { m.pressed(f); }));
  }
  b.script(8, &BoxMachine::ready);
  b.script(9, std::function<void(BoxMachine&)>([](BoxMachine& m) {
             m.setFlag("a12");
             m.toRack("st_hit");
           }));
  for (auto [f, name] :
       {std::pair{10, "st_hit2"}, std::pair{11, "st_hit1"}, std::pair{15, "chn_hit1"}}) {
    // The lambda needs a plain variable, since capturing a structured binding is not allowed
    // before C++20. The pointer stays valid because it names a string literal.
    const char* hotspot = name;
    b.script(f, std::function<void(BoxMachine&)>([hotspot](BoxMachine& m) { m.toRack(hotspot); }));
  }
  b.script(12, &BoxMachine::chains);
  b.script(13, &BoxMachine::released);
  b.script(14, &BoxMachine::gears);
}

void BoxMachine::opened() {
  // The first button moves the machine on one state a press, once the tiles are solved.
  press(
      *this, "btn_hit1",
      [this] {
        // The frame is read at press time, so this handler, armed once on frame 4, also serves the
        // frames after it: a press on 6 leads to 7. Frames 5 to 7 do not arm it again.
        if (flag("a3")) gotoAndStop(currentFrame() + 1);
      },
      false);
  hideAllTaken(*this);
  if (flag("a3")) showAt(child("red"), 2);
}

void BoxMachine::pressed(int frame) {
  static const char* const kFlags[] = {"a46", "a47", "a48"};
  // Valid for frames 5 to 7 only: 5 gives a46, 7 gives a48.
  setFlag(kFlags[frame - 5]);
}

void BoxMachine::ready() {
  setFlag("a11");
  press(
      *this, "btn_hit2", [this] { gotoAndStop(9); }, false);
}

void BoxMachine::toRack(const char* hotspot) {
  engine::wireZoom(child(hotspot), {"z9", ""});
}

// Rebuilds the chains from their flags on each entry of the frame. With a13 set and a14 clear,
// chain1 stands pulled, the way to the rack is hidden and chain_hit2 still waits; with both set
// the machine goes on to frame 13.
void BoxMachine::chains() {
  engine::Room* r = room();
  if (!r) return;
  setShown(*r, "hit5", false);
  rt::DisplayObject* toRack = child("chain_hit3");
  if (toRack) toRack->visible = true;
  press(*this, "chain_hit3", [this] {
    if (engine::Room* rm = room()) rm->goView("z9");
  });
  // Each chain pulled sets its flag; the second one pulled releases the machine.
  for (auto [hit, chain, pulled] :
       {std::tuple{"chain_hit1", "chain1", "a13"}, std::tuple{"chain_hit2", "chain2", "a14"}}) {
    const std::string chainName = chain, flagName = pulled;
    press(
        *this, hit,
        [this, chainName, flagName] {
          if (auto* h = child("chain_hit3")) h->visible = false;
          setFlag(flagName);
          showAt(child(chainName), 2);
          // The test for both flags below runs with the frame's script, not on a press, so a press
          // reports to the room here, after its flag is set.
          if (level4* l = roomOf(*this)) l->funn();
        },
        false);
    if (flag(flagName)) {
      if (toRack) toRack->visible = false;
      showAt(child(chainName), 2);
    }
  }
  if (flag("a13") && flag("a14")) {
    if (toRack) toRack->visible = false;
    gotoAndStop(13);
  }
}

void BoxMachine::released() {
  engine::Room* r = room();
  if (!r) return;
  // Brings back the hotspot that frame 12 hid.
  setShown(*r, "hit5", true);
  setShown(*r, "hit7", false);
  setShown(*r, "hit10", false);
  rt::DisplayObject* gearsOn = child("chain_hit4");
  if (gearsOn) gearsOn->visible = true;
  press(
      *this, "chain_hit4", [this] { gotoAndStop(14); }, false);
}

void BoxMachine::gears() {
  setFlag("a15");
  engine::wireZoom(child("geat1"), {"z11", ""});
  engine::wireZoom(child("geat2"), {"z12", ""});
  engine::wireZoom(child("chn_hit"), {"z9", ""});
  hideAllTaken(*this);
}

}  // namespace rooms::l4
