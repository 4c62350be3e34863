// Finds the game's font file (DejaVu Sans) through fontconfig.
#pragma once

#include <string>

namespace sdlapp {

// Path of the best match for `family`, or "" when fontconfig finds no file.
std::string findFontFile(const std::string& family = "DejaVu Sans");

}  // namespace sdlapp
