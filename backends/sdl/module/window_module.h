// The window module: the window and links backends (with SDL and its image and font
// libraries) built as one shared module that the game binary loads only for windowed play,
// so a headless run links none of them. The real sound service is a further module
// (sound_module.h) that this one loads after the first frame. This header is free of SDL; the
// binary fills a request and calls the module's one entry point.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backends/sdl/window/sdl_app.h"
#include "runtime/runtime.h"

namespace sdlapp {

struct WindowRequest {
  Options window;
  // The services the binary chose (store, HTTP, random numbers, package loader); the
  // window adds the host, the adverts, the sound and the links.
  rt::Services services;
  std::function<std::unique_ptr<rt::Runtime>(rt::Services)> makeApp;
};

// The entry point: runs the window (sdlapp::run) and returns the process exit code.
using RunWindowFn = int (*)(WindowRequest& request);
inline constexpr char kRunWindowSymbol[] = "wendlow_run_window";
// Pictures of the stage for headless play, drawn as the window draws them but offscreen,
// so no display is needed.
class StageShooter {
 public:
  virtual ~StageShooter() = default;
  // Draws the stage and, when `bannerW`×`bannerH` is not empty, the advert banner over it,
  // and writes the PNG `file`. Throws std::runtime_error saying why when it cannot.
  virtual void shoot(const rt::Stage& stage, int bannerW, int bannerH, const std::string& file) = 0;
};

// Makes a shooter; null, with the reason in `error`, when it cannot. The caller owns it.
using MakeShooterFn = StageShooter* (*)(std::string& error);
inline constexpr char kMakeShooterSymbol[] = "wendlow_make_shooter";

// File name of the module, beside the game binary.
inline constexpr char kWindowModuleFile[] = "wendlow-window.so";

}  // namespace sdlapp
