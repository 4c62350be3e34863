// Item use: the use rules looked up by item and target, view or both, the end of a target
// tap, consumption and the removal sweep.
#include "engine/room.h"

namespace engine {

std::pair<std::string, int> Room::targetOf(const std::string& name) const {
  // The number is the name's trailing digits; the prefix is the rest and must be one of the
  // room's target prefixes, whatever its length.
  std::size_t end = name.size();
  std::size_t at = end;
  while (at > 0 && name[at - 1] >= '0' && name[at - 1] <= '9') --at;
  if (at == end || at == 0) return {"", 0};
  std::string prefix = name.substr(0, at);
  for (const std::string& p : cfg_.names.targets) {
    if (p == prefix) return {prefix, numberAfter(name, prefix)};
  }
  return {"", 0};
}

const UseRule* Room::findRule(int item, int target, const std::string& prefix) const {
  if (!rulesIndexed_) {
    byItem_.clear();
    for (std::size_t i = 0; i < cfg_.rules.size(); ++i) byItem_[cfg_.rules[i].item].push_back(i);
    rulesIndexed_ = true;
  }
  auto it = byItem_.find(item);
  if (it == byItem_.end()) return nullptr;
  const std::string view = currentLabel();
  for (std::size_t i : it->second) {
    const UseRule& r = cfg_.rules[i];
    if (r.target != 0 && r.target != target) continue;
    if (!r.view.empty() && r.view != view) continue;
    if (!r.prefix.empty() && r.prefix != prefix) continue;
    if (!holds(r.need) || (r.when && !r.when(*this))) continue;
    return &r;
  }
  return nullptr;
}

const MultiUse* Room::multiUse(int item) const {
  for (const MultiUse& m : cfg_.multiUse) {
    if (m.item == item) return &m;
  }
  return nullptr;
}

bool Room::usedUp(int item) const {
  const MultiUse* m = multiUse(item);
  if (!m) return false;
  if (!holds(m->served)) return false;
  return m->counter.empty() || flags_.getInt(m->counter) >= m->uses;
}

void Room::syncMultiUse(int item) {
  if (!multiUse(item)) return;
  if (auto* it = barItem(item)) it->visible = !usedUp(item) && !consumed(item);
}

void Room::hitfunction(rt::PointerEvent& e) {
  if (!e.current) return;
  auto [prefix, t] = targetOf(e.current->name);
  if (t > 0) {
    str1_ = t;
    prefix_ = prefix;
  }
  if (selected_ == 0) return;  // nothing selected: nothing happens, nothing is reset
  useOn(t, e.current, prefix);
}

void Room::useOn(int target, rt::DisplayObject* targetObj, const std::string& prefix) {
  if (selected_ == 0) return;
  const int item = selected_;
  if (cfg_.clearFixEachTry) fix_ = false;
  if (const UseRule* rule = findRule(item, target, prefix)) {
    if (!cfg_.fixNeverSet) fix_ = true;
    // The rule lives in the configuration, which outlives anything the rule moves.
    applyRule(*rule, targetObj);
    const MultiUse* m = multiUse(item);
    if (m && usedUp(item) && removeobj(item) && m->advert) {
      if (auto* s = shell()) s->interAdFun();
    }
  }
  if (cfg_.sweepAfterUse) moveinventory();
  stagefix(fix_);
}

void Room::applyRule(const UseRule& rule, rt::DisplayObject* targetObj) {
  const int item = rule.item;
  if (!rule.serve.empty()) flags_.set(rule.serve, true);
  if (!rule.counter.empty()) {
    flags_.setInt(rule.counter, flags_.getInt(rule.counter) + rule.step);
  }
  rt::Clip* moved = nullptr;
  if (rule.frame != 0) {
    rt::DisplayObject* obj = nullptr;
    if (!rule.clip.empty()) {
      obj = part(rule.clip);
    } else if (targetObj) {
      // The target's own clip: its parent, unless that is the room itself (a target on
      // the room's timeline), which a rule never moves.
      obj = targetObj->parent();
      if (obj == this || !obj || !obj->asClip()) obj = targetObj;
    }
    moved = obj && obj != this ? obj->asClip() : nullptr;
  }
  if (!rule.blocker.empty()) {
    const std::string name =
        rule.blocker == UseRule::kRoomBlocker ? cfg_.animationBlocker.get() : rule.blocker;
    const rt::DisplayObject* holder = moved ? static_cast<rt::DisplayObject*>(moved) : targetObj;
    raiseBlocker(name, holder ? *holder : *this);
  }
  if (rule.hideTarget && targetObj) targetObj->visible = false;
  if (rule.after == ItemAfterUse::Hide) {
    if (auto* it = barItem(item)) it->visible = false;
  }
  if (moved) {
    int f = rule.frame == UseRule::kNextFrame ? moved->currentFrame() + 1 : rule.frame;
    moved->gotoAndStop(f);
  }
  if (rule.advert) {
    if (auto* s = shell()) s->interAdFun();
  }
  if (rule.after == ItemAfterUse::Remove) removeobj(item);
  if (rule.after == ItemAfterUse::Restore) {
    if (auto* it = barItem(item); it && !consumed(item)) {
      it->visible = true;
      it->alpha = 1;
    }
  }
  if (rule.effect) rule.effect(*this, targetObj);
}

void Room::stagefix(bool matched) {
  clearHighlights();
  if (cfg_.missRestoresAlpha && !matched) {
    if (auto* it = dummy()) it->alpha = 1;
  }
  selected_ = 0;
}

bool Room::removeobj(int n) {
  // Only an item not yet consumed, and only while its slot still holds it: a stale slot
  // number must never empty a slot that now holds another item.
  if (!inBar(n)) return false;
  consumed_[n] = true;
  if (auto* it = barItem(n)) {
    it->visible = false;
    it->glow.reset();
  }
  // A consumed item can no longer be the selection.
  if (selected_ == n) selected_ = 0;
  int r = refid_[n];
  if (auto* s = slotClip(r)) s->glow.reset();
  free_[r] = 0;
  objId_[r] = 0;
  move_inv();
  return true;
}

void Room::moveinventory() {
  for (const RemovalRow& row : cfg_.removals) {
    bool* d = flags_.at(cfg_.names.removed, row.item);
    if ((d && *d) || !holds(row.when)) continue;
    if (d) *d = true;
    removeobj(row.item);
  }
}

bool Room::freefun(const std::string& gate, const std::string& guard, int item) {
  if (!flags_.get(gate) || flags_.get(guard)) return false;
  flags_.set(guard, true);
  return removeobj(item);
}

}  // namespace engine
