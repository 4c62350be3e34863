/*
 * Ties class names to C++ types and frames to the handlers that run on them, which is what joins
 * the separate clip methods into sequences. A use rule or a `created` puts a clip on a frame; that
 * frame's script then arms the next target, offers an item or steps on after a delay. Frame
 * numbers here must therefore agree with those in the use rules and in the clips' own
 * `gotoAndStop` calls.
 */
#include "rooms/level1/register.h"

#include "engine/display_copy.h"
#include "engine/step_chain.h"
#include "rooms/level1/clips/boat.h"
#include "rooms/level1/clips/control_unit.h"
#include "rooms/level1/clips/door.h"
#include "rooms/level1/clips/gate.h"
#include "rooms/level1/clips/panels.h"
#include "rooms/level1/clips/reward.h"
#include "rooms/level1/clips/rowing_boat.h"
#include "rooms/level1/clips/wood.h"
#include "rooms/level1/puzzles/toolbox.h"
#include "rooms/level1/puzzles/view_puzzle.h"
#include "rooms/level1/room.h"

namespace rooms {

namespace {

// A step of a chain: the frame shows `next` after the room's step delay.
template <class T>
std::function<void(T&)> stepTo(int next) {
  // `next` is captured by value because the returned function outlives this call.
  return [next](T& c) { c.stepTo(next); };
}

void registerViews(rt::ClassRegistry& reg) {
  using L = level1;
  // These labels are the view names used elsewhere, as in `goView("czoom2")` and the exit views of
  // the puzzles, so renaming one means changing both places.
  reg.define<L>("level1")
      .symbol("level1.room")
      .script("bg1", &L::bg1)
      .script("bg2", &L::bg2)
      .script("bg3", &L::bg3)
      .script("zoom1", &L::zoom1)
      .script("zoom2", &L::zoom2)
      .script("zoom3", &L::zoom3)
      .script("zoom4", &L::zoom4)
      .script("zoom5", &L::zoom5)
      .script("zoom6", &L::zoom6)
      .script("zoom7", &L::zoom7)
      .script("pzoom1", &L::pzoom1)
      .script("pzoom2", &L::pzoom2)
      .script("pzoom3", &L::pzoom3)
      .script("pzoom4", &L::pzoom4)
      .script("czoom1", &L::czoom1)
      .script("czoom2", &L::czoom2)
      .script("czoom3", &L::czoom3)
      .script("czoom4", &L::czoom4)
      .script("bzoom1", &L::bzoom1)
      .script("bzoom2", &L::bzoom2)
      .script("bzoom3", &L::bzoom3);
}

void registerClips(rt::ClassRegistry& reg) {
  using namespace l1;
  auto fire = reg.define<FireBoat>("level1.FireBoat");
  // No delayed steps: item 1's rule shows frame 2, which is already the resting frame.
  engine::bindChain(fire, {}, 2);
  auto stepped = reg.define<SteppedBoat>("level1.SteppedBoat");
  engine::bindChain(stepped, {{2, 3}}, 3);
  // Written out frame by frame because this boat stops twice, each time with its own handler:
  // frame 3 waits for item 2, and frame 5 opens the hold or offers the item.
  reg.define<HookBoat>("level1.HookBoat")
      .script(2, stepTo<HookBoat>(3))
      .script(3, &HookBoat::lit)
      .script(4, stepTo<HookBoat>(5))
      .script(5, &HookBoat::alongside);
  auto wood = reg.define<Wood>("level1.Wood");
  // Item 4's rule shows frame 2, and two steps of 300 ms each then reach 4, the frame that
  // `created` restores directly.
  engine::bindChain(wood, {{2, 3}, {3, 4}}, 4);
  reg.define<CtrlUnitFar>("level1.CtrlUnitFar").script(2, &CtrlUnitFar::opened);
  reg.define<CtrlUnit>("level1.CtrlUnit").script(2, &CtrlUnit::opened);
  reg.define<Door>("level1.Door").script(2, &Door::opened);
  // The inherited `opened` runs here too, but with `offersOars` false it only hides the oars
  // already taken.
  reg.define<DoorCopy>("level1.DoorCopy").script(2, &DoorCopy::opened);
  reg.define<DoorHotspot>("level1.DoorHotspot");
  reg.define<Reward>("level1.Reward").script(2, &Reward::opened);
  auto copy = reg.define<RewardCopy>("level1.RewardCopy");
  engine::bindCopyFrames(copy, {2});
  // Frames 3, 6, 8, 10 and 11 wait for an item, and a use shows the next frame. Item 7 used on 3
  // shows 4, which steps to 5 and then 6 at 300 ms each; the second oar used on 11 shows 12, which
  // passes to 13 at once.
  reg.define<RowingBoat>("level1.RowingBoat")
      .script(2, stepTo<RowingBoat>(3))
      .script(3, &RowingBoat::arrived)
      .script(4, stepTo<RowingBoat>(5))
      .script(5, stepTo<RowingBoat>(6))
      .script(6, &RowingBoat::waitRudder)
      .script(7, stepTo<RowingBoat>(8))
      .script(8, &RowingBoat::waitLocks)
      .script(9, stepTo<RowingBoat>(10))
      .script(10, &RowingBoat::waitOars)
      .script(11, &RowingBoat::waitSecond)
      .script(12, &RowingBoat::passing)
      .script(13, &RowingBoat::ready);
  // The end test in `Gate::onRest` belongs to resting on frame 4, so the level cannot end from
  // here while the padlock is still opening.
  auto gate = reg.define<Gate>("level1.Gate");
  engine::bindChain(gate, {{2, 3}, {3, 4}}, 4);
  reg.define<GateCopy>("level1.GateCopy");
  reg.define<DrumPanel>("level1.DrumPanel");
  reg.define<ToolboxPanel>("level1.ToolboxPanel");
  reg.define<Drum>("level1.Drum").script(2, &Drum::opened);
  reg.define<Blocker>("level1.Blocker");
  reg.define<NineTilePanel>("level1.NineTilePanel");
  reg.define<SixTilePanel>("level1.SixTilePanel");
  reg.define<EightStatePanel>("level1.EightStatePanel");
  reg.define<DoorLock>("level1.DoorLock");
  // Frame 1 needs no script because `created` wires it; the four view puzzles above need none at
  // all, as their pieces are armed at once.
  reg.define<Toolbox>("level1.Toolbox").script(2, &Toolbox::showLock).script(3, &Toolbox::opened);
}

}  // namespace

void registerLevel1(rt::ClassRegistry& classes) {
  registerViews(classes);
  registerClips(classes);
}

}  // namespace rooms
