/*
 * Routes each SDL event to the adverts first and to the runtime when the adverts do not take it.
 * handle() keeps one owner of the pressed pointer in source_: the first accepted press claims it,
 * and only the matching release frees it, so mouse and fingers cannot interleave their presses.
 * Positions pass through the viewport before either receiver sees them, so both work in stage
 * units.
 */
#include "backends/sdl/window/input.h"

#include "backends/ads/sim_adverts.h"

namespace sdlapp {

bool handCursorWanted(rt::Runtime& rt) {
  rt::DisplayObject* t = rt.handTarget();
  // The object last under the pointer, unless the tree changed under a still pointer.
  if (!t || t->ended() || !t->shownOnStage()) t = rt.hitTest(rt.pointer());
  // The hand flag counts for the whole subtree, so the search climbs from the hit object to the
  // root.
  for (rt::DisplayObject* o = t; o; o = o->parent()) {
    if (o->hand) return true;
  }
  return false;
}

void Input::down(rt::Point windowPos, const Viewport& vp) {
  rt::Point p = vp.toStage(windowPos);
  // A true result means the adverts consumed the press, and the game must not see it.
  if (adverts_ && adverts_->pointerDown(p)) return;
  rt_.pointerDown(p);
}

void Input::up(rt::Point windowPos, const Viewport& vp) {
  rt::Point p = vp.toStage(windowPos);
  if (adverts_ && adverts_->pointerUp(p)) return;
  rt_.pointerUp(p);
}

void Input::move(rt::Point windowPos, const Viewport& vp) {
  rt::Point p = vp.toStage(windowPos);
  if (adverts_ && adverts_->pointerMove(p)) return;
  rt_.pointerMove(p);
}

void Input::handle(const SDL_Event& e, const Viewport& vp) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL also reports touches as mouse events; the finger events already carry them.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      // A mouse press during a touch is ignored; its release then fails the source_ test below.
      if (source_ != Source::None) break;
      source_ = Source::Mouse;
      down({static_cast<double>(e.button.x), static_cast<double>(e.button.y)}, vp);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (source_ != Source::Mouse) break;
      source_ = Source::None;
      up({static_cast<double>(e.button.x), static_cast<double>(e.button.y)}, vp);
      break;
    case SDL_MOUSEMOTION:
      // Motion with no button held still passes, which keeps hovering and the hand cursor working.
      if (e.motion.which == SDL_TOUCH_MOUSEID || source_ == Source::Finger) break;
      move({static_cast<double>(e.motion.x), static_cast<double>(e.motion.y)}, vp);
      break;
    case SDL_FINGERDOWN:
      if (source_ != Source::None) break;  // one pointer: a second finger is ignored
      source_ = Source::Finger;
      finger_ = e.tfinger.fingerId;
      // Touch positions are normalised to 0..1 over the window.
      move({e.tfinger.x * vp.width, e.tfinger.y * vp.height}, vp);
      // The move above comes first because a finger does not hover: the runtime learns the new
      // position before the press. At 0.5 across an 800-wide window both get x = 400.
      down({e.tfinger.x * vp.width, e.tfinger.y * vp.height}, vp);
      break;
    case SDL_FINGERMOTION:
      if (source_ != Source::Finger || e.tfinger.fingerId != finger_) break;
      move({e.tfinger.x * vp.width, e.tfinger.y * vp.height}, vp);
      break;
    case SDL_FINGERUP:
      if (source_ != Source::Finger || e.tfinger.fingerId != finger_) break;
      // Lifting another finger never gets here, so it cannot end the press.
      source_ = Source::None;
      up({e.tfinger.x * vp.width, e.tfinger.y * vp.height}, vp);
      break;
    case SDL_KEYDOWN:
      // Holding the key down counts as one press.
      if (e.key.repeat) break;
      if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
          e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
        // A showing interstitial takes the back key (and closes); the game never opens a
        // dialog hidden behind it.
        if (adverts_ && adverts_->backKey()) break;
        rt_.keyDown("back");
      }
      break;
    case SDL_WINDOWEVENT:
      // Comparing with focused_ drops repeated notices, so the runtime hears only real changes.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !focused_) {
        focused_ = true;
        rt_.focusChanged(true);
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && focused_) {
        focused_ = false;
        rt_.focusChanged(false);
      }
      break;
    default:
      break;
  }
}

}  // namespace sdlapp
