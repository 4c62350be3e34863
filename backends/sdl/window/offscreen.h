// Pictures of the stage without a display: the window's own renderer (Renderer) drawing
// through SDL's software renderer into a memory surface, written out as a PNG. Needs no
// video subsystem, so it works wherever the game runs headlessly.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "runtime/display.h"

namespace ads {
class SimAdverts;
}

namespace sdlapp {

class Renderer;

// Writes what `renderer` shows (`w`×`h` pixels) to a PNG file; false when it cannot (the
// reason is in SDL_GetError()).
bool savePng(SDL_Renderer* renderer, int w, int h, const std::string& file);

class OffscreenShot {
 public:
  // A picture of `w`×`h` pixels (the stage size unless given). Throws std::runtime_error
  // when SDL cannot make the surface or the renderer.
  explicit OffscreenShot(int w = static_cast<int>(rt::Stage::kWidth),
                         int h = static_cast<int>(rt::Stage::kHeight));
  ~OffscreenShot();
  OffscreenShot(const OffscreenShot&) = delete;
  OffscreenShot& operator=(const OffscreenShot&) = delete;

  // Draws the stage, and over it the adverts when given, as the window would, and writes
  // the picture to `file`. Throws std::runtime_error saying why when it cannot be written.
  void write(const rt::Stage& stage, const ads::SimAdverts* adverts, const std::string& file);

 private:
  void release();

  int w_, h_;
  bool ttf_ = false, img_ = false;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;  // kept between pictures with its text textures
};

}  // namespace sdlapp
