// One term of a rule table's condition, parsed: a flag, its negation, a counter or a clip's
// frame compared with a number. Parsing is shared by the tests at play and the load check.
#pragma once

#include <optional>
#include <string>

namespace engine {

struct Term {
  enum class Op { Set, Clear, Eq, Ne, Lt, Le, Gt, Ge };
  std::string name;    // flag or counter name, or the clip's path for a frame term
  bool frame = false;  // "path.frame OP N"
  Op op = Op::Set;
  int value = 0;

  // Whether `v` (a counter's value, a clip's frame, or 0/1 for a flag) satisfies the term.
  bool test(int v) const;
};

// The term, or nothing when it is not one of the forms a condition may hold.
std::optional<Term> parseTerm(const std::string& text);

}  // namespace engine
