// Turns SDL events into the runtime's input: mouse and touch as the one pointer (mapped from
// window to stage through the exact-fit transform), Escape and the Android back key as the
// back key, window focus changes, and the window's close request. Taps on the advert banner
// and on a showing interstitial, and the back key while the interstitial shows, go to the
// adverts, not to the game.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "backends/sdl/window/viewport.h"
#include "runtime/runtime.h"

namespace ads {
class SimAdverts;
}

namespace sdlapp {

// Whether the pointer is over an object that asks for the hand cursor, or over a
// descendant of one.
bool handCursorWanted(rt::Runtime& rt);

class Input {
 public:
  // `adverts` may be null.
  Input(rt::Runtime& rt, ads::SimAdverts* adverts) : rt_(rt), adverts_(adverts) {}

  // `window` is the window's size in the units of SDL's mouse positions.
  void handle(const SDL_Event& e, const Viewport& window);

  bool quitRequested() const { return quit_; }
  bool focused() const { return focused_; }

 private:
  enum class Source { None, Mouse, Finger };
  void down(rt::Point windowPos, const Viewport& vp);
  void up(rt::Point windowPos, const Viewport& vp);
  void move(rt::Point windowPos, const Viewport& vp);

  rt::Runtime& rt_;
  ads::SimAdverts* adverts_;
  Source source_ = Source::None;  // what holds the pointer down
  SDL_FingerID finger_ = 0;
  bool focused_ = true;  // the window starts with focus; only changes are reported
  bool quit_ = false;
};

}  // namespace sdlapp
