// Wiring of the shell's buttons: a hand cursor and one handler, on a button that may be
// missing from the screen's artwork.
#pragma once

#include <functional>
#include <string>

#include "runtime/display.h"

namespace shell {

inline void wireButton(rt::DisplayObject* button, rt::Ev ev, const std::string& key,
                       std::function<void()> fn) {
  if (!button) return;
  button->hand = true;
  button->on(ev, key, [fn = std::move(fn)](rt::PointerEvent&) { fn(); });
}

}  // namespace shell
