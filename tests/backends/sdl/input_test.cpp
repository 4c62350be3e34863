// Window events reach the game as the runtime's input: positions in window coordinates land
// on the stage object under them through the exact-fit transform, whatever the window's
// aspect; touch and mouse are one pointer; back key, focus and adverts.
#include "backends/sdl/window/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/ads/sim_adverts.h"
#include "runtime/fakes.h"
#include "scene.h"

namespace {

using sdlapp::Input;
using sdlapp::Viewport;

SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event finger(Uint32 type, float nx, float ny, SDL_FingerID id = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = nx;
  e.tfinger.y = ny;
  return e;
}

SDL_Event key(SDL_Scancode code, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event windowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(id);
  return e;
}

// Four quadrant boxes of the stage that log which of them a press and a release hit.
struct Game {
  rt::FakeServices fakes{};
  rt::Runtime rt{rt::makeFakeServices(&fakes)};
  std::vector<std::string> log;
  Game() {
    const char* names[4] = {"topLeft", "topRight", "bottomLeft", "bottomRight"};
    for (int i = 0; i < 4; ++i) {
      auto b = scene::box((i % 2) * 600.0, (i / 2) * 350.0, 600, 350, {200, 0, 0, 255}, names[i]);
      std::string n = names[i];
      b->on(rt::Ev::Down, "log", [this, n](rt::PointerEvent&) { log.push_back("down " + n); });
      b->on(rt::Ev::Up, "log", [this, n](rt::PointerEvent&) { log.push_back("up " + n); });
      rt.stage().addChild(b);
    }
  }
};

TEST(WindowInput, PointerAtWindowCoordinatesLandsOnTheStageObjectUnderIt) {
  struct Case {
    Viewport window;
    bool touch;
    double wx, wy;  // window position (touch: as a fraction of the window)
    const char* hit;
  };
  const Case cases[] = {
      {{1200, 700}, false, 590, 340, "topLeft"},
      {{1200, 700}, false, 610, 360, "bottomRight"},
      // Narrow window: x is squeezed, y is not.
      {{600, 700}, false, 310, 100, "topRight"},
      {{600, 700}, false, 290, 600, "bottomLeft"},
      // Flat window: y is squeezed, x is not.
      {{1200, 350}, false, 100, 180, "bottomLeft"},
      {{1200, 350}, false, 700, 170, "topRight"},
      // Touch positions are fractions of the window.
      {{600, 700}, true, 0.75, 0.25, "topRight"},
      {{1200, 350}, true, 0.25, 0.75, "bottomLeft"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hit) + (c.touch ? " by touch" : " by mouse"));
    Game g;
    Input in(g.rt, nullptr);
    if (c.touch) {
      in.handle(finger(SDL_FINGERDOWN, float(c.wx), float(c.wy)), c.window);
      in.handle(finger(SDL_FINGERUP, float(c.wx), float(c.wy)), c.window);
    } else {
      in.handle(mouseButton(SDL_MOUSEBUTTONDOWN, int(c.wx), int(c.wy)), c.window);
      in.handle(mouseButton(SDL_MOUSEBUTTONUP, int(c.wx), int(c.wy)), c.window);
    }
    EXPECT_EQ(g.log,
              (std::vector<std::string>{std::string("down ") + c.hit, std::string("up ") + c.hit}));
  }
}

TEST(WindowInput, TouchAndMouseAreOnePointer) {
  Game g;
  Input in(g.rt, nullptr);
  Viewport vp{1200, 700};
  in.handle(finger(SDL_FINGERDOWN, 0.1f, 0.1f, 1), vp);
  // SDL's mouse events made from that touch, and a second finger, are not pointer events.
  in.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 120, 70, SDL_TOUCH_MOUSEID), vp);
  in.handle(finger(SDL_FINGERDOWN, 0.9f, 0.9f, 2), vp);
  in.handle(finger(SDL_FINGERUP, 0.9f, 0.9f, 2), vp);
  in.handle(mouseButton(SDL_MOUSEBUTTONUP, 120, 70, SDL_TOUCH_MOUSEID), vp);
  in.handle(finger(SDL_FINGERUP, 0.1f, 0.1f, 1), vp);
  // A mouse press while nothing holds the pointer counts again.
  in.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 1100, 600), vp);
  in.handle(mouseButton(SDL_MOUSEBUTTONUP, 1100, 600), vp);
  EXPECT_EQ(g.log, (std::vector<std::string>{"down topLeft", "up topLeft", "down bottomRight",
                                             "up bottomRight"}));
}

TEST(WindowInput, EscapeAndTheAndroidBackKeyAreTheBackKey) {
  Game g;
  int backs = 0;
  g.rt.onKey("count", [&](rt::KeyEvent& e) {
    if (e.key == "back") ++backs;
    e.preventDefault();
  });
  Input in(g.rt, nullptr);
  in.handle(key(SDL_SCANCODE_ESCAPE), {});
  in.handle(key(SDL_SCANCODE_ESCAPE, true), {});  // auto-repeat is not a new press
  in.handle(key(SDL_SCANCODE_AC_BACK), {});
  in.handle(key(SDL_SCANCODE_A), {});
  EXPECT_EQ(backs, 2);
  EXPECT_EQ(g.fakes.host->exits, 0);  // the game cancelled the default
  g.rt.offKey("count");
  in.handle(key(SDL_SCANCODE_ESCAPE), {});
  EXPECT_EQ(g.fakes.host->exits, 1);  // uncancelled: the application ends
}

TEST(WindowInput, FocusChangesReachTheListenersOnce) {
  Game g;
  std::vector<bool> seen;
  g.rt.onFocus("log", [&](bool gained) { seen.push_back(gained); });
  Input in(g.rt, nullptr);
  in.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), {});  // already focused at start
  in.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), {});
  in.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), {});
  in.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), {});
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(in.quitRequested());
  in.handle(quit, {});
  EXPECT_TRUE(in.quitRequested());
}

TEST(WindowInput, TapOnAShowingInterstitialClosesItAndNeverReachesTheGame) {
  Game g;
  ads::SimAdverts adverts({ads::AdMode::Kind::Ready, 0}, [] { return 0.0; });
  Input in(g.rt, &adverts);
  Viewport vp{1200, 700};
  adverts.showInterstitial();
  in.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100), vp);
  in.handle(mouseButton(SDL_MOUSEBUTTONUP, 100, 100), vp);
  EXPECT_FALSE(adverts.interstitialShowing());
  EXPECT_TRUE(g.log.empty());
  in.handle(finger(SDL_FINGERDOWN, 0.9f, 0.1f), vp);
  in.handle(finger(SDL_FINGERUP, 0.9f, 0.1f), vp);
  EXPECT_EQ(g.log, (std::vector<std::string>{"down topRight", "up topRight"}));
}

}  // namespace

namespace {

TEST(WindowInput, HandCursorShowsOverObjectsThatAskForItAndTheirChildren) {
  Game g;
  auto button = scene::group(0, 0, "button");
  button->hand = true;
  button->addChild(scene::box(100, 100, 50, 50, {0, 200, 0, 255}, "face"));
  g.rt.stage().addChild(button);
  struct Case {
    double x, y;
    bool hand;
  };
  const Case cases[] = {{125, 125, true}, {300, 300, false}, {149, 149, true}, {151, 125, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    g.rt.pointerMove({c.x, c.y});
    EXPECT_EQ(sdlapp::handCursorWanted(g.rt), c.hand);
  }
  // The object under a still pointer goes away: the cursor follows what is there now.
  g.rt.pointerMove({125, 125});
  button->visible = false;
  EXPECT_FALSE(sdlapp::handCursorWanted(g.rt));
}

}  // namespace
