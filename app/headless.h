// Headless play: the application on the virtual clock with headless services (real store
// and HTTP, recorded sound, links and host, fake adverts), played by the script driver.
#pragma once

#include "app/options.h"
#include "runtime/driver.h"

namespace app {

// Makes the application for every start of the driver (the first and each restart). The
// artwork is read at the first start; restarts reuse it.
rt::Driver::Factory headlessFactory(const Options& opt);

// Draws pictures for the script's `shot` command with the window's renderer, offscreen
// (the window module is loaded at the first picture).
rt::Driver::Shooter stageShooter();

// Plays opt.script ("-": standard input). Returns the driver's exit code, or 2 when the
// script cannot be read.
int runHeadless(const Options& opt);

}  // namespace app
