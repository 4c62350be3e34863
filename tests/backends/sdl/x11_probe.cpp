/*
 * Both entry points take the X display and window id out of the SDL window and use SDL's own
 * connection. One reads geometry and pixels back from the root window, the other sends synthetic
 * pointer events that SDL meets in its normal event queue.
 */
#include "x11_probe.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace x11probe {

namespace {

bool x11Of(SDL_Window* window, Display*& d, Window& w) {
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo fails unless the caller has filled in the version first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  d = info.info.x11.display;
  w = info.info.x11.window;
  return true;
}

}  // namespace

Seen look(SDL_Window* window, const SDL_Rect& area) {
  Seen seen;
  Display* d = nullptr;
  Window w = 0;
  if (!x11Of(window, d, w)) {
    seen.error = "not an X window";
    return seen;
  }
  // Waits until the server has handled every request buffered so far, so the reads below include
  // them.
  XSync(d, False);
  XWindowAttributes attr;
  XGetWindowAttributes(d, w, &attr);
  Window child;
  // Attributes give a position relative to the parent window; translating (0, 0) gives the place
  // on the root.
  XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &seen.x, &seen.y, &child);
  seen.w = attr.width;
  seen.h = attr.height;
  XImage* img = XGetImage(d, DefaultRootWindow(d), area.x, area.y, static_cast<unsigned>(area.w),
                          static_cast<unsigned>(area.h), AllPlanes, ZPixmap);
  if (!img) {
    seen.error = "cannot read the screen";
    return seen;
  }
  seen.topLeft = XGetPixel(img, 2, 2) & 0xffffff;
  // With a width of 1200 this reads column 1197, two in from the last, 1199.
  seen.bottomRight = XGetPixel(img, area.w - 3, area.h - 3) & 0xffffff;
  XDestroyImage(img);
  return seen;
}

void click(SDL_Window* window, int x, int y) {
  Display* d = nullptr;
  Window w = 0;
  if (!x11Of(window, d, w)) return;
  Window root = DefaultRootWindow(d);
  XEvent e{};
  e.xmotion.type = MotionNotify;
  e.xmotion.display = d;
  e.xmotion.window = w;
  e.xmotion.root = root;
  e.xmotion.x = x;
  e.xmotion.y = y;
  e.xmotion.same_screen = True;
  XSendEvent(d, w, True, PointerMotionMask, &e);
  for (int type : {ButtonPress, ButtonRelease}) {
    XEvent b{};
    b.xbutton.type = type;
    b.xbutton.display = d;
    b.xbutton.window = w;
    b.xbutton.root = root;
    b.xbutton.x = x;
    b.xbutton.y = y;
    b.xbutton.button = Button1;
    b.xbutton.same_screen = True;
    // X reports the buttons held just before an event, so only the release carries the mask.
    if (type == ButtonRelease) b.xbutton.state = Button1Mask;
    XSendEvent(d, w, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &b);
  }
  XFlush(d);
}

}  // namespace x11probe
