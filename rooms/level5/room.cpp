#include "rooms/level5/room.h"

namespace rooms {

namespace {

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
  c.hideEveryStart = std::vector<std::string>{};
  c.hideFirstStart = std::vector<std::string>{};
  c.coversAtStart = false;
  c.hubs = {{"bg1array",
             "hit",
             "hitfun",
             {"bg2"},
             {"", "zoom4", "zoom6", "zoom7", "zoom8", "zoom13", "zoom14", "zoom15", "zoom19"}}};
  c.hubLabels = {"bg1"};
  c.animationBlocker = "panel_stop_mc";
  c.panelBlocker = "panel_stop_mc";
  c.itemGlow = rt::Glow{{255, 255, 255, 255}, 1, 5, 5, 4, 4, false, false};
  c.slotGlow = rt::Glow{{255, 255, 255, 255}, 1, 7, 7, 5, 5, false, false};
  c.stepMs = 300;
  c.endDelayMs = 500;
  c.endScreen = "scorepage";
  c.incAfterScore = true;
  return c;
}

}  // namespace

level5::level5() : Room(level5Config()) {}

namespace {

void playFrom(engine::Room& r, const std::string& path, int frame) {
  if (auto* o = r.part(path)) {
    if (rt::Clip* c = o->asClip()) c->gotoAndPlay(frame);
  }
}

}  // namespace

void level5::addstorage(int n) {
  if (flags().get("th15") && !fr7) {
    fr7 = true;
    playFrom(*this, "rat", 4);  // it plays on and offers item 9
  }
  if (flags().get("th6") && !fr15) {
    fr15 = true;
    playFrom(*this, "panel3_mc.puz1", 4);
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
  if (auto* box = part("puz1")) {
    if (rt::Clip* c = box->asClip()) c->gotoAndStop(2);
  }
  if (auto* s = shell()) s->interAdFun();
}

void level5::doorOpened() {
  open1 = true;
  if (auto* door = part("puzz")) {
    if (rt::Clip* c = door->asClip()) c->gotoAndStop(3);
  }
  if (auto* s = shell()) s->interAdFun();
}

}  // namespace rooms
