// Fields of game objects readable by name (the script driver's `shell.NAME` and
// `room.NAME`). Each game class registers the members it exposes.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rt {

using FieldValue = std::variant<double, bool, std::string>;
std::string fieldText(const FieldValue& v);

class Fields {
 public:
  virtual ~Fields() = default;
  void field(const std::string& name, int* p) {
    getters_[name] = [p] { return FieldValue(static_cast<double>(*p)); };
  }
  void field(const std::string& name, double* p) {
    getters_[name] = [p] { return FieldValue(*p); };
  }
  void field(const std::string& name, bool* p) {
    getters_[name] = [p] { return FieldValue(*p); };
  }
  void field(const std::string& name, std::string* p) {
    getters_[name] = [p] { return FieldValue(*p); };
  }
  void field(const std::string& name, std::function<FieldValue()> getter) {
    getters_[name] = std::move(getter);
  }
  std::optional<FieldValue> readField(const std::string& name) const {
    auto it = getters_.find(name);
    if (it == getters_.end()) return std::nullopt;
    return it->second();
  }
  std::vector<std::string> fieldNames() const {
    std::vector<std::string> out;
    for (auto& [k, v] : getters_) out.push_back(k);
    return out;
  }

 private:
  std::map<std::string, std::function<FieldValue()>> getters_;
};

}  // namespace rt
