// The inventory bar: pick-up, slots, compaction and paging.
#include <algorithm>

#include "engine/room.h"

namespace engine {

rt::DisplayObject* Room::bar() const {
  return child(cfg_.names.bar);
}

rt::DisplayObject* Room::cached(std::vector<std::weak_ptr<rt::DisplayObject>>& cache,
                                const std::string& prefix, int i) const {
  // Slots and bar items stand on every frame of the bar, so their lookups are kept; an entry
  // is trusted only while it is still a live child of the live bar.
  rt::DisplayObject* b = bar();
  if (!b) return nullptr;
  if (cacheBar_.lock().get() != b) {
    cacheBar_ = b->weak_from_this();
    slotCache_.assign(cfg_.slots + 1, {});
    itemCache_.assign(cfg_.itemCount + 1, {});
  }
  std::weak_ptr<rt::DisplayObject>& e = cache[static_cast<std::size_t>(i)];
  std::shared_ptr<rt::DisplayObject> p = e.lock();
  if (p && !p->ended() && p->parent() == b) return p.get();
  rt::DisplayObject* found = b->child(prefix + std::to_string(i));
  e = found ? found->weak_from_this() : std::weak_ptr<rt::DisplayObject>();
  return found;
}

rt::DisplayObject* Room::slotClip(int k) const {
  return inSlots(k) ? cached(slotCache_, cfg_.names.slot, k) : nullptr;
}

rt::DisplayObject* Room::barItem(int n) const {
  return inItems(n) ? cached(itemCache_, cfg_.names.item, n) : nullptr;
}

bool Room::inBar(int n) const {
  if (!inItems(n) || consumed_[n]) return false;
  int r = refid_[n];
  return inSlots(r) && free_[r] == 1 && objId_[r] == n;
}

int Room::heldCount() const {
  int m = 0;
  for (int k = 1; k <= cfg_.slots; ++k) m += free_[k] == 1 ? 1 : 0;
  return m;
}

void Room::addfun(rt::PointerEvent& e) {
  if (!e.current) return;
  int n = numberAfter(e.current->name, cfg_.names.pickup);
  if (!inItems(n)) return;
  pickUp(n, e.current);
}

void Room::pickUp(int n, rt::DisplayObject* spot) {
  // A full bar leaves the pick-up where it is: nothing is hidden, set or written.
  if (!inBar(n) && !consumed(n)) {
    bool room = false;
    for (int k = 1; k <= cfg_.slots && !room; ++k) room = free_[k] == 0;
    if (!room) return;
  }
  if (spot) spot->visible = false;
  if (bool* f = flags_.at(cfg_.names.taken, n)) *f = true;
  if (inBar(n) || consumed(n)) return;  // an item is held and consumed only once
  addstorage(n);
  move_inv();
}

void Room::countedPickup(std::size_t which, rt::PointerEvent& e) {
  if (which >= cfg_.counted.size() || !e.current) return;
  const CountedItem& ci = cfg_.counted[which];
  int piece = numberAfter(e.current->name, ci.piecePrefix);
  if (piece <= 0) return;
  if (!inBar(ci.item)) {
    bool room = false;
    for (int k = 1; k <= cfg_.slots && !room; ++k) room = free_[k] == 0;
    if (!room) return;
  }
  e.current->visible = false;
  flags_.set(ci.pieceFlag + std::to_string(piece), true);
  flags_.setInt(ci.count, flags_.getInt(ci.count) + 1);
  if (!ci.total.empty()) flags_.setInt(ci.total, flags_.getInt(ci.total) + 1);
  if (!ci.text.empty()) {
    if (auto* it = barItem(ci.item)) {
      if (auto* t = it->find(ci.text); t && t->asText()) {
        t->asText()->setText(std::to_string(flags_.getInt(ci.count)));
      }
    }
  }
  if (consumed(ci.item)) return;
  addstorage(ci.item);
  move_inv();
}

void Room::addstorage(int n) {
  if (!inItems(n)) return;
  // Later pieces of a counted item join the slot of the first.
  if (inBar(n)) return;
  space_ = getfreespace();
  if (!inSlots(space_)) return;
  refid_[n] = space_;
  id_[n] = n;
  placeobj(n);
}

int Room::getfreespace() {
  for (int k = 1; k <= cfg_.slots; ++k) {
    if (free_[k] == 0) {
      free_[k] = 1;
      return k;
    }
  }
  return cfg_.slots + 1;
}

void Room::placeobj(int n) {
  if (!inItems(n)) return;
  int r = refid_[n];
  if (!inSlots(r)) return;
  id_[n] = n;
  objId_[r] = n;
  auto* s = slotClip(r);
  auto* it = barItem(n);
  if (s && it) {
    it->x = s->x;
    it->y = s->y;
  }
}

void Room::move_inv() {
  const int ps = cfg_.pageSize;
  for (int pass = 0; pass < cfg_.slots; ++pass) {
    // The gap is searched among slots 1 .. slots - 1 only: slot k + 1 must exist.
    int k = 0;
    for (int j = 1; j < cfg_.slots; ++j) {
      if (free_[j] == 0) {
        k = j;
        break;
      }
    }
    const int p = scount1_;
    if (p >= 0 && p < followedPages()) {
      int first = ps * p + ps + 1;
      bool s = inSlots(first) && free_[first] == 1 && objId_[first] != 0;
      bool f = inVar_[p + 1];
      if (s && !f) {
        inVar_[p + 1] = true;
        setNext(true, 1);
      } else if (f && !s) {
        inVar_[p + 1] = false;
        setNext(false, cfg_.disabledAlpha);
      }
    }
    if (k == 0) continue;
    if (free_[k + 1] == 1 && objId_[k + 1] != 0) {
      int n = objId_[k + 1];
      free_[k] = 1;
      objId_[k] = n;
      if (inItems(n)) refid_[n] = k;
      auto* s = slotClip(k);
      auto* it = barItem(n);
      if (s && it) {
        it->x = s->x;
        it->y = s->y;
      }
      free_[k + 1] = 0;
      objId_[k + 1] = 0;
    }
  }
}

int Room::followedPages() const {
  const int n = cfg_.nextFollowedPages > 0 ? cfg_.nextFollowedPages : cfg_.nextFlags.get();
  return std::min(n, cfg_.nextFlags.get());
}

void Room::checkout() {
  const int ps = cfg_.pageSize;
  for (int i = 1; i <= cfg_.nextFlags; ++i) {
    int first = ps * i + 1;
    inVar_[i] = inSlots(first) && free_[first] == 1 && objId_[first] != 0;
  }
}

void Room::setButton(const std::string& button, const std::string& cover, bool enabled,
                     double alpha) {
  if (auto* b = part(button)) b->alpha = enabled ? 1.0 : alpha;
  if (auto* c = part(cover)) c->visible = !enabled;
}

void Room::layoutFrom(int first, int shift) {
  for (int k = cfg_.slots; k >= 1; --k) {
    if (k < first) {
      placeSlot(k, cfg_.parkedSlot);
    } else {
      placeSlot(k, homeOr(k, k - shift));
    }
  }
}

rt::Point Room::homeOr(int k, int home) {
  if (home >= 1 && home < static_cast<int>(xpos_.size())) return {xpos_[home], ypos_[home]};
  auto* s = slotClip(k);
  return s ? rt::Point{s->x, s->y} : rt::Point{};
}

void Room::placeSlot(int k, rt::Point at) {
  auto* s = slotClip(k);
  if (!s) return;
  s->x = at.x;
  s->y = at.y;
  // The slot's item stands on it.
  if (int n = objId_[k]; n != 0) {
    if (auto* it = barItem(n)) {
      it->x = at.x;
      it->y = at.y;
    }
  }
}

void Room::movenext() {
  const int ps = cfg_.pageSize;
  if (scount1_ < cfg_.pages - 1) {
    ++scount1_;
    checkout();
  }
  const int p = scount1_;
  if (p < 1) return;
  scount2_ = ps * p;
  if (p < cfg_.pages - 1) {
    setPrev(true, 1);
    int first = ps * p + ps + 1;
    bool s = p <= cfg_.lastNextPage && inSlots(first) && free_[first] == 1 && objId_[first] != 0;
    setNext(s, p >= 2 ? cfg_.disabledAlphaOnNext : cfg_.disabledAlpha);
  }
  // Slots up to scount2_ are parked; slot k > scount2_ stands at home k - scount2_.
  layoutFrom(scount2_ + 1, scount2_);
}

void Room::moveprev() {
  // On the first page there is no page before: nothing changes.
  if (scount1_ <= 0) return;
  checkout();
  const int ps = cfg_.pageSize;
  const int p = scount1_;
  scount2_ = ps * (p - 1) + 1;
  scount3_ = ps * (p - 1);
  setPrev(p >= 2, cfg_.disabledAlpha);
  const int q = p - 1;
  if (q < followedPages()) setNext(inVar_[q + 1], cfg_.disabledAlpha);
  // Slots from scount2_ on go to home k - scount3_; slots below stay parked.
  for (int k = cfg_.slots; k >= scount2_; --k) placeSlot(k, homeOr(k, k - scount3_));
  scount1_ = p - 1;
}

}  // namespace engine
