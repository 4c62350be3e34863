/*
 * Both entry points find a room and a clip, then share one loop that plays the true steps in list
 * order; if either is missing the result is 0.
 */
#include "engine/state_restore.h"

namespace engine {

namespace {
int run(Room& room, rt::Clip& clip, const std::vector<RestoreStep>& steps) {
  int shown = 0;
  // Showing a frame may run a script that discards the clip, so each true step checks this weak
  // reference before touching it again.
  std::weak_ptr<rt::DisplayObject> alive = clip.weak_from_this();
  for (const RestoreStep& s : steps) {
    if (!room.holds({s.flag})) continue;
    auto c = alive.lock();
    if (!c || c->ended()) break;  // a frame script moved the room away
    clip.gotoAndStop(s.frame);
    shown = s.frame;
  }
  return shown;
}
}  // namespace

int restore(Room& room, const std::string& path, const std::vector<RestoreStep>& steps) {
  rt::DisplayObject* obj = room.part(path);
  rt::Clip* clip = obj ? obj->asClip() : nullptr;
  return clip ? run(room, *clip, steps) : 0;
}

int restore(rt::Clip& clip, const std::vector<RestoreStep>& steps) {
  Room* room = roomOf(&clip);
  return room ? run(*room, clip, steps) : 0;
}

}  // namespace engine
