// The clips of level 5 that open on a click or by a flag and then offer items or ways on:
// the drawer of "zoom6" (item 1), the cover of "zoom4" (items 14 and 17), the shelf of
// "zoom15" (item 2, once the switch has been worked) and the cabinet of "zoom8" (the ways
// to "zoom10" and "zoom11", once the key has been turned).
#pragma once

#include "engine/pattern_clip.h"
#include "runtime/registry.h"

namespace rooms {

// A clip whose hotspot opens it on a click, setting its flag; open, it offers its items.
class Level5ClickOpener : public engine::PatternClip {
 public:
  void closed();  // frame 1: the hotspot armed; open at once once the flag is set
  void open();    // frame 2: the pick-ups armed, each hidden once taken

 protected:
  virtual const char* hotspot() const = 0;
  virtual const char* openFlag() const = 0;
};

class Level5Drawer : public Level5ClickOpener {
 public:
  static void define(rt::ClassRegistry& reg);

 protected:
  const char* hotspot() const override { return "zs2"; }
  const char* openFlag() const override { return "open8"; }
};

class Level5Cover : public Level5ClickOpener {
 public:
  static void define(rt::ClassRegistry& reg);

 protected:
  const char* hotspot() const override { return "zs1"; }
  const char* openFlag() const override { return "open7"; }
};

class Level5Shelf : public engine::PatternClip {
 public:
  static void define(rt::ClassRegistry& reg);
  void closed();  // frame 1: the box and bt pictures served; open once open11 is set
  void open();    // frame 2: item 2 offered
};

class Level5Cabinet : public engine::PatternClip {
 public:
  static void define(rt::ClassRegistry& reg);
  void closed();  // frame 1: open at once once use4 is set
  void open();    // frame 5: the ways to "zoom10" and "zoom11"; the taken items' pictures hidden

  static constexpr int kOpen = 5;
};

}  // namespace rooms
