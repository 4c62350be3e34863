// Where the game keeps its progress when no --store is given.
#pragma once

#include <string>

namespace app {

// The platform's place for the game's data, as SDL_GetPrefPath("Wendlow", "Wendlow") names
// it on Linux: $XDG_DATA_HOME/Wendlow/Wendlow/, else $HOME/.local/share/Wendlow/Wendlow/;
// "" when neither variable is set. Worked out here so that the binary needs no SDL; the
// folder is not created.
std::string defaultStoreDir();

}  // namespace app
