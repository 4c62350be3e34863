// Room flags by name: Boolean and integer members and numbered families (n1 .. n27),
// readable and writable by name and exposed as fields (`room.NAME`).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/fields.h"

namespace engine {

class FlagTable {
 public:
  explicit FlagTable(rt::Fields& fields) : fields_(fields) {}
  FlagTable(const FlagTable&) = delete;
  FlagTable& operator=(const FlagTable&) = delete;

  // Registers a member flag under its name.
  void add(const std::string& name, bool* p);
  void add(const std::string& name, int* p);
  // A family prefix1 .. prefix<count>, all false; index 0 is unused.
  void family(const std::string& prefix, int count);

  bool has(const std::string& name) const { return refs_.count(name) != 0; }
  // False (0) for an unknown name.
  bool get(const std::string& name) const;
  int getInt(const std::string& name) const;
  // Setting an unknown name does nothing and returns false.
  bool set(const std::string& name, bool v);
  bool setInt(const std::string& name, int v);
  // Member `n` of a family, or nullptr when out of range.
  bool* at(const std::string& prefix, int n);
  bool test(const std::string& prefix, int n) const;
  // Whether every term of a condition holds ("name", "!name").
  bool holds(const std::vector<std::string>& condition) const;

 private:
  struct Ref {
    bool* b = nullptr;
    int* i = nullptr;
  };
  struct Family {
    std::unique_ptr<bool[]> bits;
    int count = 0;
  };
  rt::Fields& fields_;
  std::map<std::string, Ref> refs_;
  std::map<std::string, Family> families_;
};

}  // namespace engine
