// Random deals: the shell's permutation drawn from the runtime's random source, shown on
// puzzle pieces (directly or through a table of positions), and repeated by a seed.
#include "engine/deal.h"

#include <gtest/gtest.h>

#include "kit_fixtures.h"

namespace kit {
namespace {

std::vector<int> framesOf(const rt::Clip& tiles, int first, int count) {
  std::vector<int> out;
  for (int k = first; k < first + count; ++k) {
    out.push_back(tiles.child("f" + std::to_string(k))->asClip()->currentFrame());
  }
  return out;
}

TEST(Deal, ShowsTheDrawnOrderOnThePiecesAndAgainOnReset) {
  Harness h;
  auto tiles = h.rt->create("DkTiles");
  h.rt->stage().addChild(tiles);
  h.fakes.random->push(0.999);  // always the last value left: 8, 7, .., 1
  engine::Deal deal = engine::Deal::draw(*h.rt, 1, 8);
  EXPECT_EQ(deal.values(), (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1}));
  deal.show(*tiles, "f", 1);
  EXPECT_EQ(framesOf(*tiles, 1, 8), deal.values());
  // Through a table of positions (a thumbnail that rearranges the deal).
  deal.show(*tiles, "f", 9, {6, 4, 7, 0, 5, 3, 2, 1});
  EXPECT_EQ(framesOf(*tiles, 9, 8), (std::vector<int>{2, 4, 1, 8, 3, 5, 6, 7}));
  // Reset: the pieces stepped since show the same deal again.
  for (int k = 1; k <= 8; ++k) tiles->child("f" + std::to_string(k))->asClip()->gotoAndStop(1);
  deal.show(*tiles, "f", 1);
  EXPECT_EQ(framesOf(*tiles, 1, 8), deal.values());
}

TEST(Deal, SkipsMissingPiecesAndPositionsOutsideTheDeal) {
  Harness h;
  auto tiles = h.rt->create("DkTiles");
  engine::Deal deal({3, 1, 2});
  EXPECT_EQ(deal.at(-1), 0);
  EXPECT_EQ(deal.at(3), 0);
  deal.show(*tiles, "f", 15);  // f15, f16 exist; f17 does not
  EXPECT_EQ(framesOf(*tiles, 15, 2), (std::vector<int>{3, 1}));
  deal.show(*tiles, "f", 1, {2, 9, -1});
  EXPECT_EQ(framesOf(*tiles, 1, 3), (std::vector<int>{2, 1, 1}));
  EXPECT_TRUE(engine::Deal::draw(*h.rt, 5, 4).empty());
}

TEST(Deal, TheSameSeedDealsTheSameAndEveryDealIsAPermutation) {
  auto deals = [](std::uint64_t seed) {
    Harness h(std::make_unique<rt::SeededRandom>(seed));
    std::vector<std::vector<int>> out;
    for (auto [low, high] : {std::pair{1, 6}, {1, 8}, {1, 20}, {1, 8}}) {
      out.push_back(engine::Deal::draw(*h.rt, low, high).values());
    }
    return out;
  };
  auto first = deals(7);
  EXPECT_EQ(deals(7), first);
  EXPECT_NE(deals(8), first);
  for (const auto& d : first) {
    std::vector<int> sorted = d;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(sorted[i], static_cast<int>(i) + 1);
  }
}

}  // namespace
}  // namespace kit
