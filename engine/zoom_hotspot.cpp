/*
 * Attaches a handler that keeps its own copy of the zoom and looks up the room when the event
 * fires, setting flag and visibility before the view changes.
 */
#include "engine/zoom_hotspot.h"

namespace engine {

void wireZoom(rt::DisplayObject* hotspot, const Zoom& zoom) {
  if (!hotspot) return;
  hotspot->hand = true;
  hotspot->on(zoom.on, "zoom", [zoom](rt::PointerEvent& e) {
    Room* room = roomOf(e.current);
    if (!room) return;
    if (!zoom.flag.empty()) room->flags().set(zoom.flag, true);
    if (zoom.hide && e.current) e.current->visible = false;
    room->goView(zoom.view);
  });
}

}  // namespace engine
