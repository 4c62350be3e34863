/*
 * Maps flag names to pointers at the Booleans and integers themselves, so access by name reaches
 * the same variable the room's code uses. Both add() overloads and family() register through
 * claim(), where the first declaration of a name wins and a later one is only recorded as a
 * problem. The pointers are raw, so a registered flag must keep its address while the table is in
 * use.
 */
#include "engine/flags.h"

namespace engine {

bool FlagTable::claim(const std::string& name, Ref ref) {
  if (!refs_.emplace(name, ref).second) {
    problems_.push_back("flag \"" + name + "\" is declared twice");
    return false;
  }
  return true;
}

void FlagTable::add(const std::string& name, bool* p) {
  // Only a claimed name becomes a field, so field and table lead to the same variable.
  if (claim(name, Ref{p, nullptr})) fields_.field(name, p);
}

void FlagTable::add(const std::string& name, int* p) {
  if (claim(name, Ref{nullptr, p})) fields_.field(name, p);
}

void FlagTable::family(const std::string& prefix, int count) {
  if (prefix.empty() || count <= 0) return;
  auto [it, fresh] = families_.try_emplace(prefix);
  if (!fresh) {
    problems_.push_back("flag family \"" + prefix + "\" is declared again (" + prefix + "1 .. " +
                        prefix + std::to_string(count) + ")");
    return;
  }
  Family& f = it->second;
  // The extra slot lets member n sit at bits[n]: a count of 27 allocates 28, all false. Names and
  // fields point into this array, so it must not be reallocated.
  f.bits = std::make_unique<bool[]>(static_cast<std::size_t>(count) + 1);
  f.count = count;
  for (int n = 1; n <= count; ++n) add(prefix + std::to_string(n), &f.bits[n]);
}

bool FlagTable::get(const std::string& name) const {
  auto it = refs_.find(name);
  if (it == refs_.end()) return false;
  return it->second.b ? *it->second.b : *it->second.i != 0;
}

int FlagTable::getInt(const std::string& name) const {
  auto it = refs_.find(name);
  if (it == refs_.end()) return 0;
  return it->second.b ? (*it->second.b ? 1 : 0) : *it->second.i;
}

bool FlagTable::set(const std::string& name, bool v) {
  auto it = refs_.find(name);
  if (it == refs_.end()) return false;
  // On a counter this replaces the count: true turns 5 into 1.
  if (it->second.b)
    *it->second.b = v;
  else
    *it->second.i = v ? 1 : 0;
  return true;
}

bool FlagTable::setInt(const std::string& name, int v) {
  auto it = refs_.find(name);
  if (it == refs_.end()) return false;
  // A Boolean keeps only zero or nonzero, so 3 reads back as 1.
  if (it->second.i)
    *it->second.i = v;
  else
    *it->second.b = v != 0;
  return true;
}

bool* FlagTable::at(const std::string& prefix, int n) {
  auto it = families_.find(prefix);
  if (it == families_.end() || n < 1 || n > it->second.count) return nullptr;
  return &it->second.bits[n];
}

bool FlagTable::test(const std::string& prefix, int n) const {
  auto it = families_.find(prefix);
  if (it == families_.end() || n < 1 || n > it->second.count) return false;
  return it->second.bits[n];
}

bool FlagTable::isCounter(const std::string& name) const {
  auto it = refs_.find(name);
  return it != refs_.end() && it->second.i != nullptr;
}

// An empty condition holds. Unknown names read as false, so "!name" holds for a name never
// registered.
bool FlagTable::holds(const std::vector<std::string>& condition) const {
  for (const std::string& term : condition) {
    if (!term.empty() && term[0] == '!') {
      if (get(term.substr(1))) return false;
    } else if (!get(term)) {
      return false;
    }
  }
  return true;
}

}  // namespace engine
