// The real application host on SDL: stage set-up, keep-awake through SDL's screen-saver
// control, and exit, which the main loop carries out once the current call has returned.
// Until a window is attached it only keeps what it is asked (and calls no SDL).
#pragma once

#include <optional>

#include "runtime/services.h"

struct SDL_Window;

namespace sdlapp {

class SdlHost : public rt::Host {
 public:
  // `window` may be null (nothing to apply); `fullscreenAllowed` is false for a desktop
  // window asked for on the command line, which stays a window whatever the game asks.
  SdlHost(SDL_Window* window, bool fullscreenAllowed);

  // The window, once it is open: the display state asked for before then is applied.
  void attach(SDL_Window* window);

  void setStage(rt::StageAlign align, rt::StageScale scale, rt::DisplayState state) override;
  void setKeepAwake(bool on) override;
  void exit() override { exitRequested_ = true; }
  // The whole application is in the binary: always fully loaded.
  double bytesLoaded() const override { return 1; }
  double bytesTotal() const override { return 1; }

  bool exitRequested() const { return exitRequested_; }
  SDL_Window* window() const { return window_; }
  bool keepAwake() const { return keepAwake_; }
  // The last stage set-up asked for, if any. Top-left exact fit is how the window always
  // draws, so only the display state has something to apply.
  std::optional<rt::DisplayState> displayState() const { return state_; }

 private:
  void apply(rt::DisplayState state);

  SDL_Window* window_;
  bool fullscreenAllowed_;
  bool exitRequested_ = false;
  bool keepAwake_ = false;
  std::optional<rt::DisplayState> state_;
};

}  // namespace sdlapp
