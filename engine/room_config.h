// The configuration of a room's engine: the names, counts, positions, delays and
// behaviours in which one room departs from another, and the room's data tables (hub
// tables, use rules, multi-use items, removal table, counted pick-ups, close-up panels).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display.h"
#include "runtime/look.h"

namespace engine {

class Room;

// Flags that must hold: "name" must be set (or nonzero), "!name" must be clear (or zero).
using Condition = std::vector<std::string>;

// A hub's hotspot table: hotspot `<prefix><N>` on the hub views opens element N.
struct HubTable {
  std::string name = "zoomarr";  // the table's field name
  std::string prefix = "hit";    // hotspot names: prefix followed by the number
  std::string handler = "hitfun";
  std::vector<std::string> views{"bg1"};  // views whose hotspots the table serves
  std::vector<std::string> labels{""};    // element 0 is ""
};

// What a rule does with the selected item.
enum class ItemAfterUse { Keep, Hide, Remove };

// One use rule. Keyed by (item, target) or, in rooms that key rules on the view, by
// (item, view); a rule applies only if its condition holds.
struct UseRule {
  int item = 0;
  int target = 0;            // target number (rules keyed by target)
  std::string view;          // view label (rules keyed by view)
  Condition need;            // flag condition
  std::string serve;         // flag set when the rule applies ("use12", "b3"); may be ""
  bool showBlocker = false;  // show the animation blocker
  std::string clip;          // path below the room of the clip to move; "" = the target's clip
  int frame = 0;             // frame the clip is shown at; 0 = none
  bool hideTarget = false;   // hide the tapped target
  bool advert = false;       // call the shell's interAdFun
  ItemAfterUse after = ItemAfterUse::Keep;
  std::string counter;  // an integer flag raised by one per use ("objcout")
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
  UseRule& needs(Condition c) { return need = std::move(c), *this; }
  UseRule& serves(std::string f) { return serve = std::move(f), *this; }
  UseRule& blocks() { return showBlocker = true, *this; }
  UseRule& shows(int f) { return frame = f, *this; }
  UseRule& shows(std::string path, int f) { return clip = std::move(path), frame = f, *this; }
  UseRule& hidesTarget() { return hideTarget = true, *this; }
  UseRule& advertises() { return advert = true, *this; }
  UseRule& hidesItem() { return after = ItemAfterUse::Hide, *this; }
  UseRule& removesItem() { return after = ItemAfterUse::Remove, *this; }
  UseRule& counts(std::string c) { return counter = std::move(c), *this; }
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
  bool advert = true;  // interAdFun when the last use consumes it
};

// A row of the removal table swept by `moveinventory`.
struct RemovalRow {
  int item = 0;
  Condition when;  // the condition that ends the item's use
};

// A counted pick-up: several pieces feed one bar item; only the first takes a slot.
struct CountedItem {
  std::string handler = "addfun1";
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

// A close-up panel of an examinable item.
struct PanelSpec {
  int item = 0;
  std::string panel;    // "panel1_mc"
  std::string close;    // "close1"
  std::string handler;  // "close1func"; "" = "close" + K + "func"
  rt::Point open{593.8, 324.85};
  rt::Point parked{633, 1265};
  double moveMs = 500;  // 0: placed at once
  rt::Ev closeOn = rt::Ev::Click;
  bool keepSelection = false;  // opening keeps the item selected (with its highlight)
  PanelConsume consume = PanelConsume::Never;
  std::vector<int> contents;  // items the container holds (ByFlag)
  std::string consumedFlag;   // ByFlag guard ("a5")
  // Only while this holds is the item examinable ("!temp20"); empty: always.
  Condition examinable;
  // Brings the bar item's look (and the content's) up to date on closing.
  std::function<void(Room&)> refresh;
};

// Engine names that differ between rooms.
struct RoomNames {
  std::string bar = "inventory";
  std::string slot = "pos";
  std::string item = "obj";  // bar item names: prefix followed by the number
  std::string pickup = "object";
  std::string taken = "n";
  std::string target = "hitobj";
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

struct RoomConfig {
  int level = 2;
  RoomNames names;
  int itemCount = 27;
  int takenFlags = 0;    // size of the taken and removed families; 0: itemCount
  int servedFlags = 42;  // size of the served family
  int slots = 30;
  int pageSize = 5;
  int pages = 5;         // page indices 0 .. pages - 1
  int nextFlags = 4;     // inVar1 .. inVar<nextFlags>: the next button of pages 0 .. nextFlags-1
  int lastNextPage = 3;  // highest page on whose arrival movenext_inv may enable next
  rt::Point parkedSlot{0.45, -428.6};
  double disabledAlpha = 0.5;
  double disabledAlphaOnNext = 0.58;  // next button disabled on arrival at page 2 and later

  // Room start.
  std::string startView = "bg1";
  double startDelayMs = 100;  // 0 or less: at once, inside the hub's entry
  std::vector<std::string> hideEveryStart{"stop_mc", "stopp_mc", "ophide"};
  std::vector<std::string> hideFirstStart{"panel_stop", "txt_mc"};
  bool coversAtStart = false;                // both page buttons start disabled
  std::optional<double> buttonAlphaAtStart;  // level 5: 0.58

  // Navigation.
  std::vector<HubTable> hubs{HubTable{}};
  // Rooms whose views call currentbg: the labels on which it hides the back button.
  // Other rooms place no back button on their hubs.
  std::vector<std::string> hubLabels{"bg1"};

  // Blockers: "" when the room has none in that role.
  std::string animationBlocker = "stop_mc";
  std::string panelBlocker = "panel_stop";

  // Panels and highlights.
  std::vector<PanelSpec> panels;
  bool closeKeepsSelection = false;
  rt::Glow itemGlow{{255, 255, 255, 255}, 7, 7, 7, 7, 7, false, false};
  rt::Glow slotGlow{{255, 255, 255, 255}, 7, 7, 7, 7, 7, false, false};

  // Item use.
  bool rulesByView = false;
  bool clearFixEachTry = false;
  bool sweepAfterUse = false;  // run moveinventory after every target tap
  bool missRestoresAlpha = false;
  std::vector<UseRule> rules;
  std::vector<MultiUse> multiUse;
  std::vector<RemovalRow> removals;
  std::vector<CountedItem> counted;

  // Delays.
  double stepMs = 300;
  // Clips' timed steps are owned by the clip (they die with it) or, in one room, by the
  // room (their room-side effects run on after the view is left).
  bool delaysOwnedByRoom = false;
  double endDelayMs = 500;
  std::string endScreen = "escapepage";
  bool incAfterScore = true;
};

}  // namespace engine
