/*
 * Deals a range of integers by drawing positions from a shrinking pool and moving each pick to the
 * result.
 */
#include "common/random_number.h"

#include <cmath>
#include <cstdint>

namespace common {

std::vector<int> randomNumber::generateRandom(rt::Random& random, int low, int high) {
  std::vector<int> result;
  if (low > high) return result;
  const std::int64_t count = static_cast<std::int64_t>(high) - low + 1;
  std::vector<int> pool;
  pool.reserve(static_cast<std::size_t>(count));
  for (std::int64_t v = low; v <= high; ++v) pool.push_back(static_cast<int>(v));
  result.reserve(pool.size());
  while (!pool.empty()) {
    const double m = static_cast<double>(pool.size() - 1);
    double r = random.next();
    // A generator outside [0, 1) must not pick outside the pool.
    if (!std::isfinite(r) || r < 0) r = 0;
    // Rounds to the nearest position: with four values left m is 3, and r = 0.5 picks position 2.
    double pick = std::floor(r * m + 0.5);
    if (pick > m) pick = m;
    const auto k = static_cast<std::size_t>(pick);
    result.push_back(pool[k]);
    // Erasing keeps the pool sorted, so its ends stay the lowest and highest values.
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
  }
  return result;
}

}  // namespace common
