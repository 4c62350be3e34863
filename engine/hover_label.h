// HoverLabel: a label shown while the pointer is over one of a set of items (the bar
// items). The pointer coming over an item shows the label with that item's caption (an item
// without a caption shows none); leaving the item tweens its scale back to the rest scale
// and hides the label.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display.h"

namespace engine {

struct HoverSpec {
  std::string label;  // path below the holder of the label clip ("name_mc")
  std::string text;   // path below the label of its text field ("name_txt")
  double restScale = 1;
  double outMs = 850;
};

class HoverLabel {
 public:
  // The caption of an item, or none when the item shows no label.
  using Caption = std::function<std::optional<std::string>(rt::DisplayObject& item)>;

  // `holder` (the room) owns the label and the kit; `key` names the handlers on the items.
  HoverLabel(rt::DisplayObject& holder, HoverSpec spec, Caption caption,
             std::string key = "zoomin");
  HoverLabel(const HoverLabel&) = delete;
  HoverLabel& operator=(const HoverLabel&) = delete;

  // Wires the pointer coming over `item`; wiring again keeps one handler.
  void wire(rt::DisplayObject& item);
  // Wires the children prefix1 .. prefix<count> of `parent`.
  void wire(rt::DisplayObject& parent, const std::string& prefix, int count);

  void zoomin(rt::DisplayObject& item);
  void zoomout(rt::DisplayObject& item);
  // The item the pointer came over last (`mc`), or nullptr.
  rt::DisplayObject* current() const { return current_.lock().get(); }
  rt::DisplayObject* label() const;

 private:
  rt::DisplayObject& holder_;
  HoverSpec spec_;
  Caption caption_;
  std::string key_;
  std::weak_ptr<rt::DisplayObject> current_;
};

}  // namespace engine
