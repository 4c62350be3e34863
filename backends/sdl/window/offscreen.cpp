/*
 * Renders a stage into a memory surface and saves its pixels as a PNG. The constructor acquires
 * the libraries, surface and renderers in dependency order. write() reuses them for each picture,
 * and release() undoes whatever was acquired, even after a partial construction.
 */
#include "backends/sdl/window/offscreen.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>

#include "backends/sdl/window/renderer.h"

namespace sdlapp {

bool savePng(SDL_Renderer* r, int w, int h, const std::string& file) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (!s) return false;
  // Rows may be padded, so the pitch is passed: 5 pixels take 15 bytes but a 16-byte row.
  bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) == 0 &&
            IMG_SavePNG(s, file.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

OffscreenShot::OffscreenShot(int w, int h) : w_(w), h_(h) {
  auto fail = [this](const std::string& what) {
    // Read before release(), whose SDL calls could replace it; release() is needed because a
    // throwing constructor skips the destructor.
    std::string why = what + ": " + SDL_GetError();
    release();
    throw std::runtime_error(why);
  };
  if (TTF_Init() != 0) fail("cannot start the font library");
  ttf_ = true;
  // The same PNG writer as the window's screenshot.
  img_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  // The pixel format of a 24-bit X window, which the window's software renderer draws into.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  if (!surface_) fail("cannot make a picture of " + std::to_string(w) + "x" + std::to_string(h));
  sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdl_) fail("cannot make the software renderer");
  renderer_ = std::make_unique<Renderer>(sdl_);
}

OffscreenShot::~OffscreenShot() {
  release();
}

void OffscreenShot::release() {
  // Users go before what they use: Renderer's textures belong to sdl_, which draws into surface_.
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
  if (img_) IMG_Quit();
  if (ttf_) TTF_Quit();
  sdl_ = nullptr;
  surface_ = nullptr;
  img_ = ttf_ = false;
}

void OffscreenShot::write(const rt::Stage& stage, const ads::SimAdverts* adverts,
                          const std::string& file) {
  // Clears the previous picture first, as the surface is reused.
  renderer_->drawStage(stage, w_, h_);
  if (adverts) renderer_->drawAdverts(*adverts, w_, h_);
  if (!savePng(sdl_, w_, h_, file)) throw std::runtime_error(SDL_GetError());
}

}  // namespace sdlapp
