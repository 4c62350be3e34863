// The game shell's entry points for the application.
#pragma once

#include "runtime/runtime.h"

namespace shell {

// Registers the shell's classes (Mainclass, PreloaderClass, the link buttons).
void registerClasses(rt::ClassRegistry& classes);
// Creates Mainclass on the stage (the artwork must be loaded) and exposes the `shell`
// fields and the `room` fields of the current room.
void start(rt::Runtime& rt);

}  // namespace shell
