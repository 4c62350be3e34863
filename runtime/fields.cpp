/*
 * Turns registered getters into values on request, and values into display text. A read by name
 * tries the single fields, then whole lists, then a list's size or element; it calls the getter
 * afresh, so the result is a copy of that moment.
 */
#include "runtime/fields.h"

#include <cmath>
#include <sstream>

namespace rt {

std::string fieldText(const FieldValue& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  if (auto* s = std::get_if<std::string>(&v)) return "\"" + *s + "\"";
  double d = std::get<double>(v);
  // These tests also keep the cast to long long in range: 3.0 prints as 3, while 1e15 and
  // infinities go to the stream.
  if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) {
    return std::to_string(static_cast<long long>(d));
  }
  std::ostringstream os;
  os.precision(10);
  os << d;
  return os.str();
}

std::string fieldText(const FieldList& list) {
  std::string out = "[";
  for (std::size_t i = 0; i < list.size(); ++i) out += (i ? ", " : "") + fieldText(list[i]);
  return out + "]";
}

std::optional<FieldValue> Fields::readField(const std::string& name) const {
  if (auto it = getters_.find(name); it != getters_.end()) return it->second();
  if (auto whole = readList(name)) return fieldText(*whole);
  // Splitting at the last dot lets list names contain dots: "a.b.0" is element 0 of "a.b".
  const auto dot = name.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  auto list = readList(name.substr(0, dot));
  if (!list) return std::nullopt;
  const std::string part = name.substr(dot + 1);
  if (part == "length") return static_cast<double>(list->size());
  // Nine digits at most keep stoul from throwing on overflow.
  if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const std::size_t i = std::stoul(part);
  if (i >= list->size()) return std::nullopt;
  return (*list)[i];
}

std::optional<FieldList> Fields::readList(const std::string& name) const {
  auto it = lists_.find(name);
  if (it == lists_.end()) return std::nullopt;
  return it->second();
}

}  // namespace rt
