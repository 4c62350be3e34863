#include "engine/use_target.h"

namespace engine {

void wireTargets(rt::DisplayObject& holder, const std::vector<std::string>& extra) {
  Room* room = roomOf(&holder);
  if (!room) return;
  const RoomNames& nm = room->config().names;
  auto kids = holder.children();
  for (const auto& c : kids) {
    bool named = room->targetOf(c->name).second > 0;
    for (const auto& e : extra) named = named || c->name == e;
    if (!named) continue;
    c->hand = true;
    c->on(rt::Ev::Down, nm.hitfunction, [room](rt::PointerEvent& e) { room->hitfunction(e); });
  }
}

void UseTarget::rest() {
  Room* r = room();
  if (!r) return;
  r->lowerBlockers(*this);
  if (int n = item()) r->syncMultiUse(n);
  onRest();
}

std::function<void()> UseTarget::orphanRest() {
  Room* r = room();
  int n = item();
  if (!r) return {};
  // The room outlives its views, so the room-side effects may run without the clip; the
  // clip's blocker reasons go as those of a gone clip.
  return [r, n] {
    r->lowerBlockers(*r);
    if (n) r->syncMultiUse(n);
  };
}

void UseTarget::moveRoomLater(const std::string& label, double ms) {
  Room* r = room();
  if (!r) return;
  r->stepDelay(*this, ms >= 0 ? ms : r->config().stepMs.get(), [r, label] { r->goView(label); });
}

void UseTargetGroup::onRest() {
  Room* r = room();
  if (!r || !r->holds(groupServed())) return;
  double ms = groupDelayMs() >= 0 ? groupDelayMs() : r->config().stepMs.get();
  // The effect touches the room only; a room-owned one runs even after the clip is gone,
  // on the clip object kept alive for the call.
  std::shared_ptr<rt::DisplayObject> keep =
      groupOwner() == Owner::Room ? shared_from_this() : nullptr;
  auto fire = [this, r, keep] {
    r->flags().set(groupFlag(), true);
    groupEffect(*r);
  };
  r->stepDelay(*this, ms, fire, fire, groupOwner());
}

}  // namespace engine
