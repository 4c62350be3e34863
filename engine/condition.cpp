/*
 * Turns the text of one condition into a Term and tests values against it. parseTerm looks for a
 * comparison first and falls back to a bare or negated flag name; text that fits neither gives no
 * term. Term::test never looks anything up: the caller fetches the value that `name` and `frame`
 * point to.
 */
#include "engine/condition.h"

#include <cctype>
#include <charconv>

namespace engine {

namespace {

bool isName(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.') return false;
  }
  return true;
}

std::string trim(const std::string& s) {
  std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

bool Term::test(int v) const {
  switch (op) {
    case Op::Set:
      return v != 0;
    case Op::Clear:
      return v == 0;
    case Op::Eq:
      return v == value;
    case Op::Ne:
      return v != value;
    case Op::Lt:
      return v < value;
    case Op::Le:
      return v <= value;
    case Op::Gt:
      return v > value;
    case Op::Ge:
      return v >= value;
  }
  return false;
}

std::optional<Term> parseTerm(const std::string& text) {
  // Two-character operators come first: were "<" tried before "<=", "a<=3" would leave "=3" as its
  // number and be refused.
  static const std::pair<const char*, Term::Op> kOps[] = {
      {"==", Term::Op::Eq}, {"!=", Term::Op::Ne}, {"<=", Term::Op::Le},
      {">=", Term::Op::Ge}, {"<", Term::Op::Lt},  {">", Term::Op::Gt}};
  Term t;
  for (const auto& [sym, op] : kOps) {
    std::size_t at = text.find(sym);
    if (at == std::string::npos) continue;
    t.name = trim(text.substr(0, at));
    std::string rhs = trim(text.substr(at + std::string(sym).size()));
    auto [end, ec] = std::from_chars(rhs.data(), rhs.data() + rhs.size(), t.value);
    // The number must fill the whole right side, so "3x", an empty side and a value too big for
    // int are all refused.
    if (ec != std::errc() || end != rhs.data() + rhs.size()) return std::nullopt;
    t.op = op;
    const std::string suffix = ".frame";
    if (t.name.size() > suffix.size() &&
        t.name.compare(t.name.size() - suffix.size(), suffix.size(), suffix) == 0) {
      t.frame = true;
      t.name.resize(t.name.size() - suffix.size());
    }
    // Dots are allowed only in a clip's path: "box.dial.frame == 3" becomes path "box.dial" with
    // `frame` set, while "box.dial == 3" is refused.
    if (!isName(t.name) || (!t.frame && t.name.find('.') != std::string::npos)) return std::nullopt;
    return t;
  }
  t.name = trim(text);
  if (!t.name.empty() && t.name[0] == '!') {
    t.op = Term::Op::Clear;
    t.name = t.name.substr(1);
  }
  if (!isName(t.name) || t.name.find('.') != std::string::npos) return std::nullopt;
  return t;
}

}  // namespace engine
