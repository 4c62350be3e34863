// Level 4 played in the whole game on the script driver for many seeds: the walkthrough's
// seed-free steps as written, each tile puzzle solved from the deal the room shows (each
// tile tapped (target - shown) mod 8 times), and, instead of the right card board, a wrong
// board taken to the card puzzle, solved from its deal. Every seed ends on the
// level-complete screen with the score stored.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rooms/rooms.h"
#include "runtime/driver.h"
#include "runtime/fakes.h"
#include "shell/shell.h"

namespace {

// The walkthrough cut at its seed-dependent blocks: `# begin deal NAME` .. `# end deal`.
struct Block {
  std::string deal;  // "" for seed-free lines
  std::string text;
};

std::vector<Block> walkthroughBlocks() {
  std::ifstream in(LEVEL4_WALKTHROUGH);
  std::vector<Block> out(1);
  std::string line;
  while (std::getline(in, line)) {
    if (line == "restart") break;  // the rest replays the store on the same seed
    if (line.rfind("# begin deal ", 0) == 0) {
      out.push_back({line.substr(13), ""});
      continue;
    }
    if (line == "# end deal") {
      out.push_back({});
      continue;
    }
    out.back().text += line + "\n";
  }
  return out;
}

double number(rt::Driver& d, const std::string& target) {
  return std::get<double>(d.read(target));
}

void run(rt::Driver& d, const std::string& text, unsigned seed) {
  std::istringstream in(text);
  std::ostringstream out, err;
  ASSERT_EQ(d.run(in, out, err), 0) << "seed " << seed << ": " << err.str() << out.str();
}

// Tile k must show the starting picture of tile target[k].
constexpr std::array<int, 8> kTiles5 = {8, 5, 6, 3, 4, 7, 2, 1};
constexpr std::array<int, 8> kTiles4 = {7, 5, 8, 1, 6, 4, 3, 2};

void solveTiles(rt::Driver& d, const std::string& puzzle, unsigned seed) {
  const bool first = puzzle == "puzzled5";
  const std::string field = first ? "room.deal5_" : "room.deal4_";
  const auto& target = first ? kTiles5 : kTiles4;
  std::array<int, 8> dealt{};
  for (int k = 0; k < 8; ++k) dealt[k] = static_cast<int>(number(d, field + std::to_string(k + 1)));
  for (int k = 0; k < 8; ++k) {
    const int taps = ((dealt[target[k] - 1] - dealt[k]) % 8 + 8) % 8;
    const std::string tile = puzzle + ".f" + std::to_string((first ? 1 : 9) + k);
    for (int t = 0; t < taps; ++t) d.tap(tile);
  }
  EXPECT_TRUE(std::get<bool>(d.read(first ? "room.a1" : "room.a2"))) << "seed " << seed;
}

// Taps bar item n, turning the bar's pages until it shows.
void selectItem(rt::Driver& d, int n) {
  const std::string item = "inventory.obj" + std::to_string(n);
  bool forward = true;
  for (int turn = 0; turn < 8; ++turn) {
    try {
      d.tap(item);
      return;
    } catch (const rt::DriverError&) {
      // Forward while the next page button is enabled, then back.
      if (forward && std::get<bool>(d.read("next_hit.visible"))) forward = false;
      d.tap(forward ? "next_inv" : "prev_inv");
    }
  }
  d.tap(item);
}

// A wrong board (the cards of slots 1 and 2 swapped), then the card puzzle from its deal.
void wrongBoardToCardPuzzle(rt::Driver& d, unsigned seed) {
  // Slot s takes the card showing picture s; cards 10 and 11 change places.
  const std::array<int, 6> cards = {10, 11, 8, 9, 12, 7};
  for (int s = 1; s <= 6; ++s) {
    selectItem(d, cards[s - 1]);
    d.tap("cad" + std::to_string(s));
  }
  ASSERT_TRUE(std::get<bool>(d.read("card_hit.visible"))) << "seed " << seed;
  ASSERT_FALSE(std::get<bool>(d.read("room.a42")));
  d.tap("card_hit");
  ASSERT_EQ(std::get<std::string>(d.read("view")), "z24");
  int total = 0;
  for (int i = 1; i <= 6; ++i) {
    const int shown = static_cast<int>(number(d, "room.deal2_" + std::to_string(i)));
    const int taps = ((i - shown) % 6 + 6) % 6;
    total += taps;
    for (int t = 0; t < taps; ++t) d.tap("puzzled2.c" + std::to_string(i));
  }
  // A deal already in order is accepted only after a press: one card round its six faces.
  if (total == 0) {
    for (int t = 0; t < 6; ++t) d.tap("puzzled2.c1");
  }
  d.wait(100);
  EXPECT_TRUE(std::get<bool>(d.read("room.a42"))) << "seed " << seed;
  EXPECT_EQ(std::get<std::string>(d.read("view")), "z23") << "seed " << seed;
}

void playSeed(unsigned seed) {
  rt::Driver d([seed] {
    rt::Services s = rt::makeFakeServices(nullptr);
    s.random = std::make_unique<rt::SeededRandom>(seed);
    auto r = std::make_unique<rt::Runtime>(std::move(s));
    shell::registerClasses(r->classes());
    rooms::registerRooms(r->classes());
    r->library().loadDir(WENDLOW_ASSETS);
    r->library().validate(r->classes());
    shell::start(*r);
    return r;
  });
  for (const Block& b : walkthroughBlocks()) {
    if (b.deal.empty()) {
      run(d, b.text, seed);
    } else if (b.deal == "board") {
      wrongBoardToCardPuzzle(d, seed);
    } else {
      solveTiles(d, b.deal, seed);
    }
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_EQ(std::get<std::string>(d.read("screen")), "escapepage") << "seed " << seed;
}

TEST(Level4Seeds, EveryDealIsSolvedFromWhatTheRoomShows) {
  for (unsigned seed = 2; seed <= 21; ++seed) {
    playSeed(seed);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
