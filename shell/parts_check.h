// The parts of the shell's artwork that its code wires: checked once at start, so that a
// renamed or missing button stops the start with its name instead of leaving a dead screen.
#pragma once

#include "runtime/artwork.h"

namespace shell {

// Throws rt::LoadError naming the first part of the Mainclass symbol that the shell needs
// and the artwork lacks (or has of the wrong kind: a text field, a two-frame toggle).
void checkShellParts(const rt::Library& library);

}  // namespace shell
