// The game's window: opens the SDL window, fills in the real host and the simulated advert
// service, starts the game through `makeApp` and runs the main loop until the game exits or
// the window is closed. Also renders a single screenshot at a given virtual time.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/runtime.h"

namespace sdlapp {

struct Options {
  int width = 0, height = 0;  // desktop window size; 0: the stage size
  bool fullscreen = true;
  std::string screenshot;  // write a PNG of the window at `atMs` and exit
  double atMs = 0;
  std::string ads = "after=30000";  // never | ready | after=MS
  std::string storeDir;
};

// Returns the process exit code: 0 after a clean exit, 1 when the window or the game could
// not start (or the screenshot could not be written), 2 for a bad option.
int run(const Options&, std::function<std::unique_ptr<rt::Runtime>(rt::Services)> makeApp,
        rt::Services services);

}  // namespace sdlapp
