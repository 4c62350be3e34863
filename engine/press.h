// press: wires a child of a clip as a one-tap control, the commonest way a room's clip
// takes a press.
#pragma once

#include <functional>
#include <string>

#include "runtime/display.h"

namespace engine {

// Gives `child` of `holder` the hand cursor and `fn` on press; the press hides it first
// when `hides` is set. Nothing happens when `holder` has no such child.
void press(rt::DisplayObject& holder, const std::string& child, std::function<void()> fn,
           bool hides = true);

}  // namespace engine
