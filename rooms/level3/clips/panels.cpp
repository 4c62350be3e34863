/*
 * Sets up the close-up panels: a target panel waits for its item or shows the served picture,
 * while the opened contents move through frames by spots and targets.
 */
#include "rooms/level3/clips/panels.h"

namespace rooms::l3 {

void TargetPanel::created() {
  stop();
  usable(*this, target(), kind());
  if (!flag(served())) return;
  if (auto* t = child(target())) t->visible = false;
  if (auto* p = child(picture()); p && p->asClip()) p->asClip()->gotoAndStop(servedFrame());
}

void Opened::spot(const char* flagName, const char* child, int next) {
  // An empty name means the frame has no flag, as in OpenedBy::first().
  if (*flagName) setFlag(flagName);
  opens(*this, child, next);
}

void Opened::target(const char* flagName, const char* child, int kind) {
  if (*flagName) setFlag(flagName);
  usable(*this, child, kind);
}

void Opened::offer(const char* flagName) {
  if (*flagName) setFlag(flagName);
  engine::offerPickups(*this);
}

}  // namespace rooms::l3
