#include "engine/use_target.h"

namespace engine {

void wireTargets(rt::DisplayObject& holder, const std::vector<std::string>& extra) {
  Room* room = roomOf(&holder);
  if (!room) return;
  const RoomNames& nm = room->config().names;
  auto kids = holder.children();
  for (const auto& c : kids) {
    bool named = Room::numberAfter(c->name, nm.target) > 0;
    for (const auto& e : extra) named = named || c->name == e;
    if (!named) continue;
    c->hand = true;
    c->on(rt::Ev::Down, nm.hitfunction, [room](rt::PointerEvent& e) { room->hitfunction(e); });
  }
}

void UseTarget::rest() {
  Room* r = room();
  if (!r) return;
  r->showBlocker(false);
  if (int n = item()) r->syncMultiUse(n);
  onRest();
}

std::function<void()> UseTarget::orphanRest() {
  Room* r = room();
  int n = item();
  if (!r) return {};
  // The room outlives its views, so the room-side effects may run without the clip.
  return [r, n] {
    r->showBlocker(false);
    if (n) r->syncMultiUse(n);
  };
}

void UseTarget::moveRoomLater(const std::string& label, double ms) {
  Room* r = room();
  if (!r) return;
  r->stepDelay(*this, ms >= 0 ? ms : r->config().stepMs, [r, label] { r->goView(label); });
}

void UseTargetGroup::onRest() {
  Room* r = room();
  if (!r || !r->flags().holds(groupServed())) return;
  double ms = groupDelayMs() >= 0 ? groupDelayMs() : r->config().stepMs;
  r->stepDelay(*this, ms, [this, r] {
    r->flags().set(groupFlag(), true);
    groupEffect(*r);
  });
}

}  // namespace engine
