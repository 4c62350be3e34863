// The configuration of a room's engine: the names, counts, positions, delays and
// behaviours in which one room departs from another, and the room's data tables (hub
// tables, use rules, multi-use items, removal table, counted pick-ups, close-up panels).
// It holds no room's values: a room states them all, and the load check names any missing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/required.h"
#include "runtime/display.h"
#include "runtime/look.h"

namespace engine {

class Room;

// The terms of a condition, all of which must hold. A term is a room flag ("use1": set or
// nonzero), its negation ("!use1"), a counter compared with a number ("gtcout1 == 2", with
// ==, !=, <, <=, > or >=), a clip's current frame ("rope_mc.frame == 2", a path below the
// room), or the engine's panel state by its name ("!panelvar1": no panel open). Every
// name is checked when the room loads.
using Condition = std::vector<std::string>;
// A test for the rare condition that no table term states.
using Predicate = std::function<bool(const Room&)>;

// A hub's hotspot table: hotspot `<prefix><N>` on the hub views opens element N.
struct HubTable {
  std::string name;                 // the table's field name ("zoomarr")
  std::string prefix;               // hotspot names: prefix followed by the number ("hit")
  std::string handler;              // the handler's name ("hitfun")
  std::vector<std::string> views;   // views whose hotspots the table serves
  std::vector<std::string> labels;  // element 0 is ""
};

// What a rule does with the selected item.
enum class ItemAfterUse {
  Keep,
  Hide,     // hidden while its target animates (a multi-use item)
  Remove,   // consumed: its only use
  Restore,  // shown again at alpha 1
};

// One use rule, keyed by item and by a target number, a view, or both: a rule with a
// target and no view applies in any view (rules of panel contents); a rule with a view
// and no target applies to every target of that view. `prefix` narrows a target number
// to the targets of one prefix ("fire3" and "hook3" are both target 3). A rule applies
// only if its condition (and its predicate, where it has one) holds.
struct UseRule {
  // Frame value of `shows` that means "the clip's current frame + 1".
  static constexpr int kNextFrame = -1;

  int item = 0;
  int target = 0;      // 0: any target
  std::string view;    // "": any view
  std::string prefix;  // "": any of the room's target prefixes
  Condition need;
  Predicate when;
  std::string serve;    // flag set when the rule applies ("use12", "b3"); may be ""
  std::string blocker;  // the blocker shown while the target animates; "" none
  std::string clip;     // path below the room of the clip to move; "" = the target's clip
  int frame = 0;        // frame the clip is shown at; 0 none; kNextFrame
  bool hideTarget = false;
  bool advert = false;  // call the shell's interAdFun
  ItemAfterUse after = ItemAfterUse::Keep;
  std::string counter;  // an integer flag changed by `step` per use ("objcout")
  int step = 1;
  // Anything else the rule does, after the steps above.
  std::function<void(Room&, rt::DisplayObject* target)> effect;

  // A rule table reads as one line a rule: UseRule::at(1, 23).serves("use23").shows(2).
  static UseRule at(int item, int target) {
    UseRule r;
    r.item = item;
    r.target = target;
    return r;
  }
  static UseRule inView(int item, std::string label) {
    UseRule r;
    r.item = item;
    r.view = std::move(label);
    return r;
  }
  UseRule& onPrefix(std::string p) { return prefix = std::move(p), *this; }
  UseRule& alsoInView(std::string label) { return view = std::move(label), *this; }
  UseRule& needs(Condition c) { return need = std::move(c), *this; }
  UseRule& onlyIf(Predicate p) { return when = std::move(p), *this; }
  UseRule& serves(std::string f) { return serve = std::move(f), *this; }
  // `blocker` value that names the room's animation blocker.
  static constexpr const char* kRoomBlocker = "*";
  // Shows the room's animation blocker, or the named one.
  UseRule& blocks(std::string name = kRoomBlocker) { return blocker = std::move(name), *this; }
  UseRule& shows(int f) { return frame = f, *this; }
  UseRule& shows(std::string path, int f) { return clip = std::move(path), frame = f, *this; }
  UseRule& showsNext(std::string path = "") {
    return clip = std::move(path), frame = kNextFrame, *this;
  }
  UseRule& hidesTarget() { return hideTarget = true, *this; }
  UseRule& advertises() { return advert = true, *this; }
  UseRule& hidesItem() { return after = ItemAfterUse::Hide, *this; }
  UseRule& removesItem() { return after = ItemAfterUse::Remove, *this; }
  UseRule& restoresItem() { return after = ItemAfterUse::Restore, *this; }
  UseRule& counts(std::string c, int by = 1) { return counter = std::move(c), step = by, *this; }
  UseRule& then(std::function<void(Room&, rt::DisplayObject*)> fn) {
    return effect = std::move(fn), *this;
  }
};

// An item used on several targets before it is used up: by its served flags, or by a
// counter reaching a number of uses.
struct MultiUse {
  int item = 0;
  std::vector<std::string> served;  // used up when all of these hold
  std::string counter;              // or: used up when this counter reaches `uses`
  int uses = 0;
  Required<bool> advert;  // interAdFun when the last use consumes it
};

// A row of the removal table swept by `moveinventory`.
struct RemovalRow {
  int item = 0;
  Condition when;  // the condition that ends the item's use
};

// A counted pick-up: several pieces feed one bar item; only the first takes a slot.
struct CountedItem {
  std::string handler;      // "addfun1"
  std::string piecePrefix;  // the pieces' names: prefix followed by the piece number
  std::string pieceFlag;    // flag prefix set per piece ("bt" for bt1, bt2; "n" for n10)
  int item = 0;             // the bar item the pieces feed
  std::string count;        // integer flag: pieces held now
  std::string total;        // integer flag: pieces picked up so far; may be ""
  std::string text;         // text field on the bar item showing the count; may be ""
};

// How a container's bar item is consumed when its panel closes.
enum class PanelConsume {
  Never,   // the item is always shown again (a clue card)
  ByFlag,  // once all of `contents` are taken, once, guarded by `consumedFlag`
  Sweep,   // shown again, then the removal sweep decides
};

// A close-up panel of an examinable item. Its close button is wired by the room when the
// panel opens (`close` names it) or by the panel's own clip (`close` is "").
struct PanelSpec {
  Required<int> item;
  Required<std::string> panel;  // "panel1_mc"
  Required<std::string> close;  // "close1"; "" when the panel's clip wires its own
  std::string handler;          // "close1func"; "" = "close" + K + "func"
  Required<rt::Point> open;
  Required<rt::Point> parked;
  Required<double> moveMs;  // 0: placed at once, else tweened
  Required<rt::Ev> closeOn;
  bool keepSelection = false;  // opening keeps the item selected (with its highlight)
  PanelConsume consume = PanelConsume::Never;
  std::vector<int> contents;  // items the container holds (ByFlag)
  std::string consumedFlag;   // ByFlag guard ("a5")
  // Only while this holds is the item examinable ("!temp20"); empty: always.
  Condition examinable;
  // Runs at every opening, after the panel is shown (a lock made fresh for each opening).
  std::function<void(Room&)> opened;
  // Brings the bar item's look (and the content's) up to date on closing.
  std::function<void(Room&)> refresh;

  // A panel with every required field stated.
  static PanelSpec make(int item, std::string panel, std::string close, rt::Point open,
                        rt::Point parked, double moveMs, rt::Ev closeOn) {
    PanelSpec p;
    p.item = item;
    p.panel = std::move(panel);
    p.close = std::move(close);
    p.open = open;
    p.parked = parked;
    p.moveMs = moveMs;
    p.closeOn = closeOn;
    return p;
  }
};

// Engine names that differ between rooms. The defaults are the engine's own names, shared
// by every room unless it renames them; counts, positions and delays have no defaults.
struct RoomNames {
  std::string bar = "inventory";
  std::string slot = "pos";
  std::string item = "obj";  // bar item names: prefix followed by the number
  std::string pickup = "object";
  std::string taken = "n";
  // Target names: one of these prefixes followed by the number ("hitobj12", "fire3").
  std::vector<std::string> targets{"hitobj"};
  std::string served = "use";
  std::string removed = "d";
  std::string backButton = "backbtn";
  std::string backArray = "backArray";
  std::string nextButton = "next_inv", prevButton = "prev_inv";
  std::string nextCover = "next_hit", prevCover = "prev_hit";
  std::string gameStart = "gameStart";
  std::string panelOpen = "panelvar1";
  // Handler keys: the names under which the room's handlers are wired.
  std::string addfun = "addfun";
  std::string selectfn = "selectfn";
  std::string hitfunction = "hitfunction";
  std::string backfun = "backfun";
};

// A room's configuration. Every Required field must be stated by the room; one left out
// is reported when the room loads. Tables (rules, removals, ...) are empty when a room
// has none; the Boolean switches are off unless a room turns them on.
struct RoomConfig {
  Required<int> level;
  RoomNames names;
  Required<int> itemCount;
  int takenFlags = 0;         // size of the taken and removed families; 0: itemCount
  Required<int> servedFlags;  // size of the served family
  Required<int> slots;
  Required<int> pageSize;
  Required<int> pages;         // page indices 0 .. pages - 1
  Required<int> nextFlags;     // inVar1 .. inVar<nextFlags>: next button of pages 0 ..
  Required<int> lastNextPage;  // highest page on whose arrival movenext_inv may enable next
  // Pages 0 .. n - 1 on which the next button follows the bar: move_inv brings it up to
  // date there and moveprev_inv sets it on arriving there; elsewhere it is left as it was.
  // 0: every page with a next flag (0 .. nextFlags - 1).
  int nextFollowedPages = 0;
  Required<rt::Point> parkedSlot;
  Required<double> disabledAlpha;
  Required<double> disabledAlphaOnNext;  // next button disabled on arrival at page 2 and on

  // Room start.
  Required<std::string> startView;
  Required<double> startDelayMs;  // 0 or less: at once, inside the hub's entry
  Required<std::vector<std::string>> hideEveryStart;
  Required<std::vector<std::string>> hideFirstStart;
  bool coversAtStart = false;  // both page buttons start disabled

  // Navigation.
  Required<std::vector<HubTable>> hubs;
  // Rooms whose views call currentbg: the labels on which it hides the back button.
  std::vector<std::string> hubLabels;

  // Blockers: "" when the room has none in that role; one clip may serve both.
  Required<std::string> animationBlocker;
  Required<std::string> panelBlocker;

  // Panels and highlights.
  std::vector<PanelSpec> panels;
  bool closeKeepsSelection = false;
  Required<rt::Glow> itemGlow;
  Required<rt::Glow> slotGlow;

  // Item use.
  bool clearFixEachTry = false;
  bool fixNeverSet = false;    // no rule sets `fix`: every target tap ends with stagefix(false)
  bool sweepAfterUse = false;  // run moveinventory after every target tap
  bool missRestoresAlpha = false;
  std::vector<UseRule> rules;
  std::vector<MultiUse> multiUse;
  std::vector<RemovalRow> removals;
  std::vector<CountedItem> counted;

  // Delays and the end.
  Required<double> stepMs;  // a chain step's delay unless the step states its own
  Required<double> endDelayMs;
  Required<std::string> endScreen;
  Required<bool> incAfterScore;
};

// States the engine's own bar in `c`: 30 slots, five a page, pages 0 to 4, the next
// button followed on pages 0 to 3, parked slots at (0.45, -428.6), disabled buttons at
// alpha 0.5 (0.58 for the next button on arrival at page 2 and later). A room with another
// bar states its fields itself, or changes them after this call.
inline void useEngineBar(RoomConfig& c) {
  c.slots = 30;
  c.pageSize = 5;
  c.pages = 5;
  c.nextFlags = 4;
  c.lastNextPage = 3;
  c.parkedSlot = {0.45, -428.6};
  c.disabledAlpha = 0.5;
  c.disabledAlphaOnNext = 0.58;
}

}  // namespace engine
