/*
 * Draws a random order of whole numbers, keeps it by position and shows chosen values as the
 * frames of numbered clips.
 */
#include "engine/deal.h"

#include "common/random_number.h"
#include "runtime/runtime.h"

namespace engine {

Deal Deal::draw(rt::Runtime& rt, int low, int high) {
  return Deal(common::randomNumber::generateRandom(rt.random(), low, high));
}

int Deal::at(int i) const {
  return i >= 0 && i < size() ? values_[static_cast<std::size_t>(i)] : 0;
}

void Deal::show(rt::DisplayObject& holder, const std::string& prefix, int first,
                const std::vector<int>& positions) const {
  const int count = positions.empty() ? size() : static_cast<int>(positions.size());
  for (int k = 0; k < count; ++k) {
    const int value = at(positions.empty() ? k : positions[static_cast<std::size_t>(k)]);
    // at() gives 0 outside the deal, so such a piece keeps its frame; a dealt value of 0 is
    // skipped likewise.
    if (value <= 0) continue;
    auto* piece = holder.find(prefix + std::to_string(first + k));
    if (auto* clip = piece ? piece->asClip() : nullptr) clip->gotoAndStop(value);
  }
}

}  // namespace engine
