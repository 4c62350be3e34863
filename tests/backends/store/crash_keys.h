// The keys the crash test writes: enough long keys that one commit spans several pages of
// the database, so a torn transaction would show as keys holding different counters.
#pragma once

#include <cstdio>
#include <string>

namespace crashtest {

inline constexpr int kKeys = 120;

inline std::string key(int i) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%03d", i);
  return "counter-" + std::string(buf) + "-" + std::string(80, 'k');
}

}  // namespace crashtest
