// Level 4's card board and card puzzle: a right board in any order of placement opens the
// second drawer door 100 ms later, also when the player leaves; a full wrong board shows a
// fresh order on every entry and leads to the card puzzle; the three placements with an
// advert; the card puzzle solved from any deal, gated on the six cards taken, its success
// kept when the player leaves.
#include "rooms/level4/puzzles/cards.h"

#include "harness.h"

namespace level4test {
namespace {

// The card item that belongs on slot s.
constexpr int kRight[] = {0, 11, 10, 8, 9, 12, 7};

void giveCards(Level4& h) {
  for (int c = 7; c <= 12; ++c) h.give(c);
}

// Places card `card` on slot s of the board shown.
void place(Level4& h, int card, int s) {
  h.use(card, "cad" + std::to_string(s));
}

std::vector<int> shownOn(Level4& h, const std::string& prefix) {
  std::vector<int> v;
  for (int s = 1; s <= 6; ++s) v.push_back(h.frame(prefix + std::to_string(s)));
  return v;
}

double field(Level4& h, const std::string& name) {
  auto v = h.room->readField(name);
  return v ? std::get<double>(*v) : -1;
}

std::vector<int> arr(Level4& h) {
  return h.room->arr;
}

TEST(Level4CardBoard, ARightBoardInAnyOrderOpensTheDoor100msLater) {
  struct Case {
    std::vector<int> slots;  // the order the slots are filled in
    bool leave;
  };
  for (const Case& c : {Case{{1, 2, 3, 4, 5, 6}, false}, Case{{6, 4, 2, 5, 3, 1}, false},
                        Case{{3, 1, 6, 2, 4, 5}, true}}) {
    Level4 h;
    giveCards(h);
    h.go("z25");
    EXPECT_FALSE(h.shown("card_hit"));
    EXPECT_EQ(shownOn(h, "card"), std::vector<int>(6, 7)) << "an empty board";
    for (int s : c.slots) {
      place(h, kRight[s], s);
      EXPECT_FALSE(h.shown("cad" + std::to_string(s)));
      EXPECT_EQ(h.frame("card" + std::to_string(s)), s);
      EXPECT_FALSE(h.room->inBar(kRight[s]));
      EXPECT_TRUE(barWhole(*h.room));
    }
    EXPECT_TRUE(h.shown("card_hit")) << "the last card shows the way on";
    EXPECT_EQ(h.shell->count("interAdFun"), 2);
    EXPECT_FALSE(h.flag("a42"));
    if (c.leave) h.tap("back_btn");
    h.wait(100);
    EXPECT_TRUE(h.flag("a42"));
    EXPECT_EQ(h.view(), "z23");
    EXPECT_EQ(h.frame("draw1_mc.door2"), 2);
    EXPECT_FALSE(h.shown("pzhit2"));
    EXPECT_TRUE(h.shown("draw1_mc.door2.stobj5"));
  }
}

// A right board entered again (its door not yet open) moves on to the drawers at once.
TEST(Level4CardBoard, ARightBoardEnteredMovesOnAtOnce) {
  Level4 h;
  for (int s = 1; s <= 6; ++s) {
    h.room->flags().set("k" + std::to_string(kRight[s] - 6), true);
    h.room->flags().set(rooms::l4::slotFlag(s, kRight[s] - 6), true);
    h.room->flags().set("vd" + std::to_string(s), true);
  }
  h.go("z25");
  EXPECT_TRUE(h.flag("a42"));
  EXPECT_EQ(h.view(), "z23");
  EXPECT_EQ(h.frame("draw1_mc.door2"), 2);
  EXPECT_FALSE(h.shown("pzhit2"));
}

TEST(Level4CardBoard, AFullWrongBoardIsRedealtOnEveryEntryAndLeadsToThePuzzle) {
  Level4 h;
  giveCards(h);
  h.go("z25");
  for (int s = 1; s <= 6; ++s) place(h, 6 + s, s);  // card 6 + s on slot s: all wrong
  EXPECT_EQ(shownOn(h, "card"), (std::vector<int>{6, 3, 4, 2, 1, 5})) << "as placed";
  EXPECT_TRUE(h.shown("card_hit"));
  h.wait(200);
  EXPECT_EQ(h.view(), "z25");
  EXPECT_FALSE(h.flag("a42"));
  h.fakes.random->push(0.9);
  for (const char* view : {"z25", "z23", "bg1"}) {
    h.go(view);
    const std::string prefix = view == std::string("z25")   ? "card"
                               : view == std::string("z23") ? "draw1_mc.door2.puzl.card"
                                                            : "fish_tank.door2.puzl.card";
    EXPECT_EQ(shownOn(h, prefix), arr(h)) << view;
  }
  h.go("z25");
  EXPECT_TRUE(h.shown("card_hit"));
  for (int s = 1; s <= 6; ++s) EXPECT_FALSE(h.shown("cad" + std::to_string(s)));
  h.tap("card_hit");
  EXPECT_EQ(h.view(), "z24");
  h.tap("back_btn");
  EXPECT_EQ(h.view(), "z25");
}

TEST(Level4CardBoard, ThreePlacementsRequestAnAdvertAndOthersOnlyDeselect) {
  struct Case {
    int card, slot, adverts;
  };
  for (const Case& c :
       {Case{9, 1, 1}, Case{7, 4, 1}, Case{9, 5, 1}, Case{9, 2, 0}, Case{11, 1, 0}}) {
    Level4 h;
    giveCards(h);
    h.go("z25");
    place(h, c.card, c.slot);
    EXPECT_EQ(h.shell->count("interAdFun"), c.adverts) << c.card << " on " << c.slot;
    EXPECT_TRUE(h.flag(rooms::l4::slotFlag(c.slot, c.card - 6)));
  }
  // A card the board does not take, and an item that is no card: only the selection goes.
  Level4 h;
  giveCards(h);
  h.give(15);
  h.go("z25");
  h.use(15, "cad1");
  EXPECT_EQ(h.room->selectedItem(), 0);
  EXPECT_TRUE(h.shown("cad1"));
  EXPECT_TRUE(h.room->inBar(15));
  EXPECT_EQ(h.frame("card1"), 7);
}

// Taps every card of the puzzle onto its picture.
void solvePuzzle(Level4& h) {
  for (int i = 1; i <= 6; ++i) {
    const std::string card = "puzzled2.c" + std::to_string(i);
    for (int taps = (i - h.frame(card) + 6) % 6; taps > 0; --taps) h.tap(card);
  }
}

TEST(Level4CardPuzzle, SolvedFromAnyDealOnceTheCardsAreTaken) {
  // Scripted draws: 0 deals 1 .. 6 in order, the others shuffle.
  for (double draw : {0.0, 0.3, 0.55, 0.9}) {
    Level4 h;
    h.set({"k1", "k2", "k3", "k4", "k5", "k6"});
    h.fakes.random->push(draw);
    h.go("z24");
    h.wait(0);
    auto* p = dynamic_cast<rooms::l4::puzzled2*>(h.obj("puzzled2"));
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->deal().size(), 6);
    for (int i = 1; i <= 6; ++i) {
      EXPECT_EQ(h.frame("puzzled2.c" + std::to_string(i)), p->deal().at(i - 1));
      EXPECT_EQ(field(h, "deal2_" + std::to_string(i)), p->deal().at(i - 1));
    }
    solvePuzzle(h);
    h.wait(200);
    EXPECT_FALSE(h.flag("a42")) << "the cards are not all taken";
    h.set({"temp7", "temp8", "temp9", "temp10", "temp11", "temp12"});
    // The next press that leaves every card on its picture solves: a full turn of card 1.
    for (int i = 0; i < 6; ++i) h.tap("puzzled2.c1");
    EXPECT_FALSE(h.obj("puzzled2.c1")->hand);
    h.tap("puzzled2.c2");
    EXPECT_EQ(h.frame("puzzled2.c2"), 2) << "a solved puzzle takes no presses";
    EXPECT_FALSE(h.flag("a42"));
    h.wait(100);
    EXPECT_TRUE(h.flag("a42")) << draw;
    EXPECT_EQ(h.view(), "z23");
    EXPECT_EQ(h.shell->count("interAdFun"), 1);
    EXPECT_EQ(field(h, "deal2_1"), 0) << "no puzzle shown";
  }
}

TEST(Level4CardPuzzle, LeavingWithinTheDelayStillOpensTheDoor) {
  Level4 h;
  h.set({"k1", "k2", "k3", "k4", "k5", "k6", "temp7", "temp8", "temp9", "temp10", "temp11",
         "temp12"});
  h.fakes.random->push(0.5);
  h.go("z24");
  h.wait(0);
  solvePuzzle(h);
  h.tap("back_btn");
  EXPECT_EQ(h.view(), "z25");
  h.wait(100);
  EXPECT_TRUE(h.flag("a42"));
  EXPECT_EQ(h.view(), "z23");
  EXPECT_EQ(h.frame("draw1_mc.door2"), 2);
}

}  // namespace
}  // namespace level4test
