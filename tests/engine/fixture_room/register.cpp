// Registers the fixture room and its clip classes: the room's views, each clip's chain
// (step frames and resting frame) and its other frame scripts.
#include "engine/step_chain.h"
#include "tests/engine/fixture_room/clips/blocker.h"
#include "tests/engine/fixture_room/clips/box.h"
#include "tests/engine/fixture_room/clips/clue.h"
#include "tests/engine/fixture_room/clips/crate.h"
#include "tests/engine/fixture_room/clips/door.h"
#include "tests/engine/fixture_room/clips/exit_boat.h"
#include "tests/engine/fixture_room/clips/far_copy.h"
#include "tests/engine/fixture_room/clips/group_member.h"
#include "tests/engine/fixture_room/clips/spot.h"
#include "tests/engine/fixture_room/puzzles/lock.h"
#include "tests/engine/fixture_room/room.h"

namespace fixture {

// Binds the room under the caller's class name, so one setup can serve several names, while the
// clip classes keep fixed names.
void registerFixtureRoom(rt::ClassRegistry& reg, const std::string& className) {
  auto room = reg.define<FixtureRoom>(className);
  bindViews(room);
  reg.define<FxSpot>("FxSpot");
  auto box = reg.define<FxBox>("FxBox");
  // The rule for item 1 shows frame 2; the pairs then lead from 2 to 3 and from 3 to 4, where
  // onRest offers the pickups.
  engine::bindChain(box, {{2, 3}, {3, 4}}, 4);
  auto crate = reg.define<FxCrate>("FxCrate");
  engine::bindChain(crate, {{2, 3}}, 3);
  auto door = reg.define<FxDoor>("FxDoor");
  // With no steps, frame 2, which the door's rule shows, is already the resting frame.
  engine::bindChain(door, {}, 2);
  auto member = reg.define<FxMember>("FxMember");
  engine::bindChain(member, {}, 2);
  reg.define<FxLock>("FxLock");
  reg.define<FxBlocker>("FxBlocker");
  auto copy = reg.define<FxCopy>("FxCopy");
  engine::bindCopyFrames(copy, {2});
  reg.define<FxClue>("FxClue");
  // Item 4's rule shows frame 2, which arms the hand; its press moves to frame 3, whose script
  // ends the level.
  reg.define<FxExit>("FxExit").script(2, &FxExit::armHand).script(3, &FxExit::last);
}

}  // namespace fixture
