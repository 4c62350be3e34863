// The load check of level 4's scene clips: every control and pick-up their classes arm must
// lie in their artwork on the frame that arms it, so that a broken artwork file stops the
// game from starting instead of leaving the room one that cannot be finished.
#pragma once

#include <string>
#include <vector>

#include "runtime/artwork.h"

namespace rooms::l4 {

// Appends "<class>: <child> is missing on frame <n>" for each such child the artwork of a
// scene clip class lacks, and "<class>: no artwork" for a class without a symbol.
void sceneControlProblems(const rt::Library& lib, std::vector<std::string>& out);

}  // namespace rooms::l4
