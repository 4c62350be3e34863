// Registers the level 2 room with its view scripts, and every clip and puzzle class of the
// room with its frame scripts.
#include "rooms/level2/register.h"

#include "engine/display_copy.h"
#include "engine/step_chain.h"
#include "rooms/level2/clips/cabinet.h"
#include "rooms/level2/clips/containers.h"
#include "rooms/level2/clips/cutting_stand.h"
#include "rooms/level2/clips/exit_boats.h"
#include "rooms/level2/clips/machines.h"
#include "rooms/level2/clips/rod_box.h"
#include "rooms/level2/clips/scenery.h"
#include "rooms/level2/clips/screw_door.h"
#include "rooms/level2/puzzles/lamp_puzzle.h"
#include "rooms/level2/puzzles/locks.h"
#include "rooms/level2/room.h"

namespace rooms {

namespace {

using namespace l2;

// Plain steps of a chain whose waiting frames have behaviour of their own.
template <class T>
void steps(rt::ClassBuilder<T>& b, const std::vector<engine::Step>& list) {
  // Each handler keeps its own copy of the next frame. The callers pass a list built in the call
  // itself, which is gone once registration ends, so a handler that kept a reference to the step
  // would read freed memory when its frame plays.
  for (const engine::Step& s : list) {
    int next = s.next;
    b.script(s.frame, std::function<void(T&)>([next](T& c) { c.stepTo(next); }));
  }
}

// Callers must spell out the class, as in at<SteelSlot>(...): the compiler cannot deduce T by
// matching a lambda against std::function, but once T is given it converts the lambda.
template <class T>
void at(rt::ClassBuilder<T>& b, int frame, std::function<void(T&)> fn) {
  b.script(frame, std::move(fn));
}

// The strings are view labels, the same ones that goView, the start view and the hub tables use. A
// new view needs its label bound here as well as its entry function declared in room.h. The
// compiler does not notice a misspelt label.
void registerRoom(rt::ClassRegistry& reg) {
  reg.define<level2>("level2")
      .script("bg1", &level2::bg1)
      .script("s1", &level2::s1)
      .script("s2", &level2::s2)
      .script("s4", &level2::s4)
      .script("s5", &level2::s5)
      .script("s6", &level2::s6)
      .script("s7", &level2::s7)
      .script("s10", &level2::s10)
      .script("s11", &level2::s11)
      .script("s12", &level2::s12)
      .script("s14", &level2::s14)
      .script("s15", &level2::s15)
      .script("s17", &level2::s17)
      .script("s19", &level2::s19)
      .script("s20", &level2::s20)
      .script("s21", &level2::s21)
      .script("s24", &level2::s24)
      .script("s25", &level2::s25)
      .script("s26", &level2::s26)
      .script("s27", &level2::s27)
      .script("s28", &level2::s28)
      .script("s29", &level2::s29)
      .script("s30", &level2::s30)
      .script("s31", &level2::s31)
      .script("s32", &level2::s32)
      .script("s33", &level2::s33)
      .script("s34", &level2::s34)
      .script("s35", &level2::s35)
      .script("s37", &level2::s37)
      .script("s39", &level2::s39)
      .script("s41", &level2::s41)
      .script("s43", &level2::s43)
      .script("s45", &level2::s45)
      .script("s46", &level2::s46)
      .script("s47", &level2::s47)
      .script("s48", &level2::s48)
      .script("s49", &level2::s49)
      .script("s50", &level2::s50)
      .script("s51", &level2::s51)
      .script("s54", &level2::s54)
      .script("s55", &level2::s55);
}

void registerScenery(rt::ClassRegistry& reg) {
  // One far-view class per frame count, each frame hiding the pictures of taken items.
  for (int frames : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 15, 25}) {
    // The name carries the frame count and the list runs from 2 up to it: "L2FarView4" gets {2, 3,
    // 4}, while "L2FarView1" gets an empty list. A copy with another count needs that count added
    // to the loop.
    auto b = reg.define<FarView>("L2FarView" + std::to_string(frames));
    std::vector<int> list;
    for (int f = 2; f <= frames; ++f) list.push_back(f);
    engine::bindCopyFrames(b, list);
  }
  reg.define<Spot>("L2Spot");
  reg.define<Underbox>("L2Underbox");
  reg.define<Blocker>("L2Blocker");
  reg.define<AlarmLamp>("L2AlarmLamp");
  reg.define<CountdownLabel>("L2CountdownLabel");
  reg.define<Alarm>("L2Alarm");
  reg.define<Ways>("L2Ways").script(4, &Ways::last);
}

void registerBoxes(rt::ClassRegistry& reg) {
  // bindChain takes pairs of frame and next frame, then the frame where the chain rests. The use
  // rule for item 5 shows frame 2; from there the long box walks through 3, 4, 5 and 6 to 7 and
  // the short one goes straight to 3, where onRest offers the pick-ups.
  auto lng = reg.define<RodBox>("L2RodBoxLong");
  engine::bindChain(lng, {{2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}}, 7);
  auto shrt = reg.define<RodBox>("L2RodBoxShort");
  engine::bindChain(shrt, {{2, 3}}, 3);
  // The copy has no step from frame 2: its chain starts at 3 and rests at 5, where rest() hides
  // the items already taken.
  auto copy = reg.define<RodBoxCopy>("L2RodBoxCopy");
  engine::bindChain(copy, {{3, 4}, {4, 5}}, 5);
  reg.define<FishBox>("L2FishBox").script(1, &FishBox::closed).script(3, &FishBox::opened);
  reg.define<LockBox>("L2LockBox").script(2, &LockBox::opened);
  auto screw = reg.define<LockScrew>("L2LockScrew");
  engine::bindChain(screw, {}, 2);
  reg.define<SteelBox>("L2SteelBox").script(3, &SteelBox::opened);
  auto slot = reg.define<SteelSlot>("L2SteelSlot");
  // The number of pieces is one less than the frame: frame 2 passes 1 and frame 4 passes 3. The
  // fourth piece brings frame 5, which has its own handler. f is captured by value because the
  // loop variable is gone when the frame plays.
  for (int f = 2; f <= 4; ++f) {
    at<SteelSlot>(slot, f, [f](SteelSlot& s) { s.pieces(f - 1); });
  }
  slot.script(5, &SteelSlot::full).script(6, &SteelSlot::turned);
  reg.define<Jacket>("L2Jacket").script(2, &Jacket::opened);
  reg.define<ClueCard>("L2ClueCard");
}

void registerDoor(rt::ClassRegistry& reg) {
  auto screw = reg.define<DoorScrew>("L2DoorScrew");
  // The close-up jumps from 2 to 5, while the hub's screw below also passes through 3 and 4; both
  // rest at 7.
  engine::bindChain(screw, {{2, 5}, {5, 6}, {6, 7}}, 7);
  auto hubScrew = reg.define<HubScrew>("L2HubScrew");
  engine::bindChain(hubScrew, {{2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}}, 7);
  auto panel = reg.define<DoorPanel>("L2DoorPanel");
  engine::bindChain(panel, {}, 2);
  auto hubPanel = reg.define<HubPanel>("L2HubPanel");
  engine::bindChain(hubPanel, {{2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}}, 7);
}

void registerStand(rt::ClassRegistry& reg) {
  // The rules for item 11 show frames 5, 8, 11 and 14, each one past a waiting frame. From there
  // the plain steps lead on to 6, 9, 12 and 15, where afterUse, or done after the last cut, takes
  // over. A changed frame number must be changed in the rules too.
  auto stand = reg.define<CuttingStand>("L2Stand");
  for (int f : {2, 4, 7, 10, 13}) stand.script(f, &CuttingStand::waitItem);
  at<CuttingStand>(stand, 3, [](CuttingStand& s) { s.waitCut("fishcut", "ph6", 4); });
  at<CuttingStand>(stand, 6, [](CuttingStand& s) { s.afterUse("fishcut1", "ph31", 7); });
  at<CuttingStand>(stand, 9, [](CuttingStand& s) { s.afterUse("fishcut2", "ph32", 10); });
  at<CuttingStand>(stand, 12, [](CuttingStand& s) { s.afterUse("fishcut3", "ph33", 13); });
  steps(stand, {{5, 6}, {8, 9}, {11, 12}, {14, 15}});
  stand.script(15, &CuttingStand::done);
  reg.define<Woods>("L2Woods").script(2, &Woods::clueShown);
  auto key = reg.define<KeyHole>("L2KeyHole");
  engine::bindChain(key, {{2, 3}, {3, 4}}, 4);
  reg.define<DoorWall>("L2DoorWall").script(3, &DoorWall::opened);
  auto fish = reg.define<Fish>("L2Fish");
  engine::bindChain(fish, {}, 2);
}

void registerCabinet(rt::ClassRegistry& reg) {
  reg.define<Cabinet>("L2Cabinet").script(2, &Cabinet::opened);
  auto comp = reg.define<Compartment>("L2Compartment");
  engine::bindChain(comp, {{2, 3}}, 3);
  comp.script(4, &Compartment::emptied);
  auto ven = reg.define<Vennock>("L2Vennock");
  engine::bindChain(ven, {{2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}}, 7);
}

void registerMachines(rt::ClassRegistry& reg) {
  reg.define<Cover>("L2Cover").script(2, &Cover::opened);
  reg.define<HubCover>("L2HubCover").script(2, &HubCover::opened);
  auto tape = reg.define<FishTape>("L2FishTape");
  engine::bindChain(tape, {{2, 3}, {3, 4}}, 4);
  tape.script(5, &FishTape::handlePulled);
  auto sw = reg.define<TapeSwitch>("L2TapeSwitch");
  sw.script(2, &TapeSwitch::opened).script(3, &TapeSwitch::ready);
  engine::bindChain(sw, {{4, 5}, {5, 6}, {6, 7}, {7, 8}}, 8);
  reg.define<Tik>("L2Tik").script(10, &Tik::pulled);
  reg.define<SwitchBox>("L2SwitchBox").script(2, &SwitchBox::opened);
  auto holes = reg.define<Holes>("L2Holes");
  // The use rules for the holes show frames 2, 3 and 6. From 3 the clip steps through 4 to 5,
  // where nutOn runs; from 6 it steps through 7 and 9 to 10, leaving out 8, and done runs there.
  // No step leads to 11.
  holes.script(2, &Holes::waitItem).script(5, &Holes::nutOn);
  holes.script(10, &Holes::done).script(11, &Holes::restDone);
  steps(holes, {{3, 4}, {4, 5}, {6, 7}, {7, 9}, {9, 10}});
  reg.define<Radar>("L2Radar").script(2, &Radar::switching).script(3, &Radar::on);
  auto boats = reg.define<ExitBoats>("L2ExitBoats");
  engine::bindChain(boats, {}, 2);
  boats.script(3, &ExitBoats::leaving);
}

// The artwork check in room.cpp looks up the four locks and the lamp puzzle by these same strings,
// so a rename must be made in both places.
void registerPuzzles(rt::ClassRegistry& reg) {
  reg.define<FishLock>("L2FishLock");
  reg.define<CabinetLock>("L2CabinetLock");
  reg.define<SwitchLock>("L2SwitchLock");
  reg.define<CoverLock>("L2CoverLock");
  reg.define<LampPuzzle>("L2LampPuzzle");
  reg.define<Puzcircle>("L2Puzcircle").script(3, &Puzcircle::opened);
}

}  // namespace

void registerLevel2(rt::ClassRegistry& classes) {
  registerRoom(classes);
  registerScenery(classes);
  registerBoxes(classes);
  registerDoor(classes);
  registerStand(classes);
  registerCabinet(classes);
  registerMachines(classes);
  registerPuzzles(classes);
}

}  // namespace rooms
