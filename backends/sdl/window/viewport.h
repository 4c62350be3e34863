// Exact fit: the stage is stretched to the window in x and y separately (aspect not kept).
// The same transform maps pointer positions from the window back to the stage.
#pragma once

#include "runtime/display.h"
#include "runtime/geometry.h"

namespace sdlapp {

struct Viewport {
  double width = rt::Stage::kWidth;  // window size in the units of the mapped positions
  double height = rt::Stage::kHeight;

  double scaleX() const { return width / rt::Stage::kWidth; }
  double scaleY() const { return height / rt::Stage::kHeight; }
  rt::Point toWindow(rt::Point stage) const { return {stage.x * scaleX(), stage.y * scaleY()}; }
  rt::Point toStage(rt::Point window) const {
    return {width > 0 ? window.x / scaleX() : 0, height > 0 ? window.y / scaleY() : 0};
  }
};

}  // namespace sdlapp
