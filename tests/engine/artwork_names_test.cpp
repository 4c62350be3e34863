// The load check of numbered artwork names and puzzle pieces, on a small document.
#include "engine/artwork_names.h"

#include <gtest/gtest.h>

namespace {

// Checks how a symbol tree's child names are tested against number ranges and against a puzzle's
// expected pieces. Each test loads the same small library, runs one check that appends its
// problems to a list of strings, and compares the whole list, so order and wording count as well.
// The names mix valid numbers with ones outside their range, and a nested symbol shows how paths
// are built.
rt::Library library() {
  rt::Library lib;
  lib.loadText(R"({"symbols": {
    "room": {"children": [
      {"name": "obj3", "box": [0, 0, 10, 10], "at": [0, 0]},
      {"name": "obj40", "box": [0, 0, 10, 10], "at": [0, 0]},
      {"name": "hitobj5", "box": [0, 0, 10, 10], "at": [0, 0]},
      {"name": "hit14", "box": [0, 0, 10, 10], "at": [0, 0]},
      {"name": "hit", "box": [0, 0, 10, 10], "at": [0, 0]},
      {"name": "inner", "symbol": "lock", "at": [0, 0]}]},
    "lock": {"children": [
      {"name": "z1", "box": [0, 0, 10, 10], "at": [0, 0]},
      {"name": "z2", "box": [0, 0, 10, 10], "at": [0, 0]},
      {"name": "z4", "box": [0, 0, 10, 10], "at": [0, 0]},
      {"name": "z5", "box": [0, 0, 10, 10], "at": [0, 0]},
      {"name": "obj0", "box": [0, 0, 10, 10], "at": [0, 0]}]}}})",
               "names.json");
  return lib;
}

constexpr engine::NumberedName kRules[] = {{"hitobj", 1, 9}, {"obj", 1, 27}, {"hit", 1, 13}};

TEST(ArtworkNames, NumbersOutsideTheirRangeAreReportedWithTheirPath) {
  rt::Library lib = library();
  std::vector<std::string> out;
  engine::numberedNameProblems(lib, *lib.find("room"), kRules, out);
  // "hitobj5" is decided by its own rule, a bare "hit" is no numbered name, and the walk
  // goes into placed symbols.
  EXPECT_EQ(out, (std::vector<std::string>{"obj40: obj number 40 is outside 1 .. 27",
                                           "hit14: hit number 14 is outside 1 .. 13",
                                           "inner.obj0: obj number 0 is outside 1 .. 27"}));
}

TEST(ArtworkNames, PiecesMissingOrBeyondTheCountAreReported) {
  rt::Library lib = library();
  std::vector<std::string> out;
  // A count of 4 expects z1 to z4. The library has z1, z2, z4 and z5, so one piece is missing and
  // one is extra; obj0 lacks the prefix and is ignored.
  engine::pieceProblems(lib.find("lock"), "lock", "z", 4, out);
  EXPECT_EQ(out, (std::vector<std::string>{"lock: piece z3 is missing", "lock.z5: no such piece"}));

  out.clear();
  // An unknown puzzle gives one problem, not four missing pieces.
  engine::pieceProblems(lib.find("nowhere"), "nowhere", "z", 4, out);
  EXPECT_EQ(out, std::vector<std::string>{"the puzzle nowhere is missing"});
}

}  // namespace
