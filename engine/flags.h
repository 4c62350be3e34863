// Room flags by name: Boolean and integer members and numbered families (n1 .. n27),
// readable and writable by name and exposed as fields (`room.NAME`). A room declares each
// member flag once, with ROOM_FLAG(name) or ROOM_COUNTER(name, start), which makes the
// member and registers it under its own name.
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

  // Registers a member flag under its name. A name already taken keeps its first flag;
  // the second declaration is a problem (problems()).
  void add(const std::string& name, bool* p);
  void add(const std::string& name, int* p);
  // A family prefix1 .. prefix<count>, all false; index 0 is unused. A prefix declared
  // again keeps its first family, whose members the names already point into.
  void family(const std::string& prefix, int count);
  // The declarations that could not be kept, one line each, naming the flag.
  const std::vector<std::string>& problems() const { return problems_; }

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
  // Whether the name is an integer flag (a counter).
  bool isCounter(const std::string& name) const;

 private:
  struct Ref {
    bool* b = nullptr;
    int* i = nullptr;
  };
  struct Family {
    std::unique_ptr<bool[]> bits;
    int count = 0;
  };
  bool claim(const std::string& name, Ref ref);

  rt::Fields& fields_;
  std::vector<std::string> problems_;
  std::map<std::string, Ref> refs_;
  std::map<std::string, Family> families_;
};

// A Boolean room flag, registered under its name when the room is built.
class Flag {
 public:
  Flag(FlagTable& table, const char* name, bool start = false) : v_(start) { table.add(name, &v_); }
  Flag(const Flag&) = delete;
  Flag& operator=(const Flag&) = delete;
  operator bool() const { return v_; }  // NOLINT: a flag reads as a Boolean
  Flag& operator=(bool v) {
    v_ = v;
    return *this;
  }

 private:
  bool v_;
};

// An integer room flag (a counter), registered under its name when the room is built.
class Counter {
 public:
  Counter(FlagTable& table, const char* name, int start = 0) : v_(start) { table.add(name, &v_); }
  Counter(const Counter&) = delete;
  Counter& operator=(const Counter&) = delete;
  operator int() const { return v_; }  // NOLINT: a counter reads as an integer
  Counter& operator=(int v) {
    v_ = v;
    return *this;
  }
  Counter& operator+=(int d) { return *this = v_ + d; }
  Counter& operator-=(int d) { return *this = v_ - d; }
  Counter& operator++() { return *this += 1; }
  Counter& operator--() { return *this -= 1; }

 private:
  int v_;
};

}  // namespace engine

// Declares a room's Boolean flag member `name` (false at the start) under its own name.
#define ROOM_FLAG(name) \
  ::engine::Flag name { \
    flags(), #name      \
  }
// Declares a room's integer flag member `name` starting at `start`.
#define ROOM_COUNTER(name, start) \
  ::engine::Counter name {        \
    flags(), #name, start         \
  }
