// The clip of close-up 4 and the clues of close-ups 8 and 9: hotspots clicked in turn that
// uncover item 8 or reveal a clue, each also turning its panel item's icon.
#pragma once

#include <string>

#include "engine/pattern_clip.h"

namespace rooms {

// Close-up 4 (item 4): zs10 uncovers zs11, which uncovers item 8; the icon follows.
class Level5Panel4Clip : public engine::PatternClip {
 public:
  void first();
  void second();
  void uncovered();

 private:
  void arm(const char* hotspot, int next);
};

// A clue of close-up 8 or 9: a click on its hotspot sets the clue flag and shows frame 2,
// whose script turns the panel item's icon to frame 2.
class Level5Clue : public engine::PatternClip {
 public:
  void hidden();
  void revealed();

 protected:
  virtual std::string hotspot() const = 0;
  virtual std::string clueFlag() const = 0;
  virtual int panelItem() const = 0;
};

// Close-up 8's clue: the wheel position, which the wheel lock needs read (open14).
class Level5Clue8 : public Level5Clue {
 protected:
  std::string hotspot() const override { return "zs12"; }
  std::string clueFlag() const override { return "open14"; }
  int panelItem() const override { return 8; }
};

// Close-up 9's clue: the symbol pattern, which the symbol lock needs read (open15).
class Level5Clue9 : public Level5Clue {
 protected:
  std::string hotspot() const override { return "zs13"; }
  std::string clueFlag() const override { return "open15"; }
  int panelItem() const override { return 9; }
};

}  // namespace rooms
