/*
 * Passes the request to sdlapp::run, moving its services out.
 */
#include "backends/sdl/module/window_module.h"

extern "C" __attribute__((visibility("default"))) int wendlow_run_window(
    sdlapp::WindowRequest& request) {
  return sdlapp::run(request.window, request.makeApp, std::move(request.services));
}
