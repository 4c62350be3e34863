// Tells whether a new frame would look different from the last one presented. A signature
// covers everything drawing reads: the shown tree's positions, scales, alpha, looks, texts,
// drawn lines, glows and clips, the adverts' state and the output size. While it stays the
// same the window presents nothing and sleeps until the next frame is due.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/display.h"

namespace ads {
class SimAdverts;
}

namespace sdlapp {

// A 64-bit signature of what drawing `root` shows; hidden and fully transparent subtrees
// count as one mark whatever they hold.
std::uint64_t pictureSignature(const rt::DisplayObject& root);

class IdleWatch {
 public:
  // True when the picture differs from the one of the last call that returned true, on
  // the first call, and after forget(). `adverts` may be null.
  bool changed(const rt::Stage& stage, const ads::SimAdverts* adverts, int outW, int outH);
  // The shown picture was lost (window exposed or resized): the next frame is drawn.
  void forget() { last_.reset(); }

 private:
  std::optional<std::uint64_t> last_;
};

}  // namespace sdlapp
