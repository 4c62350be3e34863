// so1: the tile-swap door. A deal button lays twenty tiles in a random order; two taps
// swap two tiles, and each swap is tested 300 ms later on the tiles as they are then. Whole
// when tile k shows piece k, with pieces 16 and 20 in either order; the door then opens
// 300 ms after the test.
#pragma once

#include <array>
#include <memory>

#include "engine/pattern_clip.h"

namespace rooms {

class so1 : public engine::PatternClip {
 public:
  using Faces = std::array<int, 21>;  // index 1 .. 20: the piece each tile shows

  bool dealt() const { return dealt_; }
  // Whether the tiles at `f` make the whole picture.
  static bool whole(const Faces& f);

 protected:
  void created() override;
  void onEnd() override;

 private:
  void deal();
  void tile(int n);
  void disarmTiles();
  Faces faces() const;
  rt::Clip* tileClip(int n) const;

  bool dealt_ = false;
  bool count_ = false;
  int str1_ = 0;
  int cf1_ = 0;
  // The tiles as the clip was left: what a test still pending when the view has gone reads.
  std::shared_ptr<Faces> left_ = std::make_shared<Faces>();
};

// The door that holds so1: closed on frame 1 (open at once when open1 is set), open on
// frame 3, whose doorway leads to "bg2".
class Level5Door : public engine::PatternClip {
 public:
  void closed();
  void open();
};

}  // namespace rooms
