// Registers the level 5 room with its view scripts.
#include "rooms/level5/register.h"

#include "engine/pickup_spot.h"
#include "rooms/level5/clips/box.h"
#include "rooms/level5/clips/exit.h"
#include "rooms/level5/clips/far_copies.h"
#include "rooms/level5/clips/key.h"
#include "rooms/level5/clips/lamp.h"
#include "rooms/level5/clips/opener.h"
#include "rooms/level5/clips/openers.h"
#include "rooms/level5/clips/place.h"
#include "rooms/level5/clips/plates.h"
#include "rooms/level5/clips/power.h"
#include "rooms/level5/clips/rat.h"
#include "rooms/level5/clips/switch.h"
#include "rooms/level5/clips/target_box.h"
#include "rooms/level5/panels/box_panel.h"
#include "rooms/level5/panels/grid_content.h"
#include "rooms/level5/panels/reveals.h"
#include "rooms/level5/puzzles/so1.h"
#include "rooms/level5/puzzles/so2.h"
#include "rooms/level5/puzzles/so3.h"
#include "rooms/level5/puzzles/so4.h"
#include "rooms/level5/room.h"

namespace rooms {

namespace {

// The plates of "zoom21" and "zoom20" and the exit clip of "zoom22".
void registerLevel5Ending(rt::ClassRegistry& classes) {
  auto plate21 = classes.define<Level5Plate21>("Level5Plate21");
  plate21.script(1, &Level5Plate21::waiting);
  // The chain is the single step from 2 to 3, with 3 as its resting frame; frame 1 waits outside
  // it under its own script.
  engine::bindChain(plate21, {{2, 3}}, 3);
  auto plate20 = classes.define<Level5Plate20>("Level5Plate20")
                     .script(1, &Level5Plate20::before)
                     .script(3, &Level5Plate20::waiting)
                     .script(4, &Level5Plate20::closing)
                     .script(5, &Level5Plate20::figure);
  // Only the step from 6 to 7 is a plain chain step; frames 3 to 5 keep scripts of their own.
  engine::bindChain(plate20, {{6, 7}}, 7);
  classes.define<Level5Exit>("Level5Exit")
      .script(1, &Level5Exit::still)
      .script(20, &Level5Exit::end);
}

// The close-ups' own clips: the boxes of close-ups 1 and 2, the grid box of close-up 3 with
// its count and item 3's icon, close-up 4's hotspots and the clues of close-ups 8 and 9.
void registerLevel5Panels(rt::ClassRegistry& classes) {
  // Frame 2 has its own script rather than a plain step because opening must raise stop_mc before
  // it moves on to frame 3.
  auto box10 = classes.define<Level5Box10>("Level5Box10")
                   .script(1, &Level5Box10::closed)
                   .script(2, &Level5Box10::opening);
  // Starts at 3, where opening sends the clip. With that first step the box takes six steps from
  // frame 2 to 8, and resting on 8 lowers the blocker and offers the item. A changed frame count
  // must be matched both in this list and in the resting frame.
  engine::bindChain(box10, {{3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}}, 8);
  auto box3 = classes.define<Level5Box3>("Level5Box3")
                  .script(1, &Level5Box3::closed)
                  .script(2, &Level5Box3::opening);
  // The same pattern in a shorter box: opening covers 2 to 3, the chain covers 3 to 4, and 4 is
  // the resting frame.
  engine::bindChain(box3, {{3, 4}}, 4);
  // Frames 3 and 6 get no script, so going there arms no hotspot and makes no offer.
  classes.define<Level5GridContent>("Level5GridContent")
      .script(1, &Level5GridContent::grid)
      .script(2, &Level5GridContent::item6)
      .script(4, &Level5GridContent::hotspot)
      .script(5, &Level5GridContent::boxShown);
  // Frame 2 is reached in two ways: from the counter when the count ends, or from closed when
  // open18 was set earlier. The offer sits in the frame script, so both ways make it.
  classes.define<Level5GridBox>("Level5GridBox")
      .script(1, &Level5GridBox::closed)
      .script(2, &Level5GridBox::open);
  // Frames 2 to 22 need no script, since the click armed on frame 1 carries the count through
  // them. Using kLastFrame here keeps the script on the same frame as the limit in the click
  // handler.
  classes.define<Level5Counter>("Level5Counter")
      .script(1, &Level5Counter::counting)
      .script(Level5Counter::kLastFrame, &Level5Counter::done);
  // Frame 5 is the icon frame that boxShown asks for, so the script there has to match the number
  // in that call.
  classes.define<Level5GridIcon>("Level5GridIcon")
      .script(1, &Level5GridIcon::still)
      .script(5, &Level5GridIcon::boxStage);
  classes.define<Level5Panel4Clip>("Level5Panel4Clip")
      .script(1, &Level5Panel4Clip::first)
      .script(2, &Level5Panel4Clip::second)
      .script(3, &Level5Panel4Clip::uncovered);
  // Both clues run the scripts of their abstract base, which cannot be created itself; the
  // hotspot, flag and item come from the virtual methods of each class.
  classes.define<Level5Clue8>("Level5Clue8")
      .script(1, &Level5Clue8::hidden)
      .script(2, &Level5Clue8::revealed);
  classes.define<Level5Clue9>("Level5Clue9")
      .script(1, &Level5Clue9::hidden)
      .script(2, &Level5Clue9::revealed);
}

}  // namespace

// Binds the level's class names to their code: the room's scripts by view name, the clips' scripts
// by frame number. Classes with a static define bind themselves, and the rest are bound here or in
// the two helpers above.
void registerLevel5(rt::ClassRegistry& classes) {
  // The keys are the names passed to goView, such as bg1, bg2 and zoom15, so renaming a view means
  // changing both places.
  classes.define<level5>("level5")
      .script("bg1", &level5::bg1)
      .script("bg2", &level5::bg2)
      .script("zoom3", &level5::zoom3)
      .script("zoom4", &level5::zoom4)
      .script("zoom5", &level5::zoom5)
      .script("zoom6", &level5::zoom6)
      .script("zoom7", &level5::zoom7)
      .script("zoom8", &level5::zoom8)
      .script("zoom10", &level5::zoom10)
      .script("zoom11", &level5::zoom11)
      .script("zoom12", &level5::zoom12)
      .script("zoom13", &level5::zoom13)
      .script("zoom14", &level5::zoom14)
      .script("zoom15", &level5::zoom15)
      .script("zoom16", &level5::zoom16)
      .script("zoom17", &level5::zoom17)
      .script("zoom18", &level5::zoom18)
      .script("zoom19", &level5::zoom19)
      .script("zoom20", &level5::zoom20)
      .script("zoom21", &level5::zoom21)
      .script("zoom22", &level5::zoom22);
  // The three locks have no frame scripts; they arm their buttons from created, after a short
  // delay.
  classes.define<so1>("so1");
  classes.define<so2>("so2");
  classes.define<so3>("so3");
  classes.define<Level5SymbolBox>("Level5SymbolBox")
      .script(1, &Level5SymbolBox::closed)
      .script(2, &Level5SymbolBox::opening)
      .script(3, &Level5SymbolBox::open);
  classes.define<Level5Opener>("Level5Opener")
      .script(1, &Level5Opener::closed)
      .script(2, &Level5Opener::open);
  // Unpowered and ready share one script that only stops. The difference lies in so2::step, which
  // accepts a press on frame 2 alone.
  classes.define<Level5StepButton>("Level5StepButton")
      .script(1, &Level5StepButton::rest)
      .script(2, &Level5StepButton::rest)
      .script(3, &Level5StepButton::pressed);
  // Frame 2 has no script; closed jumps over it to 3 when open1 is already set.
  classes.define<Level5Door>("Level5Door")
      .script(1, &Level5Door::closed)
      .script(3, &Level5Door::open);
  // Scene clips.
  Level5Place1::define(classes);
  Level5Place2::define(classes);
  Level5Rat::define(classes);
  Level5Key::define(classes);
  Level5TargetBox::define(classes);
  Level5Power::define(classes);
  Level5Drawer::define(classes);
  Level5Cover::define(classes);
  Level5Shelf::define(classes);
  Level5Cabinet::define(classes);
  Level5Switch::define(classes);
  // Needs its own call although it derives from Level5Switch: the base call binds only the plain
  // switch, without the script on frame 4 that changes the view.
  Level5ReturnSwitch::define(classes);
  Level5Lamp::define(classes);
  Level5ShortLight::define(classes);
  Level5LongLight::define(classes);
  Level5FarPlace2::define(classes);
  Level5FarPower::define(classes);
  // Two names share one engine class, with no level code or frame script added for either.
  classes.define<engine::PickupSpot>("Level5Pickup13");
  classes.define<engine::PickupSpot>("Level5Pickup20");
  classes.define<so4>("so4");
  registerLevel5Ending(classes);
  registerLevel5Panels(classes);
}

}  // namespace rooms
