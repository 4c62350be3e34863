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

// Reads the artwork of `assetsDir` into a runtime whose classes are registered, as the game
// does: the shell's now, each room's when the room is first created, when the room is also
// checked. Throws rt::LoadError.
void readArtwork(rt::Runtime& rt, const std::string& assetsDir);

// Throws rt::LoadError when the artwork is bad and NothingStarted when it starts nothing.
// With `artwork`, the library read from `assetsDir` is kept there and used again by later
// calls, which then read no files. A room's artwork is read, and the room checked, when the
// room is first created; a bad file then throws rt::LoadError from that creation.
std::unique_ptr<rt::Runtime> makeApplication(rt::Services services, const std::string& assetsDir,
                                             std::shared_ptr<rt::Library>* artwork = nullptr);

// Reads and checks every artwork file of `assetsDir` as the game does: the shell's, and each
// room's on top of the shell's alone, so that no room leans on another's symbols. Throws
// rt::LoadError.
void checkArtwork(const std::string& assetsDir);

}  // namespace app
