// The hand cursor over every control a room offers: every object shown that takes presses or
// clicks shows the hand (it, or an object above it, has the hand cursor), on every view and
// in every close-up panel opened.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/room_config.h"
#include "runtime/display.h"

namespace roomtest {

// Appends the dotted path below `o` of each shown object with a press or click handler that
// shows no hand cursor: neither it nor an object between it and `o` has it.
inline void withoutHand(const rt::DisplayObject& o, std::vector<std::string>& out,
                        const std::string& path = "", bool hand = false) {
  if (!o.visible) return;
  hand = hand || o.hand;
  if (!hand && !path.empty() && (o.hasAny(rt::Ev::Down) || o.hasAny(rt::Ev::Click))) {
    out.push_back(path);
  }
  const auto& kids = o.children();
  for (std::size_t i = 0; i < kids.size(); ++i) {
    const std::string name = kids[i]->name.empty() ? "#" + std::to_string(i) : kids[i]->name;
    withoutHand(*kids[i], out, path.empty() ? name : path + "." + name, hand);
  }
}

// Every control without the hand, as "where: path": on each view of the room (in frame
// order), and in each close-up panel opened from the hub, first on a new room and then on
// one with every Boolean flag set but those `kept` clear. `armMs` is waited after each
// entry and opening, for controls armed late.
template <class H>
std::vector<std::string> controlsWithoutHand(const std::vector<std::string>& kept, double armMs) {
  std::vector<std::string> out, seen;
  // Each control once, where it was first found without the hand.
  auto collect = [&out, &seen](H& h, const std::string& where) {
    std::vector<std::string> bad;
    withoutHand(*h.room, bad);
    for (const std::string& b : bad) {
      if (std::find(seen.begin(), seen.end(), b) != seen.end()) continue;
      seen.push_back(b);
      out.push_back(where + ": " + b);
    }
  };
  for (bool all : {false, true}) {
    auto prepare = [&](H& h) {
      if (!all) return;
      for (const std::string& f : h.room->fieldNames()) {
        if (!h.room->flags().has(f) || h.room->flags().isCounter(f)) continue;
        if (std::find(kept.begin(), kept.end(), f) == kept.end()) h.room->flags().set(f, true);
      }
    };
    const std::string state = all ? "every flag, " : "no flag, ";
    {
      H h;
      prepare(h);
      std::vector<std::pair<int, std::string>> views;
      for (const auto& [label, frame] : h.room->symbol()->labels) views.emplace_back(frame, label);
      std::sort(views.begin(), views.end());
      for (const auto& view : views) {
        h.go(view.second);
        h.wait(armMs);
        collect(h, state + "view " + view.second);
      }
    }
    const std::vector<engine::PanelSpec> panels = H().room->config().panels;
    for (const engine::PanelSpec& panel : panels) {
      H h;
      prepare(h);
      h.give(panel.item);
      if (!h.room->holds(panel.examinable)) continue;
      h.select(panel.item);
      h.wait(armMs);
      if (!h.room->panelOpen()) out.push_back(state + panel.panel.get() + " does not open");
      collect(h, state + panel.panel.get());
    }
  }
  return out;
}

}  // namespace roomtest
