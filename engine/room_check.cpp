// The room's conditions and its load check: unset configuration, unknown names in the
// tables, hub tables against the artwork, controls lying under the shell's controls, and
// controls that something else taking taps covers in part (reach_check.cpp).
#include <algorithm>
#include <functional>

#include "engine/condition.h"
#include "engine/reach_check.h"
#include "engine/room.h"
#include "runtime/artwork.h"

namespace engine {

// Answers whether conditions hold while the room is played, and at load gathers the room's
// mistakes as lines of text. Both sides read terms through parseTerm, so a term that the check
// reports as no condition is the same one that never holds in play. At load, loadProblems hands a
// single list to the checks in turn; they append to it and change nothing in the room. Table
// checks go through RowCheck, which prefixes a problem with its row, while the artwork checks read
// the symbol tree instead of live clips. A room's own tables reach the same RowCheck through
// rowProblems.
bool Room::termHolds(const std::string& text) const {
  std::optional<Term> t = parseTerm(text);
  // An unreadable term counts as not holding, so a misspelt condition keeps its rule from applying
  // instead of letting it through.
  if (!t) return false;
  if (t->frame) {
    rt::DisplayObject* obj = part(t->name);
    rt::Clip* c = obj ? obj->asClip() : nullptr;
    // With no clip at the path the term is false whatever its operator: "rope_mc.frame != 2" does
    // not hold while rope_mc is absent.
    return c && t->test(c->currentFrame());
  }
  // The panel state is compared as 1 or 0, so "!panelvar1" holds when no panel is open. It is
  // tested before the flags because the name belongs to the engine and need not be a room flag.
  if (t->name == cfg_.names.panelOpen) return t->test(panelOpen() ? 1 : 0);
  return t->test(flags_.getInt(t->name));
}

bool Room::holds(const Condition& c) const {
  // An empty condition holds, which is how a row without one applies unconditionally.
  return std::all_of(c.begin(), c.end(), [this](const std::string& t) { return termHolds(t); });
}

namespace {

// Collects the problems of one table row under its name ("rules[3] (item 5, target 4)").
class RowCheck {
 public:
  // Keeps references to the room and the list, so a RowCheck must not outlive either; the row name
  // is its own copy.
  RowCheck(const Room& room, std::vector<std::string>& out, std::string row)
      : room_(room), out_(out), row_(std::move(row)) {}

  void flag(const std::string& name, const char* what) {
    // An empty name means the row leaves this optional field out, which is no problem. The counter
    // and part checks do the same.
    if (name.empty()) return;
    if (!room_.flags().has(name)) bad(what, name, "is not a flag of the room");
  }
  void counter(const std::string& name, const char* what) {
    if (name.empty()) return;
    // Stricter than the flag check: a name the room does have is still reported when it is not a
    // counter.
    if (!room_.flags().isCounter(name)) bad(what, name, "is not a counter of the room");
  }
  void condition(const Condition& c, const char* what) {
    for (const std::string& term : c) {
      std::optional<Term> t = parseTerm(term);
      if (!t) {
        bad(what, term, "is not a condition term");
      } else if (t->frame) {
        // Only the first piece of a path is looked up: for "rope_mc.knot.frame == 2" that is
        // "rope_mc". A wrong name deeper in the path goes unreported here.
        std::string first = t->name.substr(0, t->name.find('.'));
        if (!placed(first)) bad(what, term, "names a clip the room does not place");
      } else if (t->name != room_.config().names.panelOpen && !room_.flags().has(t->name)) {
        bad(what, term, "is not a flag of the room");
      }
    }
  }
  void part(const std::string& name, const char* what) {
    if (!name.empty() && !placed(name.substr(0, name.find('.'))))
      bad(what, name, "is not placed in the room");
  }

 private:
  // Whether `part(name)` can find it: a child of the room, a child of the bar, or the
  // shell's two controls.
  bool placed(const std::string& name) const {
    const rt::Symbol* sym = room_.symbol();
    const rt::Library* lib = room_.library();
    if (!sym || !lib) return true;  // nothing to check against
    for (const rt::Placement& p : sym->children) {
      if (p.name == name) return true;
      // Only the bar's placement has its own children searched; a clip nested in another child
      // must be named by a path that starts at that child.
      const rt::Symbol* bar = p.name == room_.config().names.bar ? lib->find(p.symbol) : nullptr;
      for (const rt::Placement& b : bar ? bar->children : std::vector<rt::Placement>{}) {
        if (b.name == name) return true;
      }
    }
    // These two belong to the shell, so the room's artwork cannot confirm them and they are
    // accepted by name.
    return name == "ophide" || name == "options";
  }
  void bad(const char* what, const std::string& name, const char* why) {
    out_.push_back(row_ + ": " + what + " \"" + name + "\" " + why);
  }
  const Room& room_;
  std::vector<std::string>& out_;
  std::string row_;
};

void unsetFields(const RoomConfig& c, std::vector<std::string>& out) {
  // Asks whether the field was stated, not what it holds, since "" and 0 are meaningful values for
  // several fields, such as a blocker the room does not have.
  auto need = [&out](bool isSet, const std::string& name) {
    if (!isSet) out.push_back("RoomConfig." + name + " is not set");
  };
// Uses its argument both as the member to test and as the text of the message, so renaming a field
// in RoomConfig renames it in the report too. A new Required field needs its own line here to be
// checked.
#define WENDLOW_NEED(field) need(c.field.isSet(), #field)
  WENDLOW_NEED(level);
  WENDLOW_NEED(itemCount);
  WENDLOW_NEED(servedFlags);
  WENDLOW_NEED(slots);
  WENDLOW_NEED(pageSize);
  WENDLOW_NEED(pages);
  WENDLOW_NEED(nextFlags);
  WENDLOW_NEED(lastNextPage);
  WENDLOW_NEED(parkedSlot);
  WENDLOW_NEED(disabledAlpha);
  WENDLOW_NEED(disabledAlphaOnNext);
  WENDLOW_NEED(startView);
  WENDLOW_NEED(startDelayMs);
  WENDLOW_NEED(hideEveryStart);
  WENDLOW_NEED(hideFirstStart);
  WENDLOW_NEED(hubs);
  WENDLOW_NEED(animationBlocker);
  WENDLOW_NEED(panelBlocker);
  WENDLOW_NEED(itemGlow);
  WENDLOW_NEED(slotGlow);
  WENDLOW_NEED(stepMs);
  WENDLOW_NEED(endDelayMs);
  WENDLOW_NEED(endScreen);
  WENDLOW_NEED(incAfterScore);
  for (std::size_t k = 0; k < c.panels.size(); ++k) {
    const PanelSpec& p = c.panels[k];
    const std::string row = "panels[" + std::to_string(k) + "].";
    need(p.item.isSet(), row + "item");
    need(p.panel.isSet(), row + "panel");
    need(p.close.isSet(), row + "close");
    need(p.open.isSet(), row + "open");
    need(p.parked.isSet(), row + "parked");
    need(p.moveMs.isSet(), row + "moveMs");
    need(p.closeOn.isSet(), row + "closeOn");
  }
  // Only `advert` is Required in a multi-use row; the other members have defaults.
  for (std::size_t k = 0; k < c.multiUse.size(); ++k) {
    need(c.multiUse[k].advert.isSet(), "multiUse[" + std::to_string(k) + "].advert");
  }
#undef WENDLOW_NEED
}

// Builds the row name used in messages, with the index counted from 0. The fourth rule, for item 5
// on target 4 with prefix "fire", gives "rules[3] (item 5, target fire4)"; target 0 means any
// target and is left out.
std::string ruleRow(std::size_t i, const UseRule& r) {
  std::string s = "rules[" + std::to_string(i) + "] (item " + std::to_string(r.item);
  if (r.target) s += ", target " + r.prefix + std::to_string(r.target);
  if (!r.view.empty()) s += ", view \"" + r.view + "\"";
  return s + ")";
}

void tableNames(const Room& room, std::vector<std::string>& out) {
  const RoomConfig& c = room.config();
  for (std::size_t i = 0; i < c.rules.size(); ++i) {
    const UseRule& r = c.rules[i];
    RowCheck row(room, out, ruleRow(i, r));
    row.condition(r.need, "condition");
    row.flag(r.serve, "served flag");
    row.counter(r.counter, "counter");
    row.part(r.clip, "clip");
    // The "*" value stands for the room's animation blocker and is no clip name, so looking it up
    // would report a false problem.
    if (!r.blocker.empty() && r.blocker != UseRule::kRoomBlocker) row.part(r.blocker, "blocker");
    // Without a symbol there are no labels to compare with, so the view is not reported.
    if (!r.view.empty() && !room.hasLabel(r.view) && room.symbol())
      out.push_back(ruleRow(i, r) + ": view \"" + r.view + "\" is not a view of the room");
  }
  for (std::size_t i = 0; i < c.multiUse.size(); ++i) {
    const MultiUse& m = c.multiUse[i];
    RowCheck row(room, out,
                 "multiUse[" + std::to_string(i) + "] (item " + std::to_string(m.item) + ")");
    // `served` is a list of strings like a Condition, and all of it must hold, so the condition
    // check fits it.
    row.condition(m.served, "served flag");
    row.counter(m.counter, "counter");
  }
  for (std::size_t i = 0; i < c.removals.size(); ++i) {
    const RemovalRow& r = c.removals[i];
    RowCheck row(room, out,
                 "removals[" + std::to_string(i) + "] (item " + std::to_string(r.item) + ")");
    row.condition(r.when, "condition");
  }
  for (std::size_t i = 0; i < c.counted.size(); ++i) {
    const CountedItem& ci = c.counted[i];
    RowCheck row(room, out,
                 "counted[" + std::to_string(i) + "] (item " + std::to_string(ci.item) + ")");
    // The field is only a prefix, so the flag of piece 1 stands for the family: "bt" is checked as
    // "bt1". An empty prefix stays empty and is skipped.
    row.flag(ci.pieceFlag.empty() ? "" : ci.pieceFlag + "1", "piece flag");
    row.counter(ci.count, "count");
    row.counter(ci.total, "total");
  }
  for (std::size_t i = 0; i < c.panels.size(); ++i) {
    const PanelSpec& p = c.panels[i];
    RowCheck row(room, out,
                 "panels[" + std::to_string(i) + "] (item " + std::to_string(p.item) + ")");
    row.flag(p.consumedFlag, "consumed flag");
    row.condition(p.examinable, "condition");
    row.part(p.panel, "panel");
  }
}

// Declarations the flag table could not keep, and use rules that would leave a blocker up
// for good: a rule that raises one must move a clip, whose resting frame lowers it (the
// tapped target itself, which would hold it otherwise, never reaches one).
void flagsAndRules(const Room& room, std::vector<std::string>& out) {
  for (const std::string& p : room.flags().problems()) out.push_back(p);
  const std::vector<UseRule>& rules = room.config().rules;
  for (std::size_t i = 0; i < rules.size(); ++i) {
    // kNextFrame is -1, so a rule made with showsNext counts as moving a clip; only 0 means none.
    if (!rules[i].blocker.empty() && rules[i].frame == 0) {
      out.push_back(ruleRow(i, rules[i]) +
                    ": raises a blocker but moves no clip, so nothing ever lowers it");
    }
  }
}

void hubTables(const Room& room, std::vector<std::string>& out) {
  const rt::Symbol* sym = room.symbol();
  if (!sym) return;
  for (const HubTable& hub : room.config().hubs) {
    for (const std::string& l : hub.labels) {
      // Empty labels are gaps in the numbering, passed over here; the loop below reports one only
      // if a hotspot on the hub needs it.
      if (!l.empty() && !sym->frameOf(l)) {
        out.push_back(hub.name + " names the missing view \"" + l + "\"");
      }
    }
    for (const rt::Placement& pl : sym->children) {
      int n = Room::numberAfter(pl.name, hub.prefix);
      // Zero means the name is not prefix plus number. Element 0 of a table is "" and serves no
      // hotspot.
      if (n == 0) continue;
      bool onHub = false;
      for (const std::string& v : hub.views) {
        int f = sym->frameOf(v);
        // The hotspot counts if its frame span takes in at least one of the table's views: a span
        // of 3 to 5 matches a view at frame 4.
        onHub = onHub || (f >= pl.first && f <= pl.last);
      }
      if (!onHub) continue;
      // The size test must come first, as it guards the index. With labels {"", "a", "b"}, hit3 is
      // reported because 3 is not below the size 3.
      if (static_cast<std::size_t>(n) >= hub.labels.size() || hub.labels[n].empty()) {
        out.push_back("hotspot " + pl.name + " has no entry in " + hub.name);
      }
    }
  }
}

// An offset and scale that carry a symbol's own coordinates to the stage; rotation is not
// modelled. With x 10 and sx 2, a child at x 4 with scale 0.5 gets x 10 + 4 * 2 = 18 and sx 1.
struct Place {
  double x = 0, y = 0, sx = 1, sy = 1;
  rt::Rect map(const rt::Rect& r) const { return {x + r.x * sx, y + r.y * sy, r.w * sx, r.h * sy}; }
  Place inner(const rt::Placement& p) const {
    return {x + p.x * sx, y + p.y * sy, sx * p.scaleX, sy * p.scaleY};
  }
};

// The stage box of everything a symbol draws, placed at `at`.
bool drawnBox(const rt::Library& lib, const rt::Symbol& s, const Place& at, rt::Rect& box,
              int depth) {
  // Tells whether anything was found; `box` means something only when the result is true. Passing
  // !any marks the first box, so that the empty starting one is not united with it.
  bool any = false;
  auto add = [&](const rt::Rect& r) {
    box = rt::unite(box, at.map(r), !any);
    any = true;
  };
  if (s.hitArea) add(*s.hitArea);
  // Takes in every look span, not just one frame's, so the box covers all the places the symbol
  // can be hit over its frames. Shapes without `hit` are left out.
  for (const rt::LookSpan& span : s.looks) {
    for (const rt::Shape& sh : span.look.shapes) {
      if (sh.hit) add(sh.bounds());
    }
  }
  // Bounds the recursion should symbols nest too deeply; the symbol's own shapes are already
  // counted by then.
  if (depth > 16) return any;
  for (const rt::Placement& p : s.children) {
    const rt::Symbol* c = p.isText ? nullptr : lib.find(p.symbol);
    rt::Rect r;
    if (c && drawnBox(lib, *c, at.inner(p), r, depth + 1)) {
      box = rt::unite(box, r, !any);
      any = true;
    }
  }
  return any;
}

void controlsUnder(const Room& room, const std::vector<KeepClear>& keepClear,
                   std::vector<std::string>& out) {
  const rt::Symbol* sym = room.symbol();
  const rt::Library* lib = room.library();
  if (!sym || !lib || keepClear.empty()) return;
  const std::vector<std::string> own = room.ownControls();
  // Declared before it is assigned because the lambda calls itself through this variable.
  std::function<void(const rt::Symbol&, const Place&, const std::string&, int)> walk;
  walk = [&](const rt::Symbol& s, const Place& at, const std::string& path, int depth) {
    for (const rt::Placement& p : s.children) {
      if (p.isText) continue;
      const rt::Symbol* c = lib->find(p.symbol);
      if (!c) continue;
      const std::string here = path.empty() ? p.name : path + "." + p.name;
      // A pressable control is still walked into afterwards, so a control nested in another is
      // tested on its own as well.
      if (pressable(room, own, p.name)) {
        rt::Rect box;
        if (drawnBox(*lib, *c, at.inner(p), box, 0)) {
          for (const KeepClear& k : keepClear) {
            // One message is written per shell control touched, so a wide control can appear more
            // than once. The frames on which it is placed play no part.
            if (box.intersects(k.box)) {
              out.push_back("control \"" + here + "\" lies under the shell's \"" + k.name + "\"");
            }
          }
        }
      }
      if (depth < 16) walk(*c, at.inner(p), here, depth + 1);
    }
  };
  // The identity Place makes the room's coordinates the stage's, which is what the KeepClear boxes
  // are given in.
  walk(*sym, Place{}, "", 0);
}

}  // namespace

// No check stops the ones after it, so one load reports everything found; an empty list means none
// of them found a problem. The room's own artworkProblems come last.
std::vector<std::string> Room::loadProblems(const std::vector<KeepClear>& keepClear) const {
  std::vector<std::string> out;
  unsetFields(cfg_, out);
  flagsAndRules(*this, out);
  tableNames(*this, out);
  hubTables(*this, out);
  controlsUnder(*this, keepClear, out);
  coveredControls(*this, out);
  for (std::string& p : artworkProblems()) out.push_back(std::move(p));
  return out;
}

std::vector<std::string> Room::rowProblems(const std::string& row, const Condition& when,
                                           const std::string& part) const {
  std::vector<std::string> out;
  // `row` becomes the prefix of each message, as in: doors[1]: part "lock_mc" is not placed in the
  // room.
  RowCheck check(*this, out, row);
  check.condition(when, "condition");
  check.part(part, "part");
  return out;
}

}  // namespace engine
