/*
 * Remembers the display state and keep-awake setting last asked for and passes them to SDL, at
 * once if there is a window, otherwise from attach().
 */
#include "backends/sdl/window/sdl_host.h"

#include <SDL.h>

#include <cstdio>

namespace sdlapp {

SdlHost::SdlHost(SDL_Window* window, bool fullscreenAllowed)
    : window_(window), fullscreenAllowed_(fullscreenAllowed) {}

void SdlHost::attach(SDL_Window* window) {
  window_ = window;
  if (state_) apply(*state_);
  if (keepAwake_) SDL_DisableScreenSaver();
}

void SdlHost::setStage(rt::StageAlign, rt::StageScale, rt::DisplayState state) {
  // Stored even when apply() does nothing, so displayState() gives the request, not the window's
  // actual mode.
  state_ = state;
  apply(state);
}

void SdlHost::apply(rt::DisplayState state) {
  if (!window_ || !fullscreenAllowed_) return;
  Uint32 flags =
      state == rt::DisplayState::FullScreenInteractive ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  // The mask has two bits, one shared with SDL_WINDOW_FULLSCREEN, so compare the whole masked
  // value; a match needs no mode switch.
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == flags) return;
  if (SDL_SetWindowFullscreen(window_, flags) != 0) {
    std::fprintf(stderr, "wendlow: cannot change full screen mode: %s\n", SDL_GetError());
  }
}

void SdlHost::setKeepAwake(bool on) {
  keepAwake_ = on;
  if (!window_) return;  // applied when the window is attached
  if (on) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace sdlapp
