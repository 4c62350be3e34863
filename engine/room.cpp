#include "engine/room.h"

#include <cstdio>
#include <utility>

#include "runtime/runtime.h"

namespace engine {

Room::Room(RoomConfig config) : cfg_(std::move(config)) {
  const int items = cfg_.itemCount;
  free_.assign(cfg_.slots + 2, 0);
  objId_.assign(cfg_.slots + 2, 0);
  // Item numbers count from 1 and index directly, so 20 items take 21 entries.
  id_.assign(items + 1, 0);
  refid_.assign(items + 1, 0);
  consumed_.assign(items + 1, false);
  inVar_.assign(cfg_.nextFlags + 1, false);
  // A single entry until startGame() measures the slots, so slotHome() gives a default point for
  // every slot before that.
  xpos_.assign(1, 0);
  ypos_.assign(1, 0);

  const RoomNames& nm = cfg_.names;
  // Without a positive takenFlags there is one flag per item.
  const int taken = cfg_.takenFlags > 0 ? cfg_.takenFlags : items;
  flags_.family(nm.taken, taken);
  flags_.family(nm.served, cfg_.servedFlags);
  flags_.family(nm.removed, taken);
  exposeFields();
}

void Room::exposeFields() {
  // The engine's own state is readable by its game names but never written by name.
  const RoomNames& nm = cfg_.names;
  // Capturing the reference parameter by reference binds to the member itself, so the getter stays
  // valid after this helper returns and reads the current value.
  auto b = [](const bool& v) { return [&v] { return rt::FieldValue(v); }; };
  auto i = [](const int& v) { return [&v] { return rt::FieldValue(static_cast<double>(v)); }; };
  field(nm.gameStart, b(gameStart_));
  field(nm.panelOpen, [this] { return rt::FieldValue(openPanel_ != 0); });
  field("fix", b(fix_));
  field("str1", i(str1_));
  field("space", i(space_));
  field("scount1", i(scount1_));
  field("scount2", i(scount2_));
  field("scount3", i(scount3_));
  field("dummy", i(selected_));
  for (int k = 1; k <= cfg_.nextFlags; ++k) {
    field("inVar" + std::to_string(k), [this, k] { return rt::FieldValue(bool(inVar_[k])); });
  }
  list("xpos", &xpos_);
  list("ypos", &ypos_);
  for (std::size_t t = 0; t < cfg_.hubs.size(); ++t) {
    list(cfg_.hubs[t].name, [this, t] {
      rt::FieldList out;
      if (t < cfg_.hubs.size()) out.assign(cfg_.hubs[t].labels.begin(), cfg_.hubs[t].labels.end());
      return out;
    });
  }
  list("glowVarh", [this] {
    const rt::Glow& g = cfg_.itemGlow;
    // Holds seven characters and the terminator: red 255, green 128 and blue 0 give "#ff8000".
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", g.colour.r, g.colour.g, g.colour.b);
    return rt::FieldList{std::string(colour),
                         g.alpha,
                         g.blurX,
                         g.blurY,
                         g.strength,
                         static_cast<double>(g.quality),
                         g.inner,
                         g.knockout};
  });
  field(nm.backArray, [this] {
    std::string s;
    // Joined oldest first: "hall" and then "desk" read as "hall,desk".
    for (const auto& l : backArray_) s += (s.empty() ? "" : ",") + l;
    return rt::FieldValue(s);
  });
  field(nm.backArray + ".length",
        [this] { return rt::FieldValue(static_cast<double>(backArray_.size())); });
  field(nm.backArray + ".top",
        [this] { return rt::FieldValue(backArray_.empty() ? std::string() : backArray_.back()); });
}

common::ShellApi* Room::shell() const {
  return runtime() ? common::shellOf(*runtime()) : nullptr;
}

void Room::created() {
  if (runtime()) {
    // A weak pointer, so a lookup after the room is destroyed gives null instead of a dangling
    // room.
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    runtime()->exposeFields("room", [self]() -> rt::Fields* {
      auto p = self.lock();
      return p ? dynamic_cast<Room*>(p.get()) : nullptr;
    });
  }
}

rt::Point Room::slotHome(int k) const {
  if (k < 1 || k >= static_cast<int>(xpos_.size())) return {};
  return {xpos_[k], ypos_[k]};
}

// Zero means "no number", so callers test for it: with the prefix "obj", "obj12" gives 12, while
// "obj", "obj1a" and "obj0" all give 0.
int Room::numberAfter(const std::string& name, const std::string& prefix) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
  // At most six digits keeps n at 999999 or below, well inside an int.
  if (name.size() - prefix.size() > 6) return 0;
  int n = 0;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    char c = name[i];
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

// Tries the shell's two buttons, then a direct child of the room, then a dotted path, and last the
// bar. A room child therefore hides a bar child of the same name, and a dotted name is not looked
// up in the bar.
rt::DisplayObject* Room::part(const std::string& name) const {
  if (name.empty()) return nullptr;
  if (name == "ophide" || name == "options") {
    common::ShellApi* s = shell();
    if (!s) return nullptr;
    return name == "ophide" ? s->ophide() : s->options();
  }
  if (auto* c = child(name)) return c;
  if (name.find('.') != std::string::npos) return find(name);
  if (auto* b = bar()) return b->child(name);
  return nullptr;
}

// --- Views and navigation ---

void Room::goView(const std::string& label) {
  if (label.empty() || !hasLabel(label)) return;
  if (label != currentLabel()) {
    gotoAndStop(label);
    return;
  }
  // The view shown already (a late success landing on the view the player went back to):
  // showing its frame again would run nothing, so it is entered anew, its own instances
  // made afresh and restored from the flags as they are now. An entry that moves the room
  // to its own view stops there.
  if (reentering_) return;
  reentering_ = true;
  std::shared_ptr<rt::DisplayObject> keep = shared_from_this();  // the entry may end the room
  reenterFrame();
  reentering_ = false;
}

void Room::enterHub(const std::string& label) {
  stop();  // a view is a frame the room stays on
  const RoomNames& nm = cfg_.names;
  if (label == cfg_.startView.get()) {
    if (cfg_.startDelayMs > 0) {
      delay(cfg_.startDelayMs, [this] { startGame(); });
    }
    if (auto* b = part(nm.nextButton)) {
      b->hand = true;
      b->on(rt::Ev::Down, "movenext_inv", [this](auto&) { movenext(); });
    }
    if (auto* b = part(nm.prevButton)) {
      b->hand = true;
      b->on(rt::Ev::Down, "moveprev_inv", [this](auto&) { moveprev(); });
    }
    if (cfg_.startDelayMs <= 0) startGame();
  }
  // Every hotspot named by a table serving this view, whatever its number: a number
  // outside the table is ignored when tapped.
  auto kids = children();
  for (std::size_t t = 0; t < cfg_.hubs.size(); ++t) {
    const HubTable& hub = cfg_.hubs[t];
    bool serves = false;
    for (const auto& v : hub.views) serves = serves || v == label;
    if (!serves) continue;
    for (const auto& c : kids) {
      if (numberAfter(c->name, hub.prefix) == 0) continue;
      c->hand = true;
      c->on(rt::Ev::Down, hub.handler, [this, t](rt::PointerEvent& e) { hubTap(t, e); });
    }
  }
}

void Room::enterView(const std::string& parent) {
  stop();
  backArray_.push_back(parent);
  if (auto* b = part(cfg_.names.backButton)) {
    b->hand = true;
    b->on(rt::Ev::Down, cfg_.names.backfun, [this](rt::PointerEvent& e) { backfun(e); });
  }
}

void Room::currentbg(const std::string& label) {
  auto* b = part(cfg_.names.backButton);
  if (!b) return;
  bool hub = false;
  for (const auto& l : cfg_.hubLabels) hub = hub || l == label;
  b->visible = !hub;
}

void Room::backfun(rt::PointerEvent&) {
  if (backArray_.empty()) return;
  // Copied because the pop destroys the stored string, and popped before goView() because entering
  // the parent view may push a label of its own.
  std::string label = backArray_.back();
  backArray_.pop_back();
  goView(label);
}

void Room::hubTap(std::size_t table, rt::PointerEvent& e) {
  if (table >= cfg_.hubs.size() || !e.current) return;
  const HubTable& hub = cfg_.hubs[table];
  int n = numberAfter(e.current->name, hub.prefix);
  // Labels are indexed by hotspot number and entry 0 is never reached: a table of four labels
  // serves numbers 1 to 3.
  if (n <= 0 || static_cast<std::size_t>(n) >= hub.labels.size()) return;
  goView(hub.labels[n]);
}

// --- Start and end ---

void Room::hideAtStart(const std::vector<std::string>& names) {
  for (const std::string& n : names) {
    if (n == cfg_.animationBlocker.get() || n == cfg_.panelBlocker.get()) {
      // A blocker drops its animation reasons only: a panel opened meanwhile keeps it.
      std::erase_if(reasons_, [&n](const BlockReason& r) { return r.blocker == n; });
      refreshBlocker(n);
    } else if (n == "ophide") {
      // Never uncovers the options button under an open panel.
      showOphide(panelOpen());
    } else if (auto* o = part(n)) {
      o->visible = false;
    }
  }
}

void Room::startGame() {
  // This part repeats on every call, so a return to the start view hides these parts again; the
  // rest runs once.
  hideAtStart(cfg_.hideEveryStart);
  if (gameStart_) return;
  if (auto* s = shell()) s->startClock(cfg_.level);
  hideAtStart(cfg_.hideFirstStart);
  if (cfg_.coversAtStart) {
    const RoomNames& nm = cfg_.names;
    setButton(nm.nextButton, nm.nextCover, false, cfg_.disabledAlpha);
    setButton(nm.prevButton, nm.prevCover, false, cfg_.disabledAlpha);
  }
  selected_ = 0;
  gameStart_ = true;
  // Sized so that slot k sits at index k; a slot without a clip keeps its home at 0, 0.
  xpos_.assign(cfg_.slots + 1, 0);
  ypos_.assign(cfg_.slots + 1, 0);
  // The slots start empty with the room. They are not emptied here: the hub's hotspots
  // work before the start, so an item may already have been picked up into a slot, and
  // emptying it would leave that item in the bar with no slot holding it.
  for (int k = 1; k <= cfg_.slots; ++k) {
    if (auto* s = slotClip(k)) {
      xpos_[k] = s->x;
      ypos_[k] = s->y;
      s->glow.reset();
    }
  }
  for (int n = 1; n <= cfg_.itemCount; ++n) {
    auto* it = barItem(n);
    if (!it) continue;
    it->hand = true;
    it->on(rt::Ev::Down, cfg_.names.selectfn, [this](rt::PointerEvent& e) { selectfn(e); });
  }
}

void Room::tweeningFunc() {
  // The timer is the room's own, so it does not depend on the clip that ended the level. The shell
  // is looked up when it fires.
  delay(cfg_.endDelayMs, [this] {
    if (auto* s = shell()) s->gotoScreen(cfg_.endScreen);
  });
}

void Room::finishLevel() {
  // Two exit clips, or an exit view entered again, must not score and save twice.
  if (finished_) return;
  finished_ = true;
  tweeningFunc();
  common::ShellApi* s = shell();
  if (!s) return;
  if (auto* o = s->options()) o->visible = false;
  s->scoreFunc(cfg_.level);
  if (cfg_.incAfterScore) s->incFunc();
}

rt::TimerId Room::stepDelay(rt::DisplayObject& clip, double ms, std::function<void()> onClip,
                            std::function<void()> onGone, Owner owner) {
  // The clip's own timer runs the step here, and onGone is dropped unused.
  if (owner == Owner::Clip) return clip.delay(ms, std::move(onClip));
  // The room owns the step: `onGone` stands in for `onClip` once the clip is discarded.
  std::weak_ptr<rt::DisplayObject> weak = clip.weak_from_this();
  return delay(ms, [weak, onClip = std::move(onClip), onGone = std::move(onGone)] {
    auto c = weak.lock();
    // The lock alone is not enough: a discarded clip can still be held by a shared pointer, as
    // PuzzleClip does for its success step, and must then take the onGone path.
    if (c && !c->ended()) {
      if (onClip) onClip();
    } else if (onGone) {
      onGone();
    }
  });
}

Room* roomOf(const rt::DisplayObject* obj) {
  // The walk starts at obj itself, so a room is its own answer, and a null obj gives null.
  for (auto* p = obj; p; p = p->parent()) {
    if (auto* r = dynamic_cast<const Room*>(p)) return const_cast<Room*>(r);
  }
  return nullptr;
}

void show(Room& room, const std::string& path, int frame) {
  rt::DisplayObject* o = room.part(path);
  if (rt::Clip* c = o ? o->asClip() : nullptr) c->gotoAndStop(frame);
}

}  // namespace engine
