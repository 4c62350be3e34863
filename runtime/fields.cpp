#include "runtime/fields.h"

#include <cmath>
#include <sstream>

namespace rt {

std::string fieldText(const FieldValue& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  if (auto* s = std::get_if<std::string>(&v)) return "\"" + *s + "\"";
  double d = std::get<double>(v);
  if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) {
    return std::to_string(static_cast<long long>(d));
  }
  std::ostringstream os;
  os.precision(10);
  os << d;
  return os.str();
}

}  // namespace rt
