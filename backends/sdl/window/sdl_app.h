// The game's window: fills in the real host, the simulated adverts and (when not given) the
// sound (Options::openSound's, after the first frame) and the real links, starts the game
// through `makeApp`, opens the SDL window and runs the main loop until the game exits or the
// window is closed. Also renders a single screenshot at a given virtual time. A window on a
// driver that shows nothing is refused.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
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
  // Library sounds by name, opened with the sound device after the first frame is shown
  // (when the services given to run() bring no sound service of their own).
  std::map<std::string, std::filesystem::path> sounds;
  // Opens the real sound service on `sounds`, then; empty (or null from it): no sound.
  std::function<std::unique_ptr<rt::Sound>(const std::map<std::string, std::filesystem::path>&)>
      openSound;
};

// Returns the process exit code: 0 after a clean exit, 1 when the window or the game could
// not start (or the screenshot could not be written), 2 for a bad option. `makeApp` may
// throw (the message is printed) or return null once it has said why it cannot start.
int run(const Options&, std::function<std::unique_ptr<rt::Runtime>(rt::Services)> makeApp,
        rt::Services services);

}  // namespace sdlapp
