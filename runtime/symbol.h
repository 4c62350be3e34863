// Artwork data of one symbol: its timeline (frames, labels), the children it places on
// frame spans, and its looks per frame. Loaded from assets/*.json by artwork.h.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/look.h"

namespace rt {

struct TextSpec {
  Rect box{0, 0, 100, 24};
  std::string text;
  double size = 18;
  Colour colour{255, 255, 255, 255};
  TextAlign align = TextAlign::Left;
};

// A child placed on a span of its parent's frames, with its properties when created.
struct Placement {
  std::string name;    // instance name ("" for decorations)
  std::string symbol;  // symbol to create; empty for a text field
  bool isText = false;
  TextSpec textSpec;
  int first = 1;  // frame span, both included
  int last = 1;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
  bool visible = true;
  std::string where;  // JSON pointer of the placement, for messages
};

struct LookSpan {
  int first = 1;
  int last = 1;
  Look look;
};

struct Symbol {
  std::string name;
  std::string className;  // registered C++ class; empty for plain artwork
  std::string file;       // file it came from, for messages
  std::string where;      // JSON pointer of the symbol
  int frames = 1;
  std::map<std::string, int> labels;
  std::vector<std::string> frameLabels;  // index 1..frames; "" when unlabelled
  std::vector<Placement> children;
  std::vector<LookSpan> looks;
  std::optional<Rect> hitArea;   // replaces the shapes for hit testing
  std::optional<Rect> clipRect;  // clips drawing and hit testing of the children
  bool autoplay = false;         // starts playing when created
  bool hand = false;             // hand cursor when created
  bool tapChildren = true;       // children take taps themselves
  bool tapEnabled = true;        // the clip itself takes taps

  // The look shown on `frame`, or nullptr.
  const Look* lookAt(int frame) const;
  // The frame of a label, or 0.
  int frameOf(const std::string& label) const {
    auto it = labels.find(label);
    return it == labels.end() ? 0 : it->second;
  }
};

}  // namespace rt
