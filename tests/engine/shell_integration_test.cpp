// The fixture room played inside the real shell: level select starts it by its class name,
// the room starts the level clock, and its exit scores, saves and shows the result screen.
#include <gtest/gtest.h>

#include "engine/room.h"
#include "fixture_rooms.h"
#include "runtime/driver.h"
#include "runtime/fakes.h"
#include "shell/mainclass.h"
#include "shell/shell.h"

namespace {

struct SharedStores : rt::StoreService {
  rt::FakeStoreService* data = nullptr;
  std::unique_ptr<rt::Store> open(const std::string& name) override { return data->open(name); }
};

class ShellWithRoom : public ::testing::Test {
 protected:
  rt::FakeStoreService stores;
  std::unique_ptr<rt::Driver> drv;

  void SetUp() override {
    stores.data["Wendlow"]["selectCnt"] = 2;  // levels 1 and 2 are open
    drv = std::make_unique<rt::Driver>([this] {
      rt::Services s = rt::makeFakeServices(nullptr);
      auto shared = std::make_unique<SharedStores>();
      shared->data = &stores;
      s.stores = std::move(shared);
      auto r = std::make_unique<rt::Runtime>(std::move(s));
      shell::registerClasses(r->classes());
      fixture::registerAll(*r, "level2");
      r->library().loadFile(WENDLOW_SHELL_ASSETS "/shell.json");
      r->library().validate(r->classes());
      shell::start(*r);
      return r;
    });
  }
  rt::Runtime& rt() { return drv->runtime(); }
  shell::Mainclass& sh() { return *dynamic_cast<shell::Mainclass*>(common::shellOf(rt())); }
  engine::Room* room() { return dynamic_cast<engine::Room*>(sh().bgClip.get()); }
  void until(const std::string& screen) {
    for (int i = 0; i < 600 && sh().currentLabel() != screen; ++i) rt().advanceFrames(1);
    ASSERT_EQ(sh().currentLabel(), screen);
  }
  // A tap on a child of the room, through real hit testing.
  void tapRoom(const std::string& path) {
    rt::DisplayObject* o = room()->find(path);
    ASSERT_NE(o, nullptr) << path;
    rt::Point p = drv->tapPoint(*o);
    rt().pointerDown(p);
    rt().pointerUp(p);
  }
};

TEST_F(ShellWithRoom, LevelSelectStartsTheRoomAndItsExitScoresAndSaves) {
  until("playPage");
  drv->tap("play_btn");
  until("levelpage");
  drv->tap("levl2");
  until("addlevel");
  rt().advance(200);  // the level start and the room's own start
  ASSERT_NE(room(), nullptr);
  EXPECT_EQ(room()->currentLabel(), "bg1");
  // The room's instance is named after its class: a path from it reaches any clip.
  EXPECT_EQ(room()->name, "level2");
  EXPECT_EQ(std::get<bool>(drv->read("level2.inventory.obj4.exists")), true);

  rt().advance(7000);  // seven seconds of play
  room()->pickUp(4, nullptr);
  tapRoom("hit3");
  tapRoom("inventory.obj4");
  tapRoom("exitclip.hitobj3");
  tapRoom("exitclip.rohand");
  rt().advance(300 + 500);
  EXPECT_EQ(sh().currentLabel(), "escapepage");

  auto& saved = stores.data["Wendlow"];
  EXPECT_EQ(saved["selectCnt"], 3);
  EXPECT_EQ(saved["timeCount2"], 7);
  EXPECT_EQ(saved["gameScore2"], 5000000 / 7);
  EXPECT_EQ(std::get<std::string>(drv->read("levelscore_txt.text")), std::to_string(5000000 / 7));

  // The store survives a restart and the next level is open.
  drv->restart();
  until("playPage");
  EXPECT_EQ(sh().selectCnt, 3);
}

}  // namespace
