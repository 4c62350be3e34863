/*
 * Shows a caption while the pointer is on an item and returns the item to its rest scale when it
 * leaves. The over handler from wire() calls zoomin, which records the item and attaches an out
 * handler; that one calls zoomout, which detaches it once the pointer has really left. The
 * handlers capture this, so the object must outlive their use.
 */
#include "engine/hover_label.h"

#include "runtime/runtime.h"

namespace engine {

namespace {
// Whether `obj` is `item` or lies inside it.
bool within(const rt::DisplayObject* obj, const rt::DisplayObject& item) {
  // A null obj skips the loop and counts as outside.
  for (; obj; obj = obj->parent()) {
    if (obj == &item) return true;
  }
  return false;
}
}  // namespace

HoverLabel::HoverLabel(rt::DisplayObject& holder, HoverSpec spec, Caption caption, std::string key)
    : holder_(holder), spec_(std::move(spec)), caption_(std::move(caption)), key_(std::move(key)) {}

rt::DisplayObject* HoverLabel::label() const {
  return spec_.label.empty() ? nullptr : holder_.find(spec_.label);
}

void HoverLabel::wire(rt::DisplayObject& item) {
  item.on(rt::Ev::Over, key_, [this](rt::PointerEvent& e) {
    if (e.current) zoomin(*e.current);
  });
}

void HoverLabel::wire(rt::DisplayObject& parent, const std::string& prefix, int count) {
  for (int n = 1; n <= count; ++n) {
    if (auto* item = parent.child(prefix + std::to_string(n))) wire(*item);
  }
}

void HoverLabel::zoomin(rt::DisplayObject& item) {
  // Held weakly, so current() gives null once the item is destroyed.
  current_ = item.weak_from_this();
  // Without a caption the label is left untouched, but the out handler below is still attached, so
  // the scale still returns to rest.
  if (auto text = caption_ ? caption_(item) : std::nullopt) {
    if (auto* l = label()) {
      l->visible = true;
      if (auto* f = l->find(spec_.text); f && f->asText()) f->asText()->setText(*text);
    }
  }
  item.on(rt::Ev::Out, key_ + ".out", [this](rt::PointerEvent& e) {
    if (e.current) zoomout(*e.current);
  });
}

void HoverLabel::zoomout(rt::DisplayObject& item) {
  rt::Runtime* rt = item.runtime();
  // Leaving a child of the item for the item itself (or another of its children) is not
  // leaving the item.
  if (rt && !item.ended() && within(rt->handTarget(), item)) return;
  item.off(rt::Ev::Out, key_ + ".out");
  if (auto mc = current_.lock(); mc && rt) {
    rt->tweens().to(*mc, {{rt::Prop::ScaleX, spec_.restScale}, {rt::Prop::ScaleY, spec_.restScale}},
                    spec_.outMs);
  }
  if (auto* l = label()) l->visible = false;
}

}  // namespace engine
