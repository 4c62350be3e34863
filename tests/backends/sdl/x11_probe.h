// What the X server itself (not SDL's idea of it) says of an SDL window, and input sent to it
// as X delivers it. Kept apart: X's headers define names that clash with the tests'.
#pragma once

#include <SDL.h>

#include <string>

namespace x11probe {

struct Seen {
  std::string error;                           // empty when the window could be asked
  int x = -1, y = -1, w = 0, h = 0;            // the window's place and size on the root window
  unsigned long topLeft = 0, bottomRight = 0;  // screen pixels 2 px in from `area`'s corners
};

Seen look(SDL_Window* window, const SDL_Rect& area);
// Moves the pointer to a point of the window and clicks the left button there.
void click(SDL_Window* window, int x, int y);

}  // namespace x11probe
