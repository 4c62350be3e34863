// Registers the level 3 room with its view scripts, and every clip and puzzle class of the
// room with its frame scripts.
#include "rooms/level3/register.h"

#include "engine/display_copy.h"
#include "rooms/level3/clips/ending.h"
#include "rooms/level3/clips/inside.h"
#include "rooms/level3/clips/outside.h"
#include "rooms/level3/clips/panels.h"
#include "rooms/level3/puzzles/leaves.h"
#include "rooms/level3/puzzles/locks.h"
#include "rooms/level3/puzzles/maze.h"
#include "rooms/level3/puzzles/points.h"
#include "rooms/level3/room.h"

namespace rooms {

namespace {

using namespace l3;

// Plain steps of a chain whose resting frame has a script of its own.
template <class T>
void steps(rt::ClassBuilder<T>& b, const std::vector<engine::Step>& list, double ms) {
  for (const engine::Step& st : list) {
    // The number is copied out because the script runs long after this loop, when the list behind
    // st is gone.
    const int next = st.next;
    b.script(st.frame, std::function<void(T&)>([next, ms](T& c) { c.stepTo(next, ms); }));
  }
}

// Callers name T explicitly, as in at<Boat>, because T cannot be deduced from a bare lambda; once
// it is named, the lambda converts to std::function by itself.
template <class T>
void at(rt::ClassBuilder<T>& b, int frame, std::function<void(T&)> fn) {
  b.script(frame, std::move(fn));
}

void registerRoom(rt::ClassRegistry& reg) {
  // Each label is tied to the member function of the same name, so a new view needs a line here as
  // well as its method. The class name must stay "level3", since namesProblems looks the room's
  // symbol up by it.
  reg.define<level3>("level3")
      .script("bg1", &level3::bg1)
      .script("z1", &level3::z1)
      .script("z2", &level3::z2)
      .script("z3", &level3::z3)
      .script("z4", &level3::z4)
      .script("z5", &level3::z5)
      .script("z6", &level3::z6)
      .script("z7", &level3::z7)
      .script("z8", &level3::z8)
      .script("z9", &level3::z9)
      .script("z10", &level3::z10)
      .script("z11", &level3::z11)
      .script("z12", &level3::z12)
      .script("z13", &level3::z13)
      .script("z14", &level3::z14)
      .script("z15", &level3::z15)
      .script("z16", &level3::z16)
      .script("z17", &level3::z17)
      .script("z18", &level3::z18)
      .script("z19", &level3::z19)
      .script("z20", &level3::z20)
      .script("z21", &level3::z21)
      .script("z22", &level3::z22)
      .script("z23", &level3::z23)
      .script("z24", &level3::z24)
      .script("z25", &level3::z25)
      .script("z26", &level3::z26)
      .script("z27", &level3::z27)
      .script("z28", &level3::z28)
      .script("z29", &level3::z29)
      .script("z30", &level3::z30)
      .script("z31", &level3::z31)
      .script("z32", &level3::z32)
      .script("z33", &level3::z33)
      .script("z34", &level3::z34)
      .script("z35", &level3::z35);
}

void registerCopies(rt::ClassRegistry& reg) {
  // One copy class per frame count, each frame hiding the pictures of taken items.
  for (int frames : {1, 2, 3, 4, 5}) {
    auto b = reg.define<Copy>("L3Copy" + std::to_string(frames));
    std::vector<int> list;
    // Frame 1 gets no entry: a count of 3 lists frames 2 and 3, and a count of 1 leaves the list
    // empty.
    for (int f = 2; f <= frames; ++f) list.push_back(f);
    engine::bindCopyFrames(b, list);
  }
  reg.define<DrawerCopy>("L3DrawerCopy").script(2, &DrawerCopy::opened);
  reg.define<Blocker>("L3Blocker");
}

void registerOutside(rt::ClassRegistry& reg) {
  auto boat = reg.define<Boat>("L3Boat");
  // Frames 2 to 4 share one method, told apart by the frame number, which each lambda captures by
  // value because f changes on every turn. Frame 5 has its own method.
  for (int f = 2; f <= 4; ++f) at<Boat>(boat, f, [f](Boat& b) { b.state(f); });
  boat.script(5, &Boat::opened);
  auto boat2 = reg.define<SecondBoat>("L3SecondBoat");
  boat2.script(2, &SecondBoat::start).script(3, &SecondBoat::rest);
  auto tyre = reg.define<Tyre>("L3Tyre");
  engine::bindChain(tyre, {{2, 3, 100}}, 9);
  tyre.script(3, &Tyre::cutting);
  reg.define<SmallWindow>("L3SmallWindow").script(2, &SmallWindow::opened);
  auto window = reg.define<Window>("L3Window");
  // Two separate runs: 3 to 6, and 7 to 8. No step leads from 6 to 7; that jump comes from the use
  // rule that serves b5. Frames 2, 6 and 8 get their own scripts on the next line, so they must
  // stay out of this list as starting frames.
  steps(window, {{3, 4}, {4, 5}, {5, 6}, {7, 8}}, 100);
  window.script(2, &Window::start).script(6, &Window::ajar).script(8, &Window::open);
  reg.define<Wood>("L3Wood").script(3, &Wood::moved);
  reg.define<FarDoor>("L3FarDoor").script(2, &FarDoor::opened);
  reg.define<Door>("L3Door").script(2, &Door::opened);
  auto lock = reg.define<Lock>("L3Lock");
  // The turn goes from frame 2 to 4 after 200 ms and on to 5 after another 100 ms, leaving out
  // frame 3.
  engine::bindChain(lock, {{2, 4, 200}, {4, 5, 100}}, 5);
}

void registerInside(rt::ClassRegistry& reg) {
  auto fire = reg.define<Fireplace>("L3Fireplace");
  // Only 4 to 5 and 6 to 7 run by themselves. Frames 2, 3 and 5 wait for an item, and the use
  // rules for view "z28" then show frames 3, 4 and 6, so waiting and moving frames alternate up to
  // 7.
  engine::bindChain(fire, {{4, 5}, {6, 7}}, 7, 100);
  at<Fireplace>(fire, 2, [](Fireplace& f) { f.waitItem("fire_hit3"); });
  at<Fireplace>(fire, 3, [](Fireplace& f) { f.waitItem("fire_hit4"); });
  at<Fireplace>(fire, 5, [](Fireplace& f) { f.waitItem("fire_hit5"); });
  auto bottle = reg.define<Bottle>("L3Bottle");
  bottle.script(2, &Bottle::pipette).script(5, &Bottle::opened);
  for (int f = 3; f <= 4; ++f) at<Bottle>(bottle, f, [f](Bottle& b) { b.state(f); });
  reg.define<CabinetDoor>("L3CabinetDoor").script(2, &CabinetDoor::opened);
  auto frame = reg.define<PictureFrame>("L3PictureFrame");
  // Frame 3 is left to PictureFrame::start and is not in this list, which covers only 4 to 5 and 5
  // to 6.
  engine::bindChain(frame, {{4, 5}, {5, 6}}, 6, 100);
  frame.script(2, &PictureFrame::swung).script(3, &PictureFrame::start);
  reg.define<Drawer>("L3Drawer").script(2, &Drawer::opened);
  reg.define<PzBox>("L3PzBox").script(3, &PzBox::opened);
  reg.define<Still>("L3LeafBox");
  auto box = reg.define<GreenBox>("L3GreenBox");
  box.script(2, &GreenBox::button).script(4, &GreenBox::opened).script(6, &GreenBox::rest);
  // Frames 3 and 5 are the moving ones and name the frame that follows, 4 and 6, with the time in
  // milliseconds. The view "z30" restores the box at 4, 5 or 6 according to its flags.
  at<GreenBox>(box, 3, [](GreenBox& b) { b.opening(4, 300); });
  at<GreenBox>(box, 5, [](GreenBox& b) { b.opening(6, 500); });
}

void registerEnding(rt::ClassRegistry& reg) {
  reg.define<Lever>("L3Lever").script(2, &Lever::ready).script(3, &Lever::pulled);
  auto tv = reg.define<Screen>("L3Screen");
  engine::bindChain(tv, screenSteps(), 29);
  tv.script(2, &Screen::starts);
}

void registerPanels(rt::ClassRegistry& reg) {
  reg.define<Panel1>("L3Panel1");
  reg.define<Panel7>("L3Panel7");
  reg.define<Panel11>("L3Panel11");
  // Three class names share one C++ type and get no frame scripts here.
  for (const char* n : {"L3Panel5", "L3Panel10", "L3Tin"}) reg.define<Holder>(n);
  // This call goes straight to script, so the lambda is wrapped by hand; elsewhere the at helper
  // does that.
  reg.define<Bag>("L3Bag").script(2, std::function<void(Bag&)>([](Bag& b) { b.offer("a6"); }));
  auto box = reg.define<ItemBox>("L3ItemBox");
  box.script(1, &ItemBox::first);
  at<ItemBox>(box, 3, [](ItemBox& b) { b.offer("a7"); });
  auto cap = reg.define<BottleCap>("L3BottleCap");
  at<BottleCap>(cap, 2, [](BottleCap& b) { b.offer("a8"); });
  auto chain = reg.define<ChainBox>("L3ChainBox");
  // Frames 2 and 5 wait for an item: the rules for kChain1 and kChain4 show frames 3 and 6 of this
  // clip. Frames 3, 4, 9 and 10 are spots that name the next frame. The flags a24 to a30 follow
  // that order, and the icon rows of panel 6 in tables.cpp read them, so the two must change
  // together.
  at<ChainBox>(chain, 2, [](ChainBox& c) { c.target("a24", "chain_hitt1", level3::kChain1); });
  at<ChainBox>(chain, 3, [](ChainBox& c) { c.spot("a25", "chain_hitt2", 4); });
  at<ChainBox>(chain, 4, [](ChainBox& c) { c.spot("a26", "chain_hitt3", 5); });
  at<ChainBox>(chain, 5, [](ChainBox& c) { c.target("a27", "chain_hitt4", level3::kChain4); });
  // After the second item, frames 6 to 9 play by themselves in three steps of 100 ms, until the
  // spot on frame 9.
  steps(chain, {{6, 7}, {7, 8}, {8, 9}}, 100);
  at<ChainBox>(chain, 9, [](ChainBox& c) { c.spot("a28", "chain_hitt5", 10); });
  at<ChainBox>(chain, 10, [](ChainBox& c) { c.spot("a29", "chain_hitt6", 11); });
  at<ChainBox>(chain, 11, [](ChainBox& c) { c.offer("a30"); });
  auto key = reg.define<KeyBox>("L3KeyBox");
  // Frame 4 is skipped: 2 goes to 3 and 3 goes to 5, where the item is offered. The icon row of
  // panel 7 shows frame 5 too.
  steps(key, {{2, 3}, {3, 5}}, 100);
  at<KeyBox>(key, 5, [](KeyBox& k) { k.offer("a33"); });
  auto noteA = reg.define<NoteA>("L3NoteA");
  at<NoteA>(noteA, 2, [](NoteA& n) { n.spot("a35", "hd_hit1", 3); });
  auto noteB = reg.define<NoteB>("L3NoteB");
  at<NoteB>(noteB, 2, [](NoteB& n) { n.offer("a36"); });
  auto stove = reg.define<StoveBox>("L3StoveBox");
  std::vector<engine::Step> burn;
  // Builds seven steps, from 2 to 3 up to 8 to 9. At 200 ms each, the item on frame 9 is offered
  // after about 1.4 seconds.
  for (int f = 2; f <= 8; ++f) burn.push_back({f, f + 1});
  steps(stove, burn, 200);
  at<StoveBox>(stove, 9, [](StoveBox& s) { s.offer("a55"); });
}

void registerPuzzles(rt::ClassRegistry& reg) {
  reg.define<puzzlec1>("puzzlec1");
  reg.define<puzzlec2>("puzzlec2");
  reg.define<puzzlec3>("puzzlec3");
  auto maze = reg.define<puzzlec4>("puzzlec4");
  // Of the five puzzles only this one has frame scripts; the others are registered by name alone.
  // Those names are also what namesProblems uses to find the puzzle symbols, so a rename must be
  // made in both places.
  maze.script(2, &puzzlec4::sliding).script(3, &puzzlec4::later);
  reg.define<puzzlec5>("puzzlec5");
}

}  // namespace

void registerLevel3(rt::ClassRegistry& classes) {
  registerRoom(classes);
  registerCopies(classes);
  registerOutside(classes);
  registerInside(classes);
  registerEnding(classes);
  registerPanels(classes);
  registerPuzzles(classes);
}

}  // namespace rooms
