// Load checks of numbered artwork names and puzzle pieces.
#include "engine/artwork_names.h"

#include "engine/room.h"

namespace engine {

namespace {

// Checks the named children of sym against the rules and descends into their symbols, adding each
// name to the dotted path shown in a problem. An unnamed child is skipped together with what lies
// below it.
void walk(const rt::Library& lib, const rt::Symbol& sym, std::span<const NumberedName> rules,
          const std::string& path, std::vector<std::string>& out, int depth) {
  // Ends the recursion when a symbol contains itself, directly or through others.
  if (depth > 12) return;
  for (const rt::Placement& pl : sym.children) {
    if (pl.name.empty()) continue;
    const std::string here = path.empty() ? pl.name : path + "." + pl.name;
    for (const NumberedName& r : rules) {
      const std::string prefix = r.prefix;
      if (pl.name.size() <= prefix.size() || pl.name.compare(0, prefix.size(), prefix) != 0)
        continue;
      // Another prefix when letters follow ("hitobj" under "hit").
      if (pl.name.find_first_not_of("0123456789", prefix.size()) != std::string::npos) continue;
      // With limits 1 to 5, hit7 under the prefix hit is reported and hit5 passes.
      int n = Room::numberAfter(pl.name, prefix);
      if (n < r.low || n > r.high) {
        out.push_back(here + ": " + prefix + " number " + pl.name.substr(prefix.size()) +
                      " is outside " + std::to_string(r.low) + " .. " + std::to_string(r.high));
      }
      // The first rule that fits the name decides; later ones are not tried.
      break;
    }
    if (const rt::Symbol* s = pl.symbol.empty() ? nullptr : lib.find(pl.symbol)) {
      walk(lib, *s, rules, here, out, depth + 1);
    }
  }
}

}  // namespace

void numberedNameProblems(const rt::Library& lib, const rt::Symbol& sym,
                          std::span<const NumberedName> rules, std::vector<std::string>& out) {
  walk(lib, sym, rules, "", out, 0);
}

// Looks only at the puzzle's direct children, first for missing pieces, then for numbers above
// count. With count 3, pieces 1, 2 and 4 give two problems: 3 is missing and 4 is no such piece.
void pieceProblems(const rt::Symbol* puzzle, const std::string& name, const std::string& prefix,
                   int count, std::vector<std::string>& out) {
  if (!puzzle) {
    out.push_back("the puzzle " + name + " is missing");
    return;
  }
  for (int k = 1; k <= count; ++k) {
    bool found = false;
    for (const rt::Placement& pl : puzzle->children)
      found = found || pl.name == prefix + std::to_string(k);
    if (!found) out.push_back(name + ": piece " + prefix + std::to_string(k) + " is missing");
  }
  for (const rt::Placement& pl : puzzle->children) {
    if (Room::numberAfter(pl.name, prefix) > count) {
      out.push_back(name + "." + pl.name + ": no such piece");
    }
  }
}

}  // namespace engine
