#include "backends/sdl/window/sdl_app.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <optional>
#include <string>

#include "backends/ads/sim_adverts.h"
#include "backends/sdl/audio/late_sound.h"
#include "backends/sdl/links/sdl_links.h"
#include "backends/sdl/window/font_lookup.h"
#include "backends/sdl/window/frame_pacer.h"
#include "backends/sdl/window/idle_watch.h"
#include "backends/sdl/window/input.h"
#include "backends/sdl/window/offscreen.h"
#include "backends/sdl/window/renderer.h"
#include "backends/sdl/window/sdl_host.h"

namespace sdlapp {

namespace {

double nowMs() {
  static const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 / freq;
}

// SDL, the window and the renderer, released in the right order whatever way run() ends.
struct Video {
  bool sdl = false, ttf = false, img = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  ~Video() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (img) IMG_Quit();
    if (ttf) TTF_Quit();
    if (sdl) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
};

Viewport windowViewport(SDL_Window* w) {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(w, &ww, &wh);
  return {static_cast<double>(ww), static_cast<double>(wh)};
}

void outputSize(SDL_Renderer* r, int& w, int& h) {
  w = h = 0;
  SDL_GetRendererOutputSize(r, &w, &h);
}

// Shows the hand cursor while the pointer is over an object (or a descendant of one) that
// asks for it.
class Cursor {
 public:
  Cursor()
      : arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)),
        hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {}
  ~Cursor() {
    if (arrow_) SDL_FreeCursor(arrow_);
    if (hand_) SDL_FreeCursor(hand_);
  }
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

  // `onAdvert`: the pointer is over an advert, which never shows the hand.
  void update(rt::Runtime& app, bool onAdvert) {
    bool hand = !onAdvert && handCursorWanted(app);
    if (hand == shownHand_) return;
    shownHand_ = hand;
    SDL_Cursor* c = hand ? hand_ : arrow_;
    if (c) SDL_SetCursor(c);
  }

 private:
  SDL_Cursor* arrow_;
  SDL_Cursor* hand_;
  bool shownHand_ = false;
};

// Number of frames after which a benchmark run ends itself (WENDLOW_BENCH_FRAMES); 0: never.
// The first presented frame is announced on stderr so a benchmark can time the start.
long benchFrames() {
  const char* v = std::getenv("WENDLOW_BENCH_FRAMES");
  return v ? std::max(0L, std::strtol(v, nullptr, 10)) : 0L;
}

// SDL's drivers that show nothing: a window on them would run invisibly.
bool showsNothing(const char* driver) {
  std::string d = driver ? driver : "";
  return d == "offscreen" || d.rfind("dummy", 0) == 0;
}

bool losesPicture(const SDL_Event& e) {
  if (e.type != SDL_WINDOWEVENT) return false;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      return true;
    default:
      return false;
  }
}

}  // namespace

int run(const Options& o, std::function<std::unique_ptr<rt::Runtime>(rt::Services)> makeApp,
        rt::Services services) {
  std::optional<ads::AdMode> mode = ads::parseAdMode(o.ads);
  if (!mode) {
    std::fprintf(stderr, "wendlow: bad --ads value '%s' (never, ready or after=MS)\n",
                 o.ads.c_str());
    return 2;
  }
  if (o.width < 0 || o.height < 0 || !std::isfinite(o.atMs) || o.atMs < 0) {
    std::fprintf(stderr, "wendlow: bad window size or time\n");
    return 2;
  }
  const bool shot = !o.screenshot.empty();
  // A screenshot is taken of a desktop window of the asked size, never of the full screen.
  const bool fullscreen = o.fullscreen && !shot;

  Video v;
  // Mouse clicks must not also arrive as touches; touches arriving as mouse clicks are
  // filtered out by Input.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr,
                 "wendlow: no display to open the window on (%s); the window needs a display "
                 "(DISPLAY or WAYLAND_DISPLAY), or play with --headless --script FILE\n",
                 SDL_GetError());
    return 1;
  }
  v.sdl = true;
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "wendlow: cannot start SDL_ttf: %s\n", TTF_GetError());
    return 1;
  }
  v.ttf = true;

  // The advert's ready delay runs on the game's clock, which the loop keeps with real time.
  rt::Runtime* clockOf = nullptr;
  auto hostOwned = std::make_unique<SdlHost>(nullptr, fullscreen);
  auto advertsOwned = std::make_unique<ads::SimAdverts>(
      *mode, [&clockOf] { return clockOf ? clockOf->clock().now() : 0.0; });
  SdlHost* host = hostOwned.get();
  ads::SimAdverts* adverts = advertsOwned.get();
  services.host = std::move(hostOwned);
  services.adverts = std::move(advertsOwned);
  // Without a sound service of the caller's, the real one opens after the first frame.
  backends::LateSound* lateSound = nullptr;
  if (!services.sound) {
    auto late = std::make_unique<backends::LateSound>();
    lateSound = late.get();
    services.sound = std::move(late);
  }
  if (!services.links) services.links = std::make_unique<backends::SdlLinks>();

  // The game starts on a helper thread while this one opens the window, and the font is
  // looked up on another: the first frame waits for the slowest of the three, not for all
  // of them in turn. Starting the game calls no SDL (the host keeps what it is asked until
  // the window is attached), so nothing is shared between the threads until the join.
  std::future<std::string> fontFile =
      std::async(std::launch::async, [] { return findFontFile("DejaVu Sans"); });
  std::future<std::unique_ptr<rt::Runtime>> made = std::async(
      std::launch::async, [&makeApp, &services] { return makeApp(std::move(services)); });
  std::unique_ptr<rt::Runtime> app;
  // Waits for the game; false when it did not start (said on stderr). Bad artwork is
  // thrown on to the caller, which reports it with its own exit code.
  auto joinGame = [&]() -> bool {
    try {
      app = made.get();
    } catch (const rt::LoadError&) {
      throw;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "wendlow: the game could not start: %s\n", e.what());
      return false;
    }
    return app != nullptr;  // null: makeApp has said why
  };

  if (!shot && showsNothing(SDL_GetCurrentVideoDriver())) {
    if (!joinGame()) return 1;
    std::fprintf(stderr,
                 "wendlow: no display to show the window on (SDL video driver \"%s\"); the "
                 "window needs a display (DISPLAY or WAYLAND_DISPLAY), or play with --headless "
                 "--script FILE\n",
                 SDL_GetCurrentVideoDriver());
    return 1;
  }

  int w = o.width > 0 ? o.width : static_cast<int>(rt::Stage::kWidth);
  int h = o.height > 0 ? o.height : static_cast<int>(rt::Stage::kHeight);
  // Hidden until the game has started, so bad artwork never flashes a window.
  Uint32 flags =
      (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE) | SDL_WINDOW_HIDDEN;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  if (fullscreen) {
    // Full screen is asked of the window manager, and where there is none (a kiosk, a bare
    // X session) nothing carries it out: the window is therefore made borderless over the
    // whole display in the first place.
    SDL_Rect display;
    if (SDL_GetDisplayBounds(0, &display) == 0) {
      x = display.x;
      y = display.y;
      w = display.w;
      h = display.h;
    }
    flags |= SDL_WINDOW_BORDERLESS;
  }
  v.window = SDL_CreateWindow("Wendlow", x, y, w, h, flags);
  if (!v.window) {
    std::fprintf(stderr, "wendlow: cannot open the window: %s\n", SDL_GetError());
    return 1;
  }
  v.renderer = SDL_CreateRenderer(v.window, -1, 0);
  if (!v.renderer) v.renderer = SDL_CreateRenderer(v.window, -1, SDL_RENDERER_SOFTWARE);
  if (!v.renderer) {
    std::fprintf(stderr, "wendlow: cannot create a renderer: %s\n", SDL_GetError());
    return 1;
  }
  if (!joinGame()) return 1;
  clockOf = app.get();
  host->attach(v.window);
  SDL_ShowWindow(v.window);

  Renderer renderer(v.renderer, fontFile.get());
  int outW = 0, outH = 0;
  auto draw = [&] {
    outputSize(v.renderer, outW, outH);
    renderer.drawStage(app->stage(), outW, outH);
    renderer.drawAdverts(*adverts, outW, outH);
  };

  if (shot) {
    if (o.atMs > 0) app->advance(o.atMs);
    draw();
    v.img = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    bool ok = savePng(v.renderer, outW, outH, o.screenshot);
    if (!ok)
      std::fprintf(stderr, "wendlow: cannot write %s: %s\n", o.screenshot.c_str(), SDL_GetError());
    app.reset();
    return ok ? 0 : 1;
  }

  Input input(*app, adverts);
  Cursor cursor;
  IdleWatch idle;
  const long stopAfter = benchFrames();
  long presented = 0;
  auto present = [&] {
    draw();
    SDL_RenderPresent(v.renderer);
    if (++presented == 1 && stopAfter > 0) {
      std::fprintf(stderr, "wendlow: first frame presented\n");
      std::fflush(stderr);
    }
  };

  outputSize(v.renderer, outW, outH);
  idle.changed(app->stage(), adverts, outW, outH);
  present();
  // The sound device and the music come after the first frame: the window shows at once.
  if (lateSound) lateSound->open(o.openSound ? o.openSound(o.sounds) : nullptr);
  FramePacer pacer(nowMs(), rt::Runtime::kFps);
  auto done = [&] {
    return input.quitRequested() || host->exitRequested() ||
           (stopAfter > 0 && pacer.framesRun() >= stopAfter);
  };
  while (!done()) {
    SDL_Event e;
    while (!done() && SDL_PollEvent(&e)) {
      if (losesPicture(e)) idle.forget();
      input.handle(e, windowViewport(v.window));
    }
    if (done()) break;
    int n = pacer.step(nowMs());
    if (n > 0) {
      app->advanceFrames(n);
      if (done()) break;
      // An unchanged picture is not drawn again: an idle screen costs next to nothing.
      outputSize(v.renderer, outW, outH);
      if (idle.changed(app->stage(), adverts, outW, outH)) present();
    } else {
      double wait = pacer.nextDueMs() - nowMs();
      SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(std::ceil(wait))));
    }
    cursor.update(*app, adverts->covers(app->pointer()));
  }
  // The window leaves the screen and the sound stops as soon as the game ends; closing
  // the game's store and shutting the libraries down come after, unseen.
  SDL_HideWindow(v.window);
  if (app->services().sound) app->services().sound->stopAll();
  app.reset();
  return 0;
}

}  // namespace sdlapp
