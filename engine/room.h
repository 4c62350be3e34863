// engine::Room: the clip every room is built on. Its labelled frames are views; it holds
// the engine's state (back stack, hub tables, inventory bar, selection, close-up panels,
// blockers, item use) and the room's flags, readable by name as `room.NAME`. Rooms read the
// engine's state through the getters and change it only through the named operations.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/shell_api.h"
#include "engine/flags.h"
#include "engine/room_config.h"
#include "runtime/display.h"
#include "runtime/fields.h"

namespace engine {

// Who owns a timed step: the clip (the step dies with it) or the room (its room-side
// effects run even when the clip was discarded meanwhile).
enum class Owner { Clip, Room };

// A shell control that room controls must keep clear of, on the stage.
struct KeepClear {
  std::string name;
  rt::Rect box;
};

class Room : public rt::Clip, public rt::Fields {
 public:
  explicit Room(RoomConfig config);

  const RoomConfig& config() const { return cfg_; }
  FlagTable& flags() { return flags_; }
  const FlagTable& flags() const { return flags_; }
  common::ShellApi* shell() const;

  // --- The engine's state, read-only to rooms (each also a field by its game name) ---
  bool gameStarted() const { return gameStart_; }                           // gameStart
  const std::vector<std::string>& backStack() const { return backArray_; }  // backArray
  int page() const { return scount1_; }                                     // scount1
  int selectedItem() const { return selected_; }                            // dummy's id, 0 none
  bool panelOpen() const { return openPanel_ != 0; }                        // panelvar1
  int openPanel() const { return openPanel_; }  // index + 1 of the open panel, 0 none
  bool matched() const { return fix_; }         // fix
  int lastTarget() const { return str1_; }      // str1
  const std::string& lastPrefix() const { return prefix_; }
  bool finished() const { return finished_; }
  // Home position of slot k, taken from the artwork by the first start.
  rt::Point slotHome(int k) const;

  // Whether every term of a condition holds (terms: room_config.h).
  bool holds(const Condition& c) const;

  // --- Load check ---
  // Everything wrong with the room as loaded: configuration fields it left unset, names
  // in its tables that are not its flags (by table row), hub tables naming missing views
  // or hotspots without an entry, pressable controls lying under a shell control, and
  // pressable controls that something else taking taps covers in part on a view.
  std::vector<std::string> loadProblems(const std::vector<KeepClear>& keepClear = {}) const;
  // What a room itself finds wrong with its artwork (names it reads back that lie outside
  // its ranges, pieces its puzzles need); part of the load check.
  virtual std::vector<std::string> artworkProblems() const { return {}; }
  // The names of the room's own pressable controls that no engine name tells (a view's
  // use targets and hotspots of other names), for the load check's hit testing.
  virtual std::vector<std::string> ownControls() const { return {}; }
  // The problems of one row of a room's own table, named `row`: terms of `when` that are
  // no condition or name no flag or placed clip, and `part` when the room places no such
  // part ("" for none).
  std::vector<std::string> rowProblems(const std::string& row, const Condition& when,
                                       const std::string& part = "") const;

  // --- Views and navigation ---
  // The first steps of a hub's entry: the room start (at once or after its delay), the
  // page buttons and the hub hotspots of every table serving this view.
  void enterHub(const std::string& label);
  // The first steps of a close-up view's entry: push the fixed parent, wire back.
  void enterView(const std::string& parent);
  void currentbg(const std::string& label);
  virtual void backfun(rt::PointerEvent& e);
  void hitfun(rt::PointerEvent& e) { hubTap(0, e); }
  void hitjfun(rt::PointerEvent& e) { hubTap(1, e); }
  void hubTap(std::size_t table, rt::PointerEvent& e);
  // Moves the room to a view; a move to the view shown enters it again.
  void goView(const std::string& label);

  // --- Start and end ---
  virtual void startGame();
  // The end hand-off: 500 ms later the shell shows its result screen.
  void tweeningFunc();
  // The exit's last step, once per room: tweeningFunc, `options` hidden, the score and
  // the save. Later calls do nothing.
  void finishLevel();

  // --- Inventory bar ---
  rt::DisplayObject* bar() const;
  rt::DisplayObject* slotClip(int k) const;
  rt::DisplayObject* barItem(int n) const;
  int slotFree(int k) const { return inSlots(k) ? free_[k] : 0; }
  int slotObj(int k) const { return inSlots(k) ? objId_[k] : 0; }
  int itemRefid(int n) const { return inItems(n) ? refid_[n] : 0; }
  int itemId(int n) const { return inItems(n) ? id_[n] : 0; }
  bool consumed(int n) const { return inItems(n) && consumed_[n]; }
  // Whether item n sits in the bar now (placed and not consumed).
  bool inBar(int n) const;
  int heldCount() const;

  void addfun(rt::PointerEvent& e);
  void addfun1(rt::PointerEvent& e) { countedPickup(0, e); }
  void addfun2(rt::PointerEvent& e) { countedPickup(1, e); }
  void countedPickup(std::size_t which, rt::PointerEvent& e);
  void pickUp(int n, rt::DisplayObject* spot);
  virtual void addstorage(int n);
  int getfreespace();
  void placeobj(int n);
  virtual void move_inv();
  void checkout();
  void movenext_inv(rt::PointerEvent&) { movenext(); }
  void moveprev_inv(rt::PointerEvent&) { moveprev(); }
  void movenext();
  void moveprev();

  // --- Selection, panels, blockers ---
  rt::DisplayObject* dummy() const { return selected_ ? barItem(selected_) : nullptr; }
  void selectfn(rt::PointerEvent& e);
  void select(int n);
  // Ends the selection (the highlights stay).
  void clearSelection() { selected_ = 0; }
  void clearHighlights();
  // close<K>func of panel index k; it acts only while panel k is the open one.
  void closePanel(std::size_t k);
  void close1func(rt::PointerEvent&) { closePanel(0); }
  // The room's animation blocker for the room itself, or lifted of every reason.
  void showBlocker(bool on);
  // Shows the blocker `name` for `holder`, the clip whose chain it covers. A blocker is
  // shown while any reason holds: a holder that has not rested, or, for the panel
  // blocker, an open panel.
  void raiseBlocker(const std::string& name, const rt::DisplayObject& holder);
  // The resting frame of `holder`: lifts its reasons, and those of clips that are gone.
  void lowerBlockers(const rt::DisplayObject& holder);
  // Shows the blocker `name` for good: a reason that no resting frame, close or start lifts
  // (a room's ending, which leaves no way back).
  void holdBlocker(const std::string& name);
  bool blockerShown(const std::string& name) const;
  void showOphide(bool on);
  // A room child by name, else a child of the bar, else the shell's `options`/`ophide`.
  rt::DisplayObject* part(const std::string& name) const;

  // --- Item use ---
  virtual void hitfunction(rt::PointerEvent& e);
  // Tries the selected item on target `target` (0: none) named by `prefix`.
  void useOn(int target, rt::DisplayObject* targetObj, const std::string& prefix = "");
  virtual void stagefix(bool matched);
  // Consumes item n once, only while its slot still holds it; ends its selection.
  bool removeobj(int n);
  void moveinventory();
  // One-shot removal of `item` under `guard` once `gate` holds (freefun1 of the rooms).
  bool freefun(const std::string& gate, const std::string& guard, int item);
  const MultiUse* multiUse(int item) const;
  bool usedUp(int item) const;
  // The resting frame's step for a multi-use item: its bar item hidden once used up,
  // shown otherwise.
  void syncMultiUse(int item);
  // The target prefix and number of a name ("fire3": "fire", 3) when the prefix is one of
  // the room's target prefixes; number 0 otherwise.
  std::pair<std::string, int> targetOf(const std::string& name) const;

  // --- Timed steps of clips ---
  // A step of `clip` after `ms`: `onClip` while the clip lives. Owned by the clip, the step
  // dies with it; owned by the room, `onGone` (the step's room-side effects) runs instead
  // when the clip was discarded meanwhile.
  rt::TimerId stepDelay(rt::DisplayObject& clip, double ms, std::function<void()> onClip,
                        std::function<void()> onGone = {}, Owner owner = Owner::Clip);

  // Reads the number after `prefix` in a name; 0 when it is not prefix + digits.
  static int numberAfter(const std::string& name, const std::string& prefix);

 protected:
  void created() override;
  // For rooms that read their targets' names themselves: the target last tapped, and a
  // tap that matched no rule (clears `fix`).
  void recordTarget(const std::string& prefix, int target) {
    prefix_ = prefix;
    str1_ = target;
  }
  void clearMatch() { fix_ = false; }

 private:
  struct BlockReason {
    std::string blocker;
    std::string holderPath;
    std::weak_ptr<const rt::DisplayObject> holder;
  };
  bool inSlots(int k) const { return k >= 1 && k <= cfg_.slots; }
  bool inItems(int n) const { return n >= 1 && n <= cfg_.itemCount; }
  void exposeFields();
  void setButton(const std::string& button, const std::string& cover, bool enabled, double alpha);
  void setNext(bool enabled, double alpha) {
    setButton(cfg_.names.nextButton, cfg_.names.nextCover, enabled, alpha);
  }
  void setPrev(bool enabled, double alpha) {
    setButton(cfg_.names.prevButton, cfg_.names.prevCover, enabled, alpha);
  }
  // Pages 0 .. n - 1 on which the next button follows the bar.
  int followedPages() const;
  void layoutFrom(int first, int shift);
  // Puts slot k, and the item it holds, at a point of the bar.
  void placeSlot(int k, rt::Point at);
  // Home position `home` of the bar, or where slot k stands when there is no such home.
  rt::Point homeOr(int k, int home);
  void moveTo(rt::DisplayObject* obj, double x, double y, double ms);
  void openPanelOf(std::size_t k);
  int panelOfItem(int n) const;
  const UseRule* findRule(int item, int target, const std::string& prefix) const;
  void applyRule(const UseRule& rule, rt::DisplayObject* targetObj);
  void refreshBlocker(const std::string& name);
  bool termHolds(const std::string& term) const;
  void hideAtStart(const std::vector<std::string>& names);
  rt::DisplayObject* cached(std::vector<std::weak_ptr<rt::DisplayObject>>& cache,
                            const std::string& prefix, int i) const;

  RoomConfig cfg_;
  FlagTable flags_{*this};
  bool gameStart_ = false;
  std::vector<std::string> backArray_;
  std::vector<double> xpos_, ypos_;  // home of slot k at index k
  int scount1_ = 0, scount2_ = 0, scount3_ = 0;
  std::vector<bool> inVar_;  // inVar[1] .. inVar[nextFlags]
  int space_ = 0;
  int selected_ = 0;
  bool fix_ = false;
  int str1_ = 0;
  std::string prefix_;
  bool finished_ = false;
  bool reentering_ = false;  // a view's entry runs again
  std::vector<int> free_, objId_, id_, refid_;
  std::vector<bool> consumed_;
  int openPanel_ = 0;
  std::vector<BlockReason> reasons_;
  std::vector<std::string> held_;  // blockers shown for good
  mutable std::weak_ptr<rt::DisplayObject> cacheBar_;
  mutable std::vector<std::weak_ptr<rt::DisplayObject>> slotCache_, itemCache_;
  mutable bool rulesIndexed_ = false;
  mutable std::unordered_map<int, std::vector<std::size_t>> byItem_;
};

// The room that holds a display object (its nearest ancestor that is a room), or nullptr.
Room* roomOf(const rt::DisplayObject* obj);

// The clip at `path` below the room (found as `Room::part` finds it) goes to `frame` and
// stops there; its frame script runs when the frame is a new one. Nothing happens when
// there is no clip at `path`.
void show(Room& room, const std::string& path, int frame);

}  // namespace engine
