// Item use: the use rules looked up by (item, target) or (item, view), the end of a
// target tap, consumption and the removal sweep.
#include "engine/room.h"

namespace engine {

namespace {
long long targetKey(int item, int target) {
  return (static_cast<long long>(item) << 32) | static_cast<unsigned>(target);
}
}  // namespace

void Room::indexRules() const {
  if (rulesIndexed_) return;
  byTarget_.clear();
  byView_.clear();
  for (std::size_t i = 0; i < cfg_.rules.size(); ++i) {
    const UseRule& r = cfg_.rules[i];
    if (cfg_.rulesByView)
      byView_[{r.item, r.view}].push_back(i);
    else
      byTarget_[targetKey(r.item, r.target)].push_back(i);
  }
  rulesIndexed_ = true;
}

const UseRule* Room::findRule(int item, int target) const {
  indexRules();
  const std::vector<std::size_t>* list = nullptr;
  if (cfg_.rulesByView) {
    auto it = byView_.find({item, currentLabel()});
    if (it != byView_.end()) list = &it->second;
  } else {
    auto it = byTarget_.find(targetKey(item, target));
    if (it != byTarget_.end()) list = &it->second;
  }
  if (!list) return nullptr;
  for (std::size_t i : *list) {
    if (flags_.holds(cfg_.rules[i].need)) return &cfg_.rules[i];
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
  if (!flags_.holds(m->served)) return false;
  return m->counter.empty() || flags_.getInt(m->counter) >= m->uses;
}

void Room::syncMultiUse(int item) {
  if (!multiUse(item)) return;
  if (auto* it = barItem(item)) it->visible = !usedUp(item) && !consumed(item);
}

void Room::hitfunction(rt::PointerEvent& e) {
  if (!e.current) return;
  int t = numberAfter(e.current->name, cfg_.names.target);
  if (t > 0) str1 = t;
  if (selected == 0) return;  // nothing selected: nothing happens, nothing is reset
  useOn(t, e.current);
}

void Room::useOn(int target, rt::DisplayObject* targetObj) {
  if (selected == 0) return;
  const int item = selected;
  if (cfg_.clearFixEachTry) fix = false;
  if (const UseRule* rule = findRule(item, target)) {
    fix = true;
    // The rule lives in the configuration, which outlives anything the rule moves.
    applyRule(*rule, targetObj);
    const MultiUse* m = multiUse(item);
    if (m && usedUp(item) && removeobj(item) && m->advert) {
      if (auto* s = shell()) s->interAdFun();
    }
  }
  if (cfg_.sweepAfterUse) moveinventory();
  stagefix(fix);
}

void Room::applyRule(const UseRule& rule, rt::DisplayObject* targetObj) {
  const int item = rule.item;
  if (!rule.serve.empty()) flags_.set(rule.serve, true);
  if (!rule.counter.empty()) flags_.setInt(rule.counter, flags_.getInt(rule.counter) + 1);
  if (rule.showBlocker) showBlocker(true);
  if (rule.hideTarget && targetObj) targetObj->visible = false;
  if (rule.after == ItemAfterUse::Hide) {
    if (auto* it = barItem(item)) it->visible = false;
  }
  if (rule.frame > 0) {
    rt::DisplayObject* obj = nullptr;
    if (rule.clip.empty())
      obj = targetObj ? targetObj->parent() : nullptr;
    else
      obj = part(rule.clip);
    if (rt::Clip* c = obj ? obj->asClip() : nullptr) c->gotoAndStop(rule.frame);
  }
  if (rule.advert) {
    if (auto* s = shell()) s->interAdFun();
  }
  if (rule.after == ItemAfterUse::Remove) removeobj(item);
  if (rule.effect) rule.effect(*this, targetObj);
}

void Room::stagefix(bool matched) {
  clearHighlights();
  if (cfg_.missRestoresAlpha && !matched) {
    if (auto* it = dummy()) it->alpha = 1;
  }
  selected = 0;
}

bool Room::removeobj(int n) {
  // Only an item not yet consumed, and only while its slot still holds it: a stale slot
  // number must never empty a slot that now holds another item.
  if (!inBar(n)) return false;
  consumed_[n] = true;
  if (auto* it = barItem(n)) it->visible = false;
  int r = refid_[n];
  free_[r] = 0;
  objId_[r] = 0;
  move_inv();
  return true;
}

void Room::moveinventory() {
  for (const RemovalRow& row : cfg_.removals) {
    bool* d = flags_.at(cfg_.names.removed, row.item);
    if ((d && *d) || !flags_.holds(row.when)) continue;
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
