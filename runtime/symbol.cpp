/*
 * Searches the spans in order, so where two overlap the first wins.
 */
#include "runtime/symbol.h"

namespace rt {

const Look* Symbol::lookAt(int frame) const {
  for (auto& span : looks) {
    if (frame >= span.first && frame <= span.last) return &span.look;
  }
  return nullptr;
}

}  // namespace rt
