// Deal: a random order of the whole numbers low .. high, drawn with the shell's random
// permutation from the runtime's random source (so `--seed` repeats it), and shown on
// puzzle pieces as the frames they show.
#pragma once

#include <string>
#include <vector>

#include "runtime/display.h"

namespace rt {
class Runtime;
}

namespace engine {

class Deal {
 public:
  Deal() = default;
  explicit Deal(std::vector<int> values) : values_(std::move(values)) {}
  // A new deal of low .. high (empty when low > high).
  static Deal draw(rt::Runtime& rt, int low, int high);

  const std::vector<int>& values() const { return values_; }
  int size() const { return static_cast<int>(values_.size()); }
  bool empty() const { return values_.empty(); }
  // The value at position i, counted from 0; 0 outside the deal.
  int at(int i) const;

  // Piece prefix<first + k> of `holder` shows the frame of the value at position
  // positions[k] (at position k when `positions` is empty), for every position; the prefix
  // may be a dotted path ("door2.puzl.card"). Missing pieces and positions outside the
  // deal are skipped.
  void show(rt::DisplayObject& holder, const std::string& prefix, int first,
            const std::vector<int>& positions = {}) const;

 private:
  std::vector<int> values_;
};

}  // namespace engine
