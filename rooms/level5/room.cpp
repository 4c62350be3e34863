#include "rooms/level5/room.h"

#include "engine/use_target.h"

namespace rooms {

namespace {

using R = engine::UseRule;

// Consumes item n in a rule's own effect, after the steps listed before it.
void consume(engine::Room& r, int n) {
  r.removeobj(n);
}

// The twelve use rules, in the order they are tried. Each is keyed by item and target
// alone: targets 11 and 12 lie in close-ups, open over any view.
std::vector<engine::UseRule> useRules() {
  return {
      // 1: the gear opens the niche, which plays on and then offers the way to "zoom5".
      R::at(14, 1).serves("use1").then([](engine::Room& r, rt::DisplayObject*) {
        if (auto* o = r.part("place1"); o && o->asClip()) o->asClip()->gotoAndPlay(2);
        consume(r, 14);
      }),
      // 2: the bulb in place2 starts its chain, which offers item 16.
      R::at(17, 2).serves("use2").shows("place2", 2).advertises().removesItem(),
      // 3: the rag powers the wheel lock's step button.
      R::at(16, 3).hidesTarget().serves("use3").shows("puz.butt", 2).advertises().removesItem(),
      // 4: the cog turns the key; it stays in its slot, hidden until the key's last step.
      R::at(19, 4).serves("use4").shows("key", 2).hidesItem().advertises(),
      // 5: the magnet draws the rat out; 300 ms later it offers item 15.
      R::at(10, 5).serves("use5").shows("rat", 2).advertises().removesItem(),
      // 6: the card in the box.
      R::at(20, 6).serves("use6").shows("box", 2).advertises().removesItem(),
      // 7: the cheese on the shelf frees the switch.
      R::at(15, 7).serves("use7").shows("bt", 2).removesItem(),
      // 8: the nail in the power box shows its switch.
      R::at(18, 8).serves("use8").shows("power", 2).advertises().removesItem(),
      // 9 and 10: the plates, once the lamp (item 6) has been taken.
      R::at(11, 9).needs({"th6"}).serves("use9").shows("plate", 2).removesItem(),
      R::at(12, 10)
          .needs({"th6"})
          .serves("use10")
          .shows("plate", 4)
          .removesItem()
          .then([](engine::Room& r, rt::DisplayObject*) { consume(r, 6); }),
      // 11 and 12: the boxes inside close-ups 1 and 2.
      R::at(13, 11).serves("use11").hidesTarget().shows("panel1_mc.box", 2).removesItem(),
      R::at(19, 12).serves("use12").hidesTarget().shows("panel2_mc.box", 2).hidesItem(),
  };
}

// Close-up K of item K; close-up 1 closes on the press of its button, the others on a click.
engine::PanelSpec panelOf(int k) {
  const std::string n = std::to_string(k);
  engine::PanelSpec p =
      engine::PanelSpec::make(k, "panel" + n + "_mc", "close" + n + "_mc", {508, 316}, {508, 1500},
                              500, k == 1 ? rt::Ev::Down : rt::Ev::Click);
  p.handler = "close" + n + "func";
  return p;
}

// A container close-up: its item leaves the bar on the first close after `content` is taken.
engine::PanelSpec containerOf(int k, int content) {
  engine::PanelSpec p = panelOf(k);
  p.consume = engine::PanelConsume::ByFlag;
  p.contents = {content};
  p.consumedFlag = "fr" + std::to_string(k);
  return p;
}

// Close-ups 1 and 2 hold a use target for the item that opens their box.
engine::PanelSpec boxPanelOf(int k, int content) {
  engine::PanelSpec p = containerOf(k, content);
  p.opened = [k](engine::Room& r) {
    const std::string panel = "panel" + std::to_string(k) + "_mc";
    if (auto* o = r.part(panel)) engine::wireTargets(*o);
  };
  return p;
}

// Closing close-up 3 rebuilds its content clip and brings it and item 3's icon back to the
// stage the flags give: the grid solved, item 6 taken, the hotspot clicked.
void resyncPanel3(engine::Room& room) {
  auto& r = dynamic_cast<level5&>(room);
  engine::show(r, "panel3_mc.puz1", 6);
  engine::show(r, "panel3_mc.puz1", 1);
  const std::pair<bool, int> stages[] = {{r.open4, 2}, {r.flags().get("th6"), 4}, {r.open19, 5}};
  for (auto [reached, frame] : stages) {
    if (!reached) continue;
    r.iconFrame(3, frame);
    engine::show(r, "panel3_mc.puz1", frame);
  }
}

std::vector<engine::PanelSpec> panels() {
  engine::PanelSpec three = containerOf(3, 18);
  three.refresh = resyncPanel3;
  return {boxPanelOf(1, 10), boxPanelOf(2, 3), three,     containerOf(4, 8),
          panelOf(6),        panelOf(8),       panelOf(9)};
}

engine::RoomConfig level5Config() {
  engine::RoomConfig c;
  c.level = 5;
  engine::RoomNames& n = c.names;
  n.bar = "storagedevice";
  n.slot = "pos";
  n.item = "stobj";
  n.pickup = "thing";
  n.taken = "th";
  n.targets = {"hitstobj"};
  n.served = "use";
  n.removed = "d";
  n.backButton = "back_btn";
  n.backArray = "backarray";
  n.nextButton = "next_inv";
  n.prevButton = "prev_inv";
  n.nextCover = "nhit";
  n.prevCover = "phit";
  n.gameStart = "gamestart";
  n.panelOpen = "panelvar1";
  n.addfun = "addstoragefunction";
  n.selectfn = "selectfun";
  n.hitfunction = "hitobject";
  n.backfun = "backfun";
  c.itemCount = 20;
  c.takenFlags = 40;
  c.servedFlags = 12;
  engine::useEngineBar(c);
  c.pages = 6;  // page indices 0 .. 5
  c.startView = "bg1";
  c.startDelayMs = 10;
  // Every start covers the options button only while a close-up is open; the blocker keeps
  // its reasons (a chain, a panel, a light, the ending) across starts.
  c.hideEveryStart = std::vector<std::string>{"ophide"};
  c.hideFirstStart = std::vector<std::string>{"stop_mc"};
  c.coversAtStart = false;  // startGame dims both arrows to 0.58 itself
  c.hubs = {{"bg1array",
             "hit",
             "hitfun",
             {"bg2"},
             {"", "zoom4", "zoom6", "zoom7", "zoom8", "zoom13", "zoom14", "zoom15", "zoom19"}}};
  c.hubLabels = {"bg1"};
  c.animationBlocker = "panel_stop_mc";
  c.panelBlocker = "panel_stop_mc";
  c.panels = panels();
  c.itemGlow = rt::Glow{{255, 255, 255, 255}, 1, 5, 5, 4, 4, false, false};
  c.slotGlow = rt::Glow{{255, 255, 255, 255}, 1, 7, 7, 5, 5, false, false};
  c.rules = useRules();
  // Item 19 turns the key and then opens close-up 2's box, which uses it up.
  engine::MultiUse cog;
  cog.item = 19;
  cog.served = {"use4", "use12"};
  cog.advert = false;
  c.multiUse = {cog};
  c.stepMs = 300;
  c.endDelayMs = 500;
  c.endScreen = "scorepage";
  // The score just computed is saved too: the score function saves before it computes.
  c.incAfterScore = true;
  return c;
}

}  // namespace

level5::level5() : Room(level5Config()) {}

void level5::iconFrame(int n, int frame) {
  const std::string num = std::to_string(n);
  if (auto* it = barItem(n)) {
    if (auto* icon = it->child("obj" + num); icon && icon->asClip())
      icon->asClip()->gotoAndStop(frame);
  }
}

void level5::startGame() {
  const bool first = !gameStarted();
  Room::startGame();
  if (!first) return;
  for (const char* cover : {"nhit", "phit"}) {
    if (auto* o = part(cover)) o->visible = true;
  }
  for (const char* arrow : {"next_inv", "prev_inv"}) {
    if (auto* o = part(arrow)) o->alpha = 0.58;
  }
}

void level5::addstorage(int n) {
  if (flags().get("th15") && !fr7) {
    fr7 = true;
    engine::show(*this, "rat", 4);  // its chain runs on and offers item 9
  }
  if (flags().get("th6") && !fr15) {
    fr15 = true;
    engine::show(*this, "panel3_mc.puz1", 4);
  }
  Room::addstorage(n);
}

void level5::dealt(const std::vector<int>& faces) {
  engine::Counter* fields[] = {&deal1,  &deal2,  &deal3,  &deal4,  &deal5,  &deal6,  &deal7,
                               &deal8,  &deal9,  &deal10, &deal11, &deal12, &deal13, &deal14,
                               &deal15, &deal16, &deal17, &deal18, &deal19, &deal20};
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    *fields[i] = i < faces.size() ? faces[i] : 0;
  }
}

void level5::symbolsSolved() {
  open16 = true;
  freefun2();
  engine::show(*this, "puz1", 2);
  if (auto* s = shell()) s->interAdFun();
}

void level5::doorOpened() {
  open1 = true;
  engine::show(*this, "puzz", 3);
  if (auto* s = shell()) s->interAdFun();
}

}  // namespace rooms
