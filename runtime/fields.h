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
using FieldList = std::vector<FieldValue>;
std::string fieldText(const FieldValue& v);
// "[a, b, c]", each element as fieldText shows it.
std::string fieldText(const FieldList& list);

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
  // A list (an array member, a table): read whole by its name, one element as NAME.N
  // (counted from 0, as the list is indexed) and its size as NAME.length.
  void list(const std::string& name, std::function<FieldList()> getter) {
    lists_[name] = std::move(getter);
  }
  template <class T>
  void list(const std::string& name, const std::vector<T>* p) {
    lists_[name] = [p] {
      FieldList out;
      for (const T& v : *p) out.push_back(element(v));
      return out;
    };
  }
  // A field, a list's element or size, or a list as its text; none when unknown.
  std::optional<FieldValue> readField(const std::string& name) const;
  // A whole list; none when `name` is not a list.
  std::optional<FieldList> readList(const std::string& name) const;
  std::vector<std::string> fieldNames() const {
    std::vector<std::string> out;
    for (auto& [k, v] : getters_) out.push_back(k);
    for (auto& [k, v] : lists_) out.push_back(k);
    return out;
  }

 private:
  static FieldValue element(double v) { return v; }
  static FieldValue element(int v) { return static_cast<double>(v); }
  static FieldValue element(bool v) { return v; }
  static FieldValue element(const std::string& v) { return v; }

  std::map<std::string, std::function<FieldValue()>> getters_;
  std::map<std::string, std::function<FieldList()>> lists_;
};

}  // namespace rt
