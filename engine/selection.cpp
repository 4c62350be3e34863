// Item selection, close-up panels of examinable items and the input blockers.
#include <algorithm>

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
  selected_ = 0;
  if (auto* it = barItem(n)) it->glow = cfg_.itemGlow.get();
  if (auto* s = slotClip(refid_[n])) s->glow = cfg_.slotGlow.get();
  id_[n] = n;
  selected_ = n;
  int k = panelOfItem(n);
  if (k >= 0 && !panelOpen()) openPanelOf(static_cast<std::size_t>(k));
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
    if (p.item == n && holds(p.examinable)) return static_cast<int>(k);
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
  openPanel_ = static_cast<int>(k) + 1;
  showOphide(true);
  refreshBlocker(cfg_.panelBlocker);
  if (!p.keepSelection) selected_ = 0;  // the item's and its slot's highlights stay
  if (auto* it = barItem(p.item)) it->visible = false;
  auto* panel = part(p.panel);
  if (panel) {
    panel->visible = true;
    moveTo(panel, p.open->x, p.open->y, p.moveMs);
    if (auto* c = p.close->empty() ? nullptr : panel->find(p.close)) {
      std::string key = p.handler.empty() ? "close" + std::to_string(k + 1) + "func" : p.handler;
      c->hand = true;
      c->on(p.closeOn, key, [this, k](rt::PointerEvent&) { closePanel(k); });
    }
  }
  if (p.opened) p.opened(*this);
}

void Room::closePanel(std::size_t k) {
  // A close acts only for the open panel: a panel still sliding out, or one closed
  // twice, must not close another panel's state.
  if (k >= cfg_.panels.size() || openPanel_ != static_cast<int>(k) + 1) return;
  const PanelSpec& p = cfg_.panels[k];
  openPanel_ = 0;
  showOphide(false);
  if (!cfg_.closeKeepsSelection) selected_ = 0;
  refreshBlocker(cfg_.panelBlocker);
  moveTo(part(p.panel), p.parked->x, p.parked->y, p.moveMs);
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
  if (on) {
    raiseBlocker(cfg_.animationBlocker, *this);
    return;
  }
  std::erase_if(reasons_,
                [this](const BlockReason& r) { return r.blocker == cfg_.animationBlocker.get(); });
  refreshBlocker(cfg_.animationBlocker);
}

void Room::raiseBlocker(const std::string& name, const rt::DisplayObject& holder) {
  if (name.empty()) return;
  reasons_.push_back({name, holder.path(), holder.weak_from_this()});
  refreshBlocker(name);
}

void Room::lowerBlockers(const rt::DisplayObject& holder) {
  // A clip made anew for the same place (its view entered again) stands for the old one;
  // reasons the room raised for itself go with any resting frame.
  const std::string path = holder.path();
  std::vector<std::string> touched;
  std::erase_if(reasons_, [&](const BlockReason& r) {
    auto h = r.holder.lock();
    bool lift = r.holderPath == path || !h || h->ended() || h.get() == this;
    if (lift) touched.push_back(r.blocker);
    return lift;
  });
  touched.push_back(cfg_.animationBlocker);  // shown without a reason, it is hidden too
  for (const std::string& b : touched) refreshBlocker(b);
}

void Room::holdBlocker(const std::string& name) {
  if (name.empty()) return;
  if (std::find(held_.begin(), held_.end(), name) == held_.end()) held_.push_back(name);
  refreshBlocker(name);
}

bool Room::blockerShown(const std::string& name) const {
  if (name.empty()) return false;
  if (std::find(held_.begin(), held_.end(), name) != held_.end()) return true;
  if (panelOpen() && name == cfg_.panelBlocker.get()) return true;
  for (const BlockReason& r : reasons_) {
    if (r.blocker == name) return true;
  }
  return false;
}

void Room::refreshBlocker(const std::string& name) {
  if (auto* b = part(name)) b->visible = blockerShown(name);
}

void Room::showOphide(bool on) {
  if (auto* s = shell()) {
    if (auto* o = s->ophide()) o->visible = on;
  }
}

}  // namespace engine
