// The window's main loop: real time drives the virtual clock, events from SDL's queue reach
// the game through the exact-fit transform, and the game's exit ends the loop cleanly.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "backends/sdl/window/sdl_app.h"
#include "backends/sdl/window/sdl_host.h"
#include "runtime/fakes.h"
#include "scene.h"
#include "x11_probe.h"

namespace {

// A plain window without adverts; tests that need adverts overwrite the ads field afterwards.
sdlapp::Options windowOptions(int w, int h) {
  sdlapp::Options o;
  o.width = w;
  o.height = h;
  o.fullscreen = false;
  o.ads = "never";
  return o;
}

TEST(WindowLoop, GameExitEndsTheLoopAndTheClockNeverRunsAheadOfRealTime) {
  double exitAt = -1;
  std::int64_t framesAtExit = -1;
  auto make = [&](rt::Services s) {
    auto rt = std::make_unique<rt::Runtime>(std::move(s));
    rt::Runtime* raw = rt.get();
    // The unique_ptr is moved out on return, but the Runtime stays where it is, so callbacks can
    // hold this raw pointer.
    rt->stage().delay(410, [raw, &exitAt, &framesAtExit] {
      exitAt = raw->clock().now();
      framesAtExit = raw->frameCount();
      raw->host().exit();
    });
    return rt;
  };
  // Taken before run(), so the measured time includes start-up and can only be longer than the
  // loop's own time. The steady clock ignores changes to the system time.
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(sdlapp::run(windowOptions(300, 175), make, rt::makeFakeServices(nullptr)), 0);
  double realMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  EXPECT_GE(exitAt, 410);
  EXPECT_GE(realMs, exitAt);    // frames run only once their real time has come
  // Frame 12 is due at 400 ms and frame 13 at 433.3 ms, so twelve frames are counted when the 410
  // ms delay fires.
  EXPECT_EQ(framesAtExit, 12);  // 410 ms at 30 frames a second
}

TEST(WindowLoop, QueuedEventsReachTheGameAtStagePositions) {
  std::vector<std::string> log;
  auto make = [&](rt::Services s) {
    auto rt = std::make_unique<rt::Runtime>(std::move(s));
    rt::Runtime* raw = rt.get();
    auto left = scene::box(0, 0, 600, 700, {200, 0, 0, 255}, "left");
    auto right = scene::box(600, 0, 600, 700, {0, 0, 200, 255}, "right");
    for (auto* b : {left.get(), right.get()}) {
      // The name is copied into the listener, which runs long after this loop variable is gone.
      std::string n = b->name;
      b->on(rt::Ev::Click, "log", [&log, n](rt::PointerEvent&) { log.push_back(n); });
      // The loop walks raw pointers, but addChild takes the shared one, so the matching owner is
      // picked here.
      rt->stage().addChild(b == left.get() ? left : right);
    }
    // The back key's default ends the application.
    raw->onKey("log", [&log](rt::KeyEvent& e) { log.push_back("key " + e.key); });
    // A 400x100 window: window x 250 is stage x 750.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 250;
    e.button.y = 50;
    SDL_PushEvent(&e);
    // SDL_PushEvent copies the event, so the same struct can be reused. Only the type changes, and
    // press and release at one position make a click on the right box, which covers stage x 600 to
    // 1200.
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&k);
    return rt;
  };
  // The Escape queued last is what ends this run: its listener only logs and leaves the default in
  // place.
  EXPECT_EQ(sdlapp::run(windowOptions(400, 100), make, rt::makeFakeServices(nullptr)), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"right", "key back"}));
}

void pushMouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

void pushEscape() {
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&k);
}

// Checks who gets each input by what the game logs: a tap on the banner and the key that closes
// the interstitial must leave no entry.
TEST(WindowLoop, AdvertsTakeTheirOwnTapsAndTheBackKey) {
  std::vector<std::string> log;
  auto make = [&](rt::Services s) {
    auto rt = std::make_unique<rt::Runtime>(std::move(s));
    auto under = scene::box(0, 0, 1200, 700, {200, 0, 0, 255}, "under");
    under->on(rt::Ev::Click, "log", [&log](rt::PointerEvent&) { log.push_back("tap"); });
    rt->stage().addChild(under);
    rt->onKey("log", [&log](rt::KeyEvent& e) {
      log.push_back("key " + e.key);
      // With the default cancelled the back key cannot end the application, so the 600 ms delay
      // below does.
      e.preventDefault();
    });
    // The banner is 50 stage units high at the bottom, so it spans y 650 to 700; window y 337 is
    // stage y 674, inside it.
    rt->adverts().showBanner("banner", 320, 50);
    // A 600x350 window: the banner's middle (stage 600, 675) is at window (300, 337).
    pushMouse(SDL_MOUSEBUTTONDOWN, 300, 337);
    pushMouse(SDL_MOUSEBUTTONUP, 300, 337);
    pushMouse(SDL_MOUSEBUTTONDOWN, 300, 100);  // beside it: the game's
    pushMouse(SDL_MOUSEBUTTONUP, 300, 100);
    // Later, over the game, the interstitial: the first back key closes it, the second is
    // the game's.
    rt::Runtime* raw = rt.get();
    // The wait lets the queued taps be handled before the interstitial covers the game.
    rt->stage().delay(200, [raw] {
      raw->adverts().showInterstitial();
      pushEscape();
      pushEscape();
    });
    rt->stage().delay(600, [raw] { raw->host().exit(); });
    return rt;
  };
  sdlapp::Options o = windowOptions(600, 350);
  o.ads = "ready";
  EXPECT_EQ(sdlapp::run(o, make, rt::makeFakeServices(nullptr)), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"tap", "key back"}));
}

// Full screen on an X server without a window manager (these tests run on Xvfb alone):
// nothing carries out a full-screen request there, yet the window covers the display, the
// picture fills it and a tap maps through the window's real size.
TEST(WindowLoop, FullScreenCoversTheDisplayWithoutAWindowManager) {
  constexpr rt::Colour kCorner1{250, 0, 0, 255}, kCorner2{0, 0, 250, 255};
  struct {
    SDL_Rect display{};
    x11probe::Seen x11;
    std::vector<rt::Point> taps;  // stage positions the game was given
  } seen;
  auto make = [&](rt::Services s) {
    auto rt = std::make_unique<rt::Runtime>(std::move(s));
    rt::Runtime* raw = rt.get();
    auto all = scene::box(0, 0, 1200, 700, {30, 30, 30, 255});
    all->on(rt::Ev::Click, "log", [&seen, raw](rt::PointerEvent& e) {
      seen.taps.push_back(e.stage);
      raw->host().exit();
    });
    rt->stage().addChild(all);
    rt->stage().addChild(scene::box(0, 0, 50, 50, kCorner1));
    rt->stage().addChild(scene::box(1150, 650, 50, 50, kCorner2));
    // As the game does at its start.
    rt->host().setStage(rt::StageAlign::TopLeft, rt::StageScale::ExactFit,
                        rt::DisplayState::FullScreenInteractive);
    rt->stage().delay(300, [raw, &seen] {
      SDL_Window* win = dynamic_cast<sdlapp::SdlHost&>(raw->host()).window();
      SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(win), &seen.display);
      seen.x11 = x11probe::look(win, seen.display);
      // Three quarters across, a quarter down the screen.
      const SDL_Rect& b = seen.display;
      x11probe::click(win, b.x + b.w * 3 / 4 - seen.x11.x, b.y + b.h / 4 - seen.x11.y);
    });
    rt->stage().delay(5000, [raw] { raw->host().exit(); });  // when the tap never comes
    return rt;
  };
  sdlapp::Options o = windowOptions(0, 0);
  o.fullscreen = true;
  ASSERT_EQ(sdlapp::run(o, make, rt::makeFakeServices(nullptr)), 0);
  const SDL_Rect& b = seen.display;
  ASSERT_GT(b.w, 0);
  ASSERT_EQ(seen.x11.error, "");
  EXPECT_EQ(seen.x11.x, b.x);
  EXPECT_EQ(seen.x11.y, b.y);
  EXPECT_EQ(seen.x11.w, b.w);
  EXPECT_EQ(seen.x11.h, b.h);
  EXPECT_EQ(seen.x11.topLeft, 0xfa0000ul);
  EXPECT_EQ(seen.x11.bottomRight, 0x0000faul);
  ASSERT_EQ(seen.taps.size(), 1u);
  EXPECT_NEAR(seen.taps[0].x, 900, 1);
  EXPECT_NEAR(seen.taps[0].y, 175, 1);
}

TEST(NoDisplay, WindowedPlayIsRefusedWhereNothingWouldShow) {
  const char* was = std::getenv("SDL_VIDEODRIVER");
  // Copied because setenv may invalidate the text getenv returned; afterwards the pointer only
  // tells whether the variable was set.
  std::string saved = was ? was : "";
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  auto make = [](rt::Services s) { return std::make_unique<rt::Runtime>(std::move(s)); };
  testing::internal::CaptureStderr();
  int rc = sdlapp::run(windowOptions(300, 175), make, rt::makeFakeServices(nullptr));
  std::string err = testing::internal::GetCapturedStderr();
  // Put back before the checks, so later tests in this process get the video driver they started
  // with. A variable that was unset is removed, not left empty.
  if (was) {
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_VIDEODRIVER");
  }
  EXPECT_EQ(rc, 1);
  EXPECT_NE(err.find("no display to show the window on"), std::string::npos) << err;
}

TEST(SdlHost, RecordsTheStageSetUpKeepsAwakeAndRequestsExit) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* w = SDL_CreateWindow("host", 0, 0, 200, 100, 0);
  ASSERT_NE(w, nullptr) << SDL_GetError();
  {
    // A desktop window asked for on the command line stays a window.
    sdlapp::SdlHost host(w, false);
    // Empty until the game sets up its stage; the request is then recorded even though the window
    // does not follow it.
    EXPECT_FALSE(host.displayState().has_value());
    host.setStage(rt::StageAlign::TopLeft, rt::StageScale::ExactFit,
                  rt::DisplayState::FullScreenInteractive);
    EXPECT_EQ(host.displayState(), rt::DisplayState::FullScreenInteractive);
    // SDL's desktop fullscreen flag contains this bit too, so the mask rules out both kinds of
    // fullscreen.
    EXPECT_EQ(SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN, 0u);

    host.setKeepAwake(true);
    EXPECT_TRUE(host.keepAwake());
    // Keeping awake is the reverse of SDL's setting: the screen saver is disabled while it is on.
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    host.setKeepAwake(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());

    EXPECT_EQ(host.bytesLoaded(), host.bytesTotal());
    EXPECT_FALSE(host.exitRequested());
    host.exit();
    EXPECT_TRUE(host.exitRequested());
  }
  // The inner block has already ended the host, which was given this window, so the window goes
  // after its user and before the video subsystem.
  SDL_DestroyWindow(w);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
