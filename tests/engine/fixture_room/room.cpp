#include "tests/engine/fixture_room/room.h"

#include "engine/use_target.h"

namespace fixture {

using R = engine::UseRule;

engine::RoomConfig configA() {
  engine::RoomConfig c;
  c.level = 2;
  c.itemCount = 32;
  c.servedFlags = 10;
  c.names.targets = {"hitobj", "fire", "hook"};

  // The engine's bar: 30 slots, five to a page.
  engine::useEngineBar(c);
  c.itemGlow = rt::Glow{{255, 255, 255, 255}, 7, 7, 7, 7, 7, false, false};
  c.slotGlow = c.itemGlow;

  // The start, the blockers and the end.
  c.startView = "bg1";
  c.startDelayMs = 100;
  c.hideEveryStart = {"stop_mc", "stopp_mc", "ophide"};
  c.hideFirstStart = {"panel_stop", "txt_mc"};
  c.animationBlocker = "stop_mc";
  c.panelBlocker = "panel_stop";
  c.stepMs = 300;
  c.endDelayMs = 500;
  c.endScreen = "escapepage";
  c.incAfterScore = true;

  // Hub tables: hotspot hit<N> on "bg1" opens element N of zoomarr.
  c.hubs = {
      {"zoomarr", "hit", "hitfun", {"bg1"}, {"", "s2", "s3", "s4", "s5", "s1"}},
      {"zoomarr1", "hitj", "hitjfun", {"s1"}, {"", "s6"}},
  };

  // Close-up panels: the chest (item 6) holds items 7 and 8; the card (item 9).
  const rt::Point open{593.8, 324.85}, parked{633, 1265};
  engine::PanelSpec chest =
      engine::PanelSpec::make(6, "panel1_mc", "close1", open, parked, 500, rt::Ev::Click);
  chest.consume = engine::PanelConsume::ByFlag;
  chest.contents = {7, 8};
  chest.consumedFlag = "a6";
  engine::PanelSpec card =
      engine::PanelSpec::make(9, "panel2_mc", "close2", open, parked, 500, rt::Ev::Click);
  card.opened = [](engine::Room& r) {  // the card's target is wired at every opening
    if (auto* p = r.part("panel2_mc")) engine::wireTargets(*p);
  };
  c.panels = {chest, card};

  // Use rules: one line a rule.
  c.rules = {
      R::at(1, 1).serves("use1").blocks().shows(2).removesItem(),
      R::at(2, 2).needs({"use1"}).serves("use2").blocks().shows(2).removesItem(),
      R::at(4, 3).serves("use3").shows(2).removesItem(),
      R::at(5, 4).serves("use4").blocks().shows(2),
      R::at(5, 5).serves("use5").blocks().shows(2),
      R::at(11, 6).serves("use6").blocks().shows(2).advertises().hidesItem(),
      R::at(11, 7).serves("use7").blocks().shows(2).hidesItem(),
  };
  // Multi-use items: used up once all their targets are served.
  c.multiUse = {{5, {"use4", "use5"}, "", 0, true}, {11, {"use6", "use7"}, "", 0, true}};
  return c;
}

FixtureRoom::FixtureRoom() : Room(configA()) {}
FixtureRoom::FixtureRoom(engine::RoomConfig c) : Room(std::move(c)) {}

}  // namespace fixture
