// Assembles the application: a runtime on the given services, the artwork, the game's
// classes, and the game started on the stage.
#pragma once

#include <memory>
#include <string>

#include "runtime/runtime.h"

namespace app {

// Throws rt::LoadError when the artwork is bad; nothing starts then.
std::unique_ptr<rt::Runtime> makeApplication(rt::Services services, const std::string& assetsDir);

}  // namespace app
