// engine::Room: the clip every room is built on. Its labelled frames are views; it holds
// the engine's state (back stack, hub tables, inventory bar, selection, close-up panels,
// blockers, item use) and the room's flags, readable by name as `room.NAME`.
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

class Room : public rt::Clip, public rt::Fields {
 public:
  explicit Room(RoomConfig config);

  const RoomConfig& config() const { return cfg_; }
  // The hub tables, which a room may still adjust while it is constructed.
  std::vector<HubTable>& hubs() { return cfg_.hubs; }
  FlagTable& flags() { return flags_; }
  const FlagTable& flags() const { return flags_; }
  common::ShellApi* shell() const;

  // --- Engine members (public: the room's clips read and write them) ---
  bool gameStart = false;
  std::vector<std::string> backArray;
  std::vector<double> xpos, ypos;  // home of slot k at index k
  int scount1 = 0, scount2 = 0, scount3 = 0;
  std::vector<bool> inVar;  // inVar[1] .. inVar[nextFlags]
  int space = 0;
  int selected = 0;  // `dummy`'s id: the selected item, 0 none
  bool panelvar1 = false;
  bool fix = false;
  int str1 = 0;

  // --- Views and navigation ---
  // The first steps of a hub's entry: the room start (at once or after its delay), the
  // page buttons and the hub hotspots of every table serving this view.
  void enterHub(const std::string& label);
  // The first steps of a close-up view's entry: push the fixed parent, wire back.
  void enterView(const std::string& parent);
  void currentbg(const std::string& label);
  void backfun(rt::PointerEvent& e);
  void hitfun(rt::PointerEvent& e) { hubTap(0, e); }
  void hitjfun(rt::PointerEvent& e) { hubTap(1, e); }
  void hubTap(std::size_t table, rt::PointerEvent& e);
  void goView(const std::string& label);
  // The hub hotspots whose number has no view in their table (checked when the room loads).
  std::vector<std::string> hubProblems() const;

  // --- Start and end ---
  virtual void startGame();
  // The end hand-off: 500 ms later the shell shows its result screen.
  void tweeningFunc();
  // The exit's last step: tweeningFunc, `options` hidden, the score and the save.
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
  void layoutFrom(int first, int shift);
  // Puts slot k, and the item it holds, at a point of the bar.
  void placeSlot(int k, rt::Point at);
  // Home position `home` of the bar, or where slot k stands when there is no such home.
  rt::Point homeOr(int k, int home);

  // --- Selection, panels, blockers ---
  rt::DisplayObject* dummy() const { return selected ? barItem(selected) : nullptr; }
  void selectfn(rt::PointerEvent& e);
  void select(int n);
  void clearHighlights();
  void closePanel(std::size_t k);  // close<K>func of panel index k
  void close1func(rt::PointerEvent&) { closePanel(0); }
  int openPanel() const { return openPanel_; }  // index + 1 of the open panel, 0 none
  void showBlocker(bool on);                    // the animation blocker
  void showPanelBlocker(bool on);
  void showOphide(bool on);
  // A room child by name, else a child of the bar, else the shell's `options`/`ophide`.
  rt::DisplayObject* part(const std::string& name) const;

  // --- Item use ---
  virtual void hitfunction(rt::PointerEvent& e);
  void useOn(int target, rt::DisplayObject* targetObj);
  virtual void stagefix(bool matched);
  // Consumes item n once, only while its slot still holds it.
  bool removeobj(int n);
  void moveinventory();
  // One-shot removal of `item` under `guard` once `gate` holds (freefun1 of the rooms).
  bool freefun(const std::string& gate, const std::string& guard, int item);
  const MultiUse* multiUse(int item) const;
  bool usedUp(int item) const;
  // The resting frame's step for a multi-use item: its bar item hidden once used up,
  // shown otherwise.
  void syncMultiUse(int item);

  // --- Timed steps of clips ---
  // A step of `clip` after `ms`: `onClip` only while the clip lives; `onRoom` (room-side
  // effects) while the clip lives or, in a room whose delays are its own, always.
  rt::TimerId stepDelay(rt::DisplayObject& clip, double ms, std::function<void()> onClip,
                        std::function<void()> onRoom = {});

  // Reads the number after `prefix` in a name; 0 when it is not prefix + digits.
  static int numberAfter(const std::string& name, const std::string& prefix);

 protected:
  void created() override;

 private:
  bool inSlots(int k) const { return k >= 1 && k <= cfg_.slots; }
  bool inItems(int n) const { return n >= 1 && n <= cfg_.itemCount; }
  void setButton(const std::string& button, const std::string& cover, bool enabled, double alpha);
  void setNext(bool enabled, double alpha) {
    setButton(cfg_.names.nextButton, cfg_.names.nextCover, enabled, alpha);
  }
  void setPrev(bool enabled, double alpha) {
    setButton(cfg_.names.prevButton, cfg_.names.prevCover, enabled, alpha);
  }
  void moveTo(rt::DisplayObject* obj, double x, double y, double ms);
  void openPanelOf(std::size_t k);
  int panelOfItem(int n) const;
  const UseRule* findRule(int item, int target) const;
  void applyRule(const UseRule& rule, rt::DisplayObject* targetObj);
  void indexRules() const;
  rt::DisplayObject* cached(std::vector<std::weak_ptr<rt::DisplayObject>>& cache,
                            const std::string& prefix, int i) const;

  RoomConfig cfg_;
  FlagTable flags_{*this};
  std::vector<int> free_, objId_, id_, refid_;
  std::vector<bool> consumed_;
  int openPanel_ = 0;
  mutable std::weak_ptr<rt::DisplayObject> cacheBar_;
  mutable std::vector<std::weak_ptr<rt::DisplayObject>> slotCache_, itemCache_;
  mutable bool rulesIndexed_ = false;
  mutable std::unordered_map<long long, std::vector<std::size_t>> byTarget_;
  mutable std::map<std::pair<int, std::string>, std::vector<std::size_t>> byView_;
};

// The room that holds a display object (its nearest ancestor that is a room), or nullptr.
Room* roomOf(const rt::DisplayObject* obj);

}  // namespace engine
