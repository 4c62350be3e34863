// Assembles the application: a runtime on the given services, the artwork, the game's
// classes, and the game started on the stage.
#pragma once

#include <memory>
#include <string>

#include "runtime/artwork.h"
#include "runtime/runtime.h"

namespace app {

// The artwork was read but holds no game to start (an empty or incomplete assets folder);
// the game has said so on stderr already.
class NothingStarted : public rt::LoadError {
 public:
  explicit NothingStarted(const std::string& assetsDir)
      : rt::LoadError(assetsDir, "", "the artwork starts no game") {}
};

// Throws rt::LoadError when the artwork is bad and NothingStarted when it starts nothing.
// With `artwork`, the library read from `assetsDir` is kept there and used again by later
// calls, which then read no files.
std::unique_ptr<rt::Runtime> makeApplication(rt::Services services, const std::string& assetsDir,
                                             std::shared_ptr<rt::Library>* artwork = nullptr);

}  // namespace app
