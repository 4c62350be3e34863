// Load checks of a room's artwork names: numbered names against the ranges the room's code
// reads, and the numbered pieces a puzzle symbol must hold.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "runtime/artwork.h"

namespace engine {

// Names made of `prefix` and a number the code reads back in low .. high.
struct NumberedName {
  const char* prefix;
  int low, high;
};

// Walks the placements under `sym` (and the symbols they place) and reports each numbered
// name outside its range as "<path>: <prefix> number <n> is outside <low> .. <high>". The
// first rule whose prefix is followed by digits only decides; longer prefixes go first.
void numberedNameProblems(const rt::Library& lib, const rt::Symbol& sym,
                          std::span<const NumberedName> rules, std::vector<std::string>& out);

// Reports each of prefix1 .. prefix<count> missing from `puzzle`, and each piece numbered
// above count; `name` is how the messages call the puzzle, and a null puzzle is missing.
void pieceProblems(const rt::Symbol* puzzle, const std::string& name, const std::string& prefix,
                   int count, std::vector<std::string>& out);

}  // namespace engine
