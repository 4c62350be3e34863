// The load check of every built-in room against the shell: the shell's controls that room
// controls keep clear of are its options button and the advert banner, and every room as
// shipped passes the check.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "rooms/rooms.h"
#include "runtime/fakes.h"
#include "shell/shell.h"

namespace {

TEST(RoomsCheck, EveryRoomKeepsClearOfTheOptionsButtonAndTheAdvertBanner) {
  auto rt = std::make_unique<rt::Runtime>(rt::makeFakeServices(nullptr));
  shell::registerClasses(rt->classes());
  rooms::registerRooms(rt->classes());
  rt->library().loadDir(WENDLOW_ASSETS);
  rt->library().validate(rt->classes());
  const std::vector<engine::KeepClear> keep = rooms::shellControls(rt->library());
  auto named = [&keep](const std::string& n) {
    return std::find_if(keep.begin(), keep.end(), [&n](const auto& k) { return k.name == n; });
  };
  ASSERT_NE(named("options"), keep.end());
  auto banner = named("advert banner");
  ASSERT_NE(banner, keep.end());
  // 320 x 50 at the bottom centre of the 1200 x 700 stage.
  EXPECT_EQ(banner->box.x, 440);
  EXPECT_EQ(banner->box.y, 650);
  EXPECT_EQ(banner->box.w, 320);
  EXPECT_EQ(banner->box.h, 50);
  for (const std::string& room : rooms::roomClasses()) {
    EXPECT_NO_THROW(rooms::checkRoom(*rt, room)) << room;
  }
}

}  // namespace
