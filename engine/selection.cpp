// Item selection, close-up panels of examinable items and the input blockers.
#include "engine/room.h"
#include "runtime/runtime.h"

namespace engine {

void Room::selectfn(rt::PointerEvent& e) {
  if (!e.current) return;
  int n = numberAfter(e.current->name, cfg_.names.item);
  if (!inItems(n)) return;
  select(n);
}

void Room::select(int n) {
  if (!inItems(n)) return;
  clearHighlights();
  selected = 0;
  if (auto* it = barItem(n)) it->glow = cfg_.itemGlow;
  if (auto* s = slotClip(refid_[n])) s->glow = cfg_.slotGlow;
  id_[n] = n;
  selected = n;
  int k = panelOfItem(n);
  if (k >= 0 && !panelvar1) openPanelOf(static_cast<std::size_t>(k));
}

void Room::clearHighlights() {
  // Items 1 .. item count and slots 1 .. slot count: rooms may have more items than slots.
  for (int n = 1; n <= cfg_.itemCount; ++n) {
    if (auto* it = barItem(n)) it->glow.reset();
  }
  for (int k = 1; k <= cfg_.slots; ++k) {
    if (auto* s = slotClip(k)) s->glow.reset();
  }
}

int Room::panelOfItem(int n) const {
  for (std::size_t k = 0; k < cfg_.panels.size(); ++k) {
    const PanelSpec& p = cfg_.panels[k];
    if (p.item == n && flags_.holds(p.examinable)) return static_cast<int>(k);
  }
  return -1;
}

void Room::moveTo(rt::DisplayObject* obj, double x, double y, double ms) {
  if (!obj) return;
  if (ms > 0 && runtime()) {
    runtime()->tweens().to(*obj, {{rt::Prop::X, x}, {rt::Prop::Y, y}}, ms);
    return;
  }
  // Placed at once; a move still running would otherwise carry it away again.
  if (runtime()) {
    for (rt::Prop p : {rt::Prop::X, rt::Prop::Y}) {
      rt::TweenId id = obj->tweenOf[static_cast<int>(p)];
      if (id) runtime()->tweens().stop(id);
    }
  }
  obj->x = x;
  obj->y = y;
}

void Room::openPanelOf(std::size_t k) {
  const PanelSpec& p = cfg_.panels[k];
  showOphide(true);
  showPanelBlocker(true);
  if (!p.keepSelection) selected = 0;  // the item's and its slot's highlights stay
  panelvar1 = true;
  openPanel_ = static_cast<int>(k) + 1;
  if (auto* it = barItem(p.item)) it->visible = false;
  auto* panel = part(p.panel);
  if (!panel) return;
  panel->visible = true;
  moveTo(panel, p.open.x, p.open.y, p.moveMs);
  if (auto* c = p.close.empty() ? nullptr : panel->find(p.close)) {
    std::string key = p.handler.empty() ? "close" + std::to_string(k + 1) + "func" : p.handler;
    c->on(p.closeOn, key, [this, k](rt::PointerEvent&) { closePanel(k); });
  }
}

void Room::closePanel(std::size_t k) {
  if (k >= cfg_.panels.size()) return;
  const PanelSpec& p = cfg_.panels[k];
  showOphide(false);
  if (!cfg_.closeKeepsSelection) selected = 0;
  showPanelBlocker(false);
  panelvar1 = false;
  openPanel_ = 0;
  moveTo(part(p.panel), p.parked.x, p.parked.y, p.moveMs);
  if (p.refresh) p.refresh(*this);
  auto* it = barItem(p.item);
  switch (p.consume) {
    case PanelConsume::Never:
      if (it && !consumed(p.item)) it->visible = true;
      break;
    case PanelConsume::ByFlag: {
      bool holdsMore = false;
      for (int c : p.contents) holdsMore = holdsMore || !flags_.test(cfg_.names.taken, c);
      if (holdsMore) {
        if (it) {
          it->visible = true;
          it->glow.reset();
        }
      } else if (!flags_.get(p.consumedFlag)) {
        flags_.set(p.consumedFlag, true);
        removeobj(p.item);
      }
      break;
    }
    case PanelConsume::Sweep:
      if (it && !consumed(p.item)) {
        it->visible = true;
        it->alpha = 1;
      }
      moveinventory();
      break;
  }
  if (cfg_.closeKeepsSelection) {
    if (it) it->glow.reset();
    for (int s = 1; s <= cfg_.slots; ++s) {
      if (auto* sc = slotClip(s)) sc->glow.reset();
    }
  } else {
    clearHighlights();
  }
}

void Room::showBlocker(bool on) {
  if (auto* b = part(cfg_.animationBlocker)) b->visible = on;
}

void Room::showPanelBlocker(bool on) {
  if (auto* b = part(cfg_.panelBlocker)) b->visible = on;
}

void Room::showOphide(bool on) {
  if (auto* s = shell()) {
    if (auto* o = s->ophide()) o->visible = on;
  }
}

}  // namespace engine
