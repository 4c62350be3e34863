// Registers the level 4 room with its view scripts.
#include "rooms/level4/register.h"

#include "rooms/level4/clips/ball_rack.h"
#include "rooms/level4/clips/beds.h"
#include "rooms/level4/clips/boats.h"
#include "rooms/level4/clips/box_closeup.h"
#include "rooms/level4/clips/box_machine.h"
#include "rooms/level4/clips/cradle.h"
#include "rooms/level4/clips/doors.h"
#include "rooms/level4/clips/fan.h"
#include "rooms/level4/clips/fan_display.h"
#include "rooms/level4/clips/fish_tank.h"
#include "rooms/level4/clips/hole.h"
#include "rooms/level4/clips/key_door.h"
#include "rooms/level4/clips/panels.h"
#include "rooms/level4/clips/rope.h"
#include "rooms/level4/clips/scene_kit.h"
#include "rooms/level4/puzzles/balls.h"
#include "rooms/level4/puzzles/cards.h"
#include "rooms/level4/puzzles/letters.h"
#include "rooms/level4/puzzles/tiles.h"
#include "rooms/level4/room.h"

namespace rooms {

// Binds registry names to C++ classes, and methods to view labels or frame numbers. The names are
// plain strings that must match exactly what looks them up: the artwork check, for instance,
// searches the library for the class "level4". A misspelt string still compiles, whereas a wrong
// method pointer does not.
void registerLevel4(rt::ClassRegistry& reg) {
  // The keys are the view labels that the hub table, the use rules and goView also use, so
  // renaming a view means changing all of them together. A new view needs its method declared in
  // the room class and a line in this chain.
  reg.define<level4>("level4")
      .script("bg1", &level4::bg1)
      .script("z1", &level4::z1)
      .script("z2", &level4::z2)
      .script("z3", &level4::z3)
      .script("z4", &level4::z4)
      .script("z5", &level4::z5)
      .script("z6", &level4::z6)
      .script("z7", &level4::z7)
      .script("z8", &level4::z8)
      .script("z9", &level4::z9)
      .script("z10", &level4::z10)
      .script("z11", &level4::z11)
      .script("z12", &level4::z12)
      .script("z13", &level4::z13)
      .script("z14", &level4::z14)
      .script("z15", &level4::z15)
      .script("z16", &level4::z16)
      .script("z17", &level4::z17)
      .script("z18", &level4::z18)
      .script("z19", &level4::z19)
      .script("z20", &level4::z20)
      .script("z21", &level4::z21)
      .script("z22", &level4::z22)
      .script("z23", &level4::z23)
      .script("z24", &level4::z24)
      .script("z25", &level4::z25)
      .script("z26", &level4::z26)
      .script("z27", &level4::z27)
      .script("z28", &level4::z28)
      .script("z29", &level4::z29)
      .script("z30", &level4::z30)
      .script("z31", &level4::z31)
      .script("z32", &level4::z32)
      .script("z33", &level4::z33)
      .script("z34", &level4::z34)
      .script("z35", &level4::z35)
      .script("z36", &level4::z36)
      .script("z37", &level4::z37)
      .script("z38", &level4::z38)
      .script("z39", &level4::z39)
      .script("z40", &level4::z40)
      .script("z41", &level4::z41)
      .script("z42", &level4::z42)
      .script("z43", &level4::z43)
      .script("z44", &level4::z44)
      .script("z45", &level4::z45)
      .script("z46", &level4::z46);
  // The level4 constructor looks up parts named "puzzled5" and "puzzled4" and casts them to
  // l4::TilePuzzle to read their deals.
  reg.define<l4::puzzled5>("puzzled5");
  reg.define<l4::puzzled4>("puzzled4");
  // The close-ups' contents.
  reg.define<l4::L4Note21>("L4Note21").script(2, &l4::L4Note21::unfolded);
  // The key here is a frame number instead of a view label.
  reg.define<l4::L4Note20>("L4Note20").script(2, &l4::L4Note20::unfolded);
  reg.define<l4::L4Note32>("L4Note32").script(2, &l4::L4Note32::unfolded);
  reg.define<l4::L4Inside29>("L4Inside29").script(2, &l4::L4Inside29::unfolded);
  // The definition is kept in a variable because bindChain adds the box's frame steps to it. Each
  // row starts where the previous one ends, 2 to 3 to 4 to 6, and the last argument repeats that
  // final 6. The rule for item 5 sends panel1.obj4 to frame 2, where the first row begins.
  auto box4 = reg.define<l4::L4Box4>("L4Box4");
  engine::bindChain(box4, {{2, 3, 200}, {3, 4, 100}, {4, 6, 100}}, 6);
  // The two frames follow the use rules of item 25's close-up: the rope sends panel5.obj25 to
  // frame 2, then item 26 sends it to frame 3. Changing a frame here means changing those rules
  // too.
  reg.define<l4::L4Stick25>("L4Stick25")
      .script(2, &l4::L4Stick25::armed)
      .script(3, &l4::L4Stick25::offered);
  // Frame 2 is where the rule for item 30 sends panel8.obj24.
  reg.define<l4::L4Box24>("L4Box24").script(2, &l4::L4Box24::opened);
  reg.define<l4::L4Note18>("L4Note18");
  // From here on, many classes register through their own static define, so their registered names
  // and scripts are not visible in this list.
  l4::DoorLock::define(reg);
  l4::Door::define(reg);
  l4::Hole::define(reg);
  l4::KeyDoor::define(reg);
  l4::KeyDoorCopy::define(reg);
  l4::OpenKeyDoor::define(reg);
  l4::Cradle::define(reg);
  l4::FirstBed::define(reg);
  l4::SecondBed::define(reg);
  l4::BedCorner::define(reg);
  l4::BigBoat::define(reg);
  l4::ThirdBoat::define(reg);
  l4::SmallBoat::define(reg);
  l4::Rope::define(reg);
  l4::BallRack::define(reg);
  // Far copies, each with the frames on which it pictures items.
  l4::Copy::define(reg, "L4HoleCopy", {6});
  l4::Copy::define(reg, "L4Steel", {2});
  // An empty list means this copy pictures items on no frame.
  l4::Copy::define(reg, "L4Item23", {});
  l4::Copy::define(reg, "L4BedCopy1", {2});
  l4::Copy::define(reg, "L4BedCopy2", {2});
  l4::Copy::define(reg, "L4BigBoatCopy", {9});
  l4::Copy::define(reg, "L4ThirdBoatCopy", {3});
  l4::Copy::define(reg, "L4SmallBoatCopy", {3});
  l4::Copy::define(reg, "L4RopeCopy", {6});
  l4::BoxMachine::define(reg);
  l4::BoxCloseUp::define(reg);
  l4::Fan::define(reg);
  l4::FanPart::define(reg);
  l4::FanMotor::define(reg);
  l4::FanDisplay::define(reg);
  // Two frames are listed, so items are pictured on both 4 and 5.
  l4::Copy::define(reg, "L4FanPartDisplay", {4, 5});
  reg.define<l4::puzzled1>("puzzled1");
  reg.define<l4::puzzled2>("puzzled2");
  reg.define<l4::puzzled3>("puzzled3");
  // Item 17's rule requires fish_tank on frame 2 and then sends it to frame 3, so unlocked has to
  // precede netIn.
  reg.define<l4::FishTank>("L4FishTank")
      .script(2, &l4::FishTank::unlocked)
      .script(3, &l4::FishTank::netIn)
      .script(9, &l4::FishTank::netOut);
  // One class serves all three names, so a change to DrawerDoor::opened affects each of these
  // doors.
  for (const char* door : {"L4Door1", "L4Door2", "L4TankDoor2"})
    reg.define<l4::DrawerDoor>(door).script(2, &l4::DrawerDoor::opened);
  l4::Copy::define(reg, "L4FishTankCopy", {3});
  l4::Copy::define(reg, "L4DoorCopy1", {2});
  l4::Copy::define(reg, "L4DoorCopy2", {2});
}

}  // namespace rooms
