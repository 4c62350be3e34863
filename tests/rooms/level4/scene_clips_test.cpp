// Level 4's door lock and door, hole, key door and cradle: each worked through its presses
// and timed steps, each put back from the flags when its views are entered again.
#include <algorithm>
#include <string>
#include <vector>

#include "scene_checks.h"

namespace level4test {
namespace {

// A scene clip whose artwork lacks a control it arms stops the load, naming the two.
TEST(Level4SceneLoad, AMissingControlOfASceneClipStopsTheLoad) {
  rt::FakeServices fakes{};
  rt::Runtime rt(rt::makeFakeServices(&fakes));
  // The symbol table places key_hit1 on frame 2 and nowhere else, while the lock arms it on frame
  // 3, so exactly that pairing has to be reported. key_hit does sit on its frame 2 and must stay
  // out of the list.
  rt.library().loadText(R"({"symbols": {
    "level4": {"class": "level4", "frames": 3, "labels": {"bg1": 2, "z1": 3}},
    "L4DoorLock": {"frames": 5, "children": [
      {"name": "key_hit", "frames": 2, "look": []},
      {"name": "key_hit1", "frames": 2, "look": []},
      {"name": "key_hit2", "frames": 4, "look": []}]}}})",
                        "bad.json");
  const std::vector<std::string> p = rooms::level4::namesProblems(rt.library());
  // Matches whole problem lines, not parts of them, so the wording of a message is pinned as well
  // as the clip and frame it names.
  auto has = [&p](const std::string& s) { return std::find(p.begin(), p.end(), s) != p.end(); };
  EXPECT_TRUE(has("L4DoorLock: key_hit1 is missing on frame 3"));
  EXPECT_FALSE(has("L4DoorLock: key_hit is missing on frame 2"));
  // The text above defines no L4Rope symbol at all, which is reported once for the clip and not
  // control by control.
  EXPECT_TRUE(has("L4Rope: no artwork"));
}

// Each step leaves its own flag and frame: item 3 sets a17 at frame 2, then the turns set a18 at
// frame 3, a19, and a20 at frame 5. Entering a view rebuilds the clip from these flags, so a
// change to either side of that mapping shows up here.
TEST(Level4DoorLock, ThreeTurnsOfTheKeyOpenTheDoorOntoTheSecondHub) {
  Level4 h;
  h.give(3);
  h.go("z46");
  h.use(3, "key_hit");
  EXPECT_TRUE(h.flag("b3"));
  EXPECT_FALSE(h.room->inBar(3));
  // Two controls share this name: the room's own key_hit takes the item and goes away, while
  // door_mc.key_hit inside the clip takes the first turn.
  EXPECT_FALSE(h.shown("key_hit"));
  EXPECT_EQ(h.frame("door_mc"), 2);
  EXPECT_TRUE(h.flag("a17"));
  h.tap("door_mc.key_hit");
  EXPECT_EQ(h.frame("door_mc"), 3);
  EXPECT_TRUE(h.flag("a18"));
  // Back after two turns: the lock stands turned once more, its next turn armed.
  h.go("z46");
  EXPECT_FALSE(h.shown("key_hit"));
  EXPECT_EQ(h.frame("door_mc"), 3);
  h.tap("door_mc.key_hit1");
  EXPECT_TRUE(h.flag("a19"));
  h.tap("door_mc.key_hit2");
  EXPECT_TRUE(h.flag("a20"));
  // The third turn moves the room by itself; no back press is made between z46 and z31.
  EXPECT_EQ(h.view(), "z31");
  EXPECT_FALSE(h.shown("k_hit")) << "the lock cannot be reached again";
  EXPECT_EQ(h.frame("door_mc"), 5);
  h.tap("door_mc.door_hit1");
  EXPECT_EQ(h.view(), "z1");
  // The open door leads on from the hub and from the hole's view too.
  for (const char* v : {"bg1", "z18"}) {
    h.go(v);
    EXPECT_EQ(h.frame("door_mc"), 5) << v;
    h.tap("door_mc.door_hit1");
    EXPECT_EQ(h.view(), "z1") << v;
  }
}

// Item 27 does have a use, on hole_hit in z18, so this shows that an item with a rule elsewhere is
// refused by the lock and stays in the bar.
TEST(Level4DoorLock, AWrongItemInTheLockOnlyDeselects) {
  Level4 h;
  h.give(27);
  h.go("z46");
  h.use(27, "key_hit");
  EXPECT_FALSE(h.flag("b3"));
  EXPECT_EQ(h.room->selectedItem(), 0);
  EXPECT_TRUE(h.room->inBar(27));
  EXPECT_EQ(h.frame("door_mc"), 1);
}

TEST(Level4Hole, ItemTwentySevenOpensItIn900MsBehindTheBlockerAndItOffersItemFour) {
  Level4 h;
  h.give(27);
  h.go("z18");
  h.use(27, "hole_hit");
  EXPECT_TRUE(h.flag("b12"));
  EXPECT_FALSE(h.room->inBar(27));
  EXPECT_EQ(h.frame("hole_mc"), 3);
  EXPECT_TRUE(h.blocked());
  // Waiting 899 ms and then 1 ms pins the end of the opening to the exact millisecond: a34, frame
  // 6 and the lifting of the blocker all arrive together at 900.
  h.wait(899);
  EXPECT_EQ(h.frame("hole_mc"), 5);
  EXPECT_FALSE(h.flag("a34"));
  EXPECT_FALSE(h.reaches("back_btn"));
  h.wait(1);
  EXPECT_EQ(h.frame("hole_mc"), 6);
  EXPECT_TRUE(h.flag("a34"));
  EXPECT_FALSE(h.blocked());
  h.tap("hole_mc.stobj4");
  EXPECT_TRUE(h.room->inBar(4));
  // Entering the view again rebuilds the hole from a34 and the taken item, so the open frame must
  // come back without item 4.
  h.go("z18");
  EXPECT_FALSE(h.shown("hole_hit"));
  EXPECT_EQ(h.frame("hole_mc"), 6);
  EXPECT_FALSE(h.shown("hole_mc.stobj4"));
  h.go("bg1");
  EXPECT_EQ(h.frame("hole_mc"), 6);
  EXPECT_FALSE(h.shown("hole_mc.stobj4")) << "the hub's picture of item 4 goes once taken";
  EXPECT_TRUE(pressablesUnder(h, "hole_mc").empty());
}

TEST(Level4Hole, LeftWhileOpeningItStillOpensAndTheBlockerGoes) {
  Level4 h;
  h.give(27);
  h.go("z18");
  h.use(27, "hole_hit");
  h.wait(300);
  // Calls goView directly because the blocker covers back_btn while the hole opens, so a tap could
  // not leave the view.
  h.room->goView("bg1");  // the view is left while the hole is still opening
  // With the 300 ms already spent this makes 900, so the opening has to finish although its view
  // is no longer shown.
  h.wait(600);
  EXPECT_TRUE(h.flag("a34"));
  EXPECT_FALSE(h.blocked());
  h.go("z18");
  EXPECT_EQ(h.frame("hole_mc"), 6);
  EXPECT_TRUE(h.reaches("hole_mc.stobj4"));
}

// The flags run a36 on unlocking, a37 after 100 ms, a38 on the first press and a39 on the second,
// which also moves the room to z33.
TEST(Level4KeyDoor, ItemTwoUnlocksItAndTwoPressesOpenItOntoTheOpenedDoor) {
  Level4 h;
  h.give(2);
  h.go("z32");
  h.use(2, "ky_hit");
  EXPECT_TRUE(h.flag("b15"));
  EXPECT_FALSE(h.room->inBar(2));
  EXPECT_EQ(h.shell->count("interAdFun"), 1);
  EXPECT_EQ(h.frame("keydoor"), 2);
  EXPECT_TRUE(h.flag("a36"));
  EXPECT_FALSE(h.blocked()) << "the unlocking step runs without the blocker";
  h.wait(100);
  EXPECT_EQ(h.frame("keydoor"), 3);
  EXPECT_TRUE(h.flag("a37"));
  h.tap("keydoor.c_hit1");
  EXPECT_TRUE(h.flag("a38"));
  // Back after the first press: the door stands at its handle, the pull armed.
  h.go("z32");
  EXPECT_FALSE(h.shown("ky_hit"));
  EXPECT_EQ(h.frame("keydoor"), 4);
  h.tap("keydoor.c_hit2");
  EXPECT_TRUE(h.flag("a39"));
  EXPECT_EQ(h.view(), "z33");
  EXPECT_EQ(h.frame("keydoor"), 6);
  EXPECT_FALSE(h.shown("keydoor_hit")) << "the lock's view is not reached again";
  h.tap("keydoor.keydoor_hit1");
  EXPECT_EQ(h.view(), "z34");
  h.tap("stobj21");
  h.tap("back_btn");
  EXPECT_EQ(h.view(), "z33");
  EXPECT_FALSE(h.shown("keydoor.stobj21"));
  EXPECT_TRUE(h.shown("keydoor.stobj22"));
  // keydoor_hit1 stays as long as item 21 or 22 is still to be taken in z34. Once both are gone it
  // gives way to keydoor_hit2, which leads to z36.
  EXPECT_TRUE(h.reaches("keydoor.keydoor_hit1")) << "item 22 still lies behind the door";
  h.tap("keydoor.keydoor_hit1");
  h.tap("stobj22");
  h.go("z33");
  EXPECT_FALSE(h.shown("keydoor.keydoor_hit1")) << "nothing left to take behind the door";
  h.tap("keydoor.keydoor_hit2");
  EXPECT_EQ(h.view(), "z36");
}

TEST(Level4KeyDoor, LeftWithinItsUnlockingStepItComesBackUnlocked) {
  Level4 h;
  h.give(2);
  h.go("z32");
  h.use(2, "ky_hit");
  h.wait(50);
  h.tap("back_btn");  // nothing blocks the way out during the 100 ms
  EXPECT_EQ(h.view(), "z33");
  h.wait(100);
  EXPECT_TRUE(h.flag("a36"));
  // 150 ms have passed since the press, yet a37 is still unset: unlike the hole, this step does
  // not complete once its view is left. The next entry of z32 makes up for it, setting a37 and
  // showing frame 3.
  EXPECT_FALSE(h.flag("a37"));
  h.go("z32");
  EXPECT_FALSE(h.shown("ky_hit"));
  EXPECT_EQ(h.frame("keydoor"), 3);
  EXPECT_TRUE(h.flag("a37"));
  EXPECT_TRUE(h.reaches("keydoor.c_hit1"));
}

TEST(Level4Cradle, RockedOnceTheNoteIsReadWhichUsesItemTwentyOneUp) {
  Level4 h;
  h.give(21);
  h.go("z36");
  h.tap("baby_mc.baby_hit");
  EXPECT_EQ(h.frame("baby_mc"), 1) << "the cradle does nothing before the note is read";
  EXPECT_TRUE(h.shown("baby_mc.baby_hit"));
  // Sets the flag that unfolding item 21's note sets, without opening its close-up. The same press
  // that did nothing before now rocks the cradle.
  h.set({"a29"});
  h.tap("baby_mc.baby_hit");
  EXPECT_EQ(h.frame("baby_mc"), 2);
  EXPECT_TRUE(h.flag("a40"));
  EXPECT_FALSE(h.room->inBar(21));
  EXPECT_TRUE(barWhole(*h.room));
  h.tap("baby_mc.baby_hit1");
  EXPECT_EQ(h.frame("baby_mc"), 3);
  EXPECT_TRUE(h.flag("a41"));
  h.go("z36");
  EXPECT_EQ(h.frame("baby_mc"), 3);
  EXPECT_FALSE(h.shown("baby_mc.baby_hit"));
}

TEST(Level4SceneRestore, EachViewPutsItsClipsBackFromTheFlags) {
  const std::vector<const char*> door = {"a17", "a18", "a19", "a20"};
  const std::vector<const char*> keydoor = {"a36", "a37", "a38", "a39"};
  // The same flags can give different frames by view: a36 alone shows keydoor at frame 3 on z32,
  // where entry completes the unlocking, but at frame 2 on z33. a43 gives baby_mc frame 4 with or
  // without a41. Every row needs at least one flag, even the one for the resting frame 1, because
  // expectRestores reads flags.back() for its message.
  const std::vector<Restored> rows = {
      {{"temp30"}, "z36", "baby_mc", 1},
      {{"a17"}, "z46", "door_mc", 2},
      {{"a17", "a18"}, "z46", "door_mc", 3},
      {{"a17", "a18", "a19"}, "z46", "door_mc", 4},
      {{"a17", "a18"}, "z31", "door_mc", 3},
      {door, "z31", "door_mc", 5},
      {door, "bg1", "door_mc", 5},
      {{"a17"}, "z18", "door_mc", 2},
      {door, "z18", "door_mc", 5},
      {{"a34"}, "z18", "hole_mc", 6},
      {{"a34"}, "bg1", "hole_mc", 6},
      {{"a36"}, "z32", "keydoor", 3},
      {{"a36", "a37", "a38"}, "z32", "keydoor", 4},
      {{"a36"}, "z33", "keydoor", 2},
      {{"a36", "a37", "a38"}, "z33", "keydoor", 4},
      {keydoor, "z33", "keydoor", 6},
      {{"a36", "a37"}, "z1", "keydoor", 3},
      {keydoor, "z1", "keydoor", 6},
      {{"a39", "a40", "a41"}, "z33", "keydoor.baby_mc", 3},
      {{"a39", "a40", "a43"}, "z1", "keydoor.baby_mc", 4},
      {{"a40"}, "z36", "baby_mc", 2},
      {{"a40", "a41"}, "z36", "baby_mc", 3},
      {{"a40", "a41", "a43"}, "z36", "baby_mc", 4},
      {{"a40", "a41"}, "z37", "baby_mc", 3},
      {{"a40"}, "z39", "baby_mc", 2},
      {{"a40", "a41", "a43"}, "z39", "baby_mc", 4},
  };
  expectRestores(rows);
}

// The pictures of items in far views and copies: shown until the item (or piece) is taken.
TEST(Level4SceneRestore, FarPicturesHideWhatIsTaken) {
  struct Picture {
    std::vector<const char*> flags;  // the state that shows the picture
    // Setting this flag must hide the picture the next time the view is entered.
    const char* taken;
    const char* view;
    const char* path;
  };
  const std::vector<Picture> rows = {
      {{"temp30"}, "temp23", "bg1", "item23_mc.stobj23"},
      {{"a34"}, "temp4", "bg1", "hole_mc.stobj4"},
      {{"a15"}, "temp3", "z18", "steel_mc.stobj3"},
      {{"a36", "a37", "a38", "a39"}, "temp21", "z1", "keydoor.stobj21"},
      {{"a36", "a37", "a38", "a39"}, "temp22", "z33", "keydoor.stobj22"},
      {{"a23", "a24"}, "temp25", "z1", "boaat_mc.stobj25"},
      {{"a25"}, "temp10", "z1", "boaat_mc1.stobj10"},
      {{"a21", "b4"}, "temp26", "z16", "boat_mc1.stobj26"},
      {{"a21", "b4"}, "bt2", "z1", "boat_mc1.rope2"},
      {{"b14", "b7", "a26"}, "temp13", "z1", "rope_mc.stobj13"},
      {{"b14", "b7", "a26"}, "temp20", "z39", "rope_mc.stobj20"},
      {{"a28"}, "t1", "z33", "bed_mc1.ctn1"},
      {{"a27"}, "t2", "z37", "bed_mc2.ctn2"},
  };
  for (const Picture& p : rows) {
    Level4 h;
    for (const char* f : p.flags) h.room->flags().set(f, true);
    h.go(p.view);
    // Proves the picture was there first; without this the later check would also pass for one
    // that never appeared.
    EXPECT_TRUE(h.shown(p.path)) << p.path << " on " << p.view;
    h.room->flags().set(p.taken, true);
    // Enters the view already on show again, since the pictures are checked as they stand after an
    // entry.
    h.go(p.view);
    EXPECT_FALSE(h.shown(p.path)) << p.path << " on " << p.view << " once " << p.taken;
  }
}

// The scene clips are drawn over the views' own controls: none of them may hide one.
TEST(Level4SceneLayout, NoSceneClipCoversAControlOfItsView) {
  const std::vector<std::pair<const char*, std::vector<const char*>>> views = {
      {"bg1", {"door_mc", "hole_mc", "item23_mc"}},
      {"z1", {"boat_mc1", "boaat_mc", "boaat_mc1", "rope_mc", "bed_mc1", "bed_mc2", "keydoor"}},
      {"z15", {"boaat_mc"}},
      {"z16", {"boat_mc1"}},
      {"z17", {"boat_mc1"}},
      {"z18", {"hole_mc", "steel_mc", "chain", "door_mc"}},
      {"z21", {"boaat_mc1"}},
      {"z26", {"rope_mc"}},
      {"z31", {"door_mc"}},
      {"z32", {"keydoor"}},
      {"z33", {"keydoor", "bed_mc1"}},
      {"z36", {"baby_mc"}},
      {"z37", {"bed_mc1", "bed_mc2", "baby_mc"}},
      {"z38", {"bed_mc2"}},
      {"z39", {"baby_mc", "rope_mc"}},
      {"z42", {"bed_mc2"}},
      {"z46", {"door_mc"}},
  };
  // One room serves all the views and the test sets no flags, so the clips are measured as they
  // stand at the start of play.
  Level4 h;
  for (const auto& [view, clips] : views) {
    h.go(view);
    for (const char* clip : clips) {
      ASSERT_NE(h.obj(clip), nullptr) << clip << " on " << view;
      const rt::Rect drawn = h.obj(clip)->boundsOnStage();
      for (const auto& c : h.room->children()) {
        // Only visible direct children of the room with the hand cursor count as controls. The
        // clip itself is skipped, as it would intersect its own bounds.
        if (!c->visible || !c->hand || c->name == clip) continue;
        // Both rectangles are in stage coordinates and are compared as bounds, so an overlap of
        // empty corners fails too.
        EXPECT_FALSE(drawn.intersects(c->boundsOnStage()))
            << clip << " covers " << c->name << " on " << view;
      }
    }
  }
}

TEST(Level4SceneRestore, TheCopiesTakeNoPresses) {
  Level4 h;
  // These flags open the key door fully and rock the cradle. In that state keydoor_hit1 takes
  // presses on z33, so the empty list expected for keydoor on z1 comes from its being a copy
  // there, not from its frame.
  h.set({"a36", "a37", "a38", "a39", "a40", "a41"});
  for (auto [view, clip] : std::vector<std::pair<const char*, const char*>>{
           {"z1", "keydoor"}, {"z37", "baby_mc"}, {"z39", "baby_mc"}, {"z33", "keydoor.baby_mc"}}) {
    h.go(view);
    // pressablesUnder also returns an empty list for a clip that is not found, so the clip's
    // presence has to be established before the comparison means anything.
    ASSERT_NE(h.obj(clip), nullptr) << clip << " on " << view;
    EXPECT_EQ(pressablesUnder(h, clip), std::vector<std::string>{}) << clip << " on " << view;
  }
}

}  // namespace
}  // namespace level4test
