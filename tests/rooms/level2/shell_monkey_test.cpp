// Level 2 inside the real shell, played by a seeded monkey: taps on whatever the room
// offers, the page buttons, back, the options panel opened and closed, the back key's quit
// dialog, random points and waits. Nothing crashes, the bar stays whole after every step,
// and the game screen keeps the room.
#include <random>

#include "harness.h"
#include "rooms/rooms.h"
#include "runtime/driver.h"
#include "shell/mainclass.h"
#include "shell/shell.h"

namespace level2test {
namespace {

void pressables(rt::DisplayObject& o, std::vector<rt::DisplayObject*>& out) {
  if (!o.visible) return;
  if (o.hand) out.push_back(&o);
  for (auto& c : o.children()) pressables(*c, out);
}

void tapOn(rt::Runtime& rt, rt::DisplayObject* o) {
  if (!o) return;
  rt::Point p = o->boundsOnStage().centre();
  rt.pointerDown(p);
  rt.pointerUp(p);
}

void shellMonkey(unsigned seed) {
  rt::Driver drv([] {
    auto r = std::make_unique<rt::Runtime>(rt::makeFakeServices(nullptr));
    shell::registerClasses(r->classes());
    rooms::registerRooms(r->classes());
    r->library().loadDir(WENDLOW_ASSETS);
    r->library().validate(r->classes());
    shell::start(*r);
    return r;
  });
  rt::Runtime& rt = drv.runtime();
  drv.wait(6000);
  drv.tap("play_btn");
  drv.tap("coml.nextlevel");
  drv.wait(1000);
  drv.tap("coml.nextlevel");
  drv.wait(1000);
  drv.tap("coml.comlevel.levl2");
  drv.wait(200);
  auto* shell = dynamic_cast<shell::Mainclass*>(common::shellOf(rt));
  ASSERT_NE(shell, nullptr);
  auto* room = dynamic_cast<engine::Room*>(shell->bgClip.get());
  ASSERT_NE(room, nullptr);
  std::mt19937 gen(seed);
  for (int step = 0; step < 1500; ++step) {
    unsigned what = gen() % 100;
    if (what < 60) {
      std::vector<rt::DisplayObject*> targets;
      pressables(*room, targets);
      if (!targets.empty()) tapOn(rt, targets[gen() % targets.size()]);
    } else if (what < 70) {
      rt::Point p{static_cast<double>(gen() % 1200), static_cast<double>(gen() % 600)};
      rt.pointerDown(p);
      rt.pointerUp(p);
    } else if (what < 75) {
      tapOn(rt, shell->child("options"));
      drv.wait(600);
      drv.wait(static_cast<double>(gen() % 3000));
      tapOn(rt, shell->find("optionsPanel.closeOp"));
      if (auto* c = shell->find("closeOp")) tapOn(rt, c);
      drv.wait(600);
    } else if (what < 78) {
      drv.key("back");
      drv.wait(300);
      if (auto* no = shell->find("gamesClose_mc.no_btn")) tapOn(rt, no);
      drv.wait(300);
    } else {
      drv.wait(static_cast<double>(gen() % 1500));
    }
    ASSERT_TRUE(barWhole(*room)) << "seed " << seed << " step " << step;
    const std::string screen = std::get<std::string>(drv.read("screen"));
    ASSERT_EQ(screen, "addlevel") << "seed " << seed << " step " << step;
  }
  // The monkey got somewhere: it picked items up and went through views.
  EXPECT_GT(room->heldCount() + static_cast<int>(room->backStack().size()), 0);
}

TEST(ShellMonkey, RandomPlayInTheShellKeepsTheRoomWhole) {
  for (unsigned seed : {31u, 32u}) shellMonkey(seed);
}

}  // namespace
}  // namespace level2test
