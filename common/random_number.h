// randomNumber: deals a range of integers in random order. At every draw the lowest and the
// highest of the values left are half as likely as each of the others.
#pragma once

#include <vector>

#include "runtime/services.h"

namespace common {

class randomNumber {
 public:
  // Every integer from `low` to `high`, both included, once each, in the order drawn from
  // `random`; empty when `low` > `high`.
  static std::vector<int> generateRandom(rt::Random& random, int low, int high);
};

}  // namespace common
