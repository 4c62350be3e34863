// The puzzles: the dial locks' gates, arming, wrap and success delay, the cover lock's tap
// counters, the lamp puzzle's buttons, and the switch lock solved again on a later visit.
#include "harness.h"

namespace level2test {
namespace {

// The counts in taps are presses, not target frames: entry k goes to dial z(k+1), and a count of 3
// on a fresh dial leaves it on frame 4. There is no wait in here, so the caller must first let the
// lock's 300 ms arming time pass or the presses are lost.
void turn(Level2& h, const std::string& lock, const std::vector<int>& taps) {
  for (std::size_t k = 0; k < taps.size(); ++k) {
    for (int i = 0; i < taps[k]; ++i) h.tap(lock + ".z" + std::to_string(k + 1));
  }
}

struct LockRow {
  const char* view;
  const char* lock;
  // Flags that must all be set before the lock accepts its combination. The closed-gate test holds
  // back the last entry, so a row with a single gate flag starts with none set.
  std::vector<const char*> gate;
  std::vector<int> taps;  // taps from frame 1 to the combination
  const char* solved;
};

const LockRow kLocks[] = {
    {"s32", "puzzleb2", {"ph11", "ph12", "ph13", "ph14"}, {1, 3, 2, 4}, "openman"},
    {"s21", "puzzleb5", {"ph11", "ph12", "ph13", "ph14"}, {1, 2, 3, 4}, "openswitch"},
    {"s55", "puzzleb4", {"ph24"}, {3, 7, 1, 2}, "openclues"},
};

TEST(DialLocks, AClosedGateKeepsTheRightCombinationShut) {
  for (const LockRow& r : kLocks) {
    Level2 h;
    // Three of the four colour plates are not enough for the cabinet and switch locks.
    for (std::size_t i = 0; i + 1 < r.gate.size(); ++i) h.set({r.gate[i]});
    h.go(r.view);
    h.wait(300);
    // The dials now stand on the right combination and stay there, so from here only the missing
    // gate flag keeps the lock shut.
    turn(h, r.lock, r.taps);
    h.wait(600);
    EXPECT_FALSE(h.flag(r.solved)) << r.lock;
    // The gate opening does not solve it by itself; the next right tap does.
    h.set({r.gate.back()});
    h.wait(600);
    EXPECT_FALSE(h.flag(r.solved)) << r.lock;
    const int last = static_cast<int>(r.taps.size());
    // Number of values on one dial of this lock, which is the number of taps in a full turn.
    const int values = std::string(r.lock) == "puzzleb4" ? 8 : 5;
    // A full turn ends on the value it started from, so only its final tap completes the
    // combination again. For puzzleb2 the fourth dial stands on 5 and passes 1, 2, 3 and 4 before
    // returning to 5.
    for (int i = 0; i < values; ++i) h.tap(std::string(r.lock) + ".z" + std::to_string(last));
    h.wait(500);
    EXPECT_TRUE(h.flag(r.solved)) << r.lock;
  }
}

TEST(DialLocks, TapsInTheFirst300MsDoNothing) {
  Level2 h;
  h.go("s32");
  // No wait follows the entry, so this tap falls inside the arming time and the dial stays on
  // frame 1.
  h.tap("puzzleb2.z1");
  EXPECT_EQ(h.frame("puzzleb2.z1"), 1);
  h.wait(300);
  h.tap("puzzleb2.z1");
  EXPECT_EQ(h.frame("puzzleb2.z1"), 2);
}

TEST(DialLocks, ADialWrapsFromItsLastValueToTheFirst) {
  Level2 h;
  h.give(8);
  h.tap("inventory.obj8");
  h.wait(600);
  h.tap("panel1_mc.fishbox.fishbox1");
  h.wait(300);
  // Nine taps take the dial from frame 1 to 10, its last value; the tenth tap below wraps it.
  for (int i = 0; i < 9; ++i) h.tap("panel1_mc.fishbox.lock.z1");
  EXPECT_EQ(h.frame("panel1_mc.fishbox.lock.z1"), 10);
  h.tap("panel1_mc.fishbox.lock.z1");
  EXPECT_EQ(h.frame("panel1_mc.fishbox.lock.z1"), 1);
}

TEST(DialLocks, LeavingWithinTheSuccessDelayLeavesTheLockShut) {
  Level2 h;
  h.set({"ph11", "ph12", "ph13", "ph14"});
  h.go("s33");
  h.tap("hita3");
  h.wait(300);
  turn(h, "puzzleb2", {1, 3, 2, 4});
  // Back is pressed straight after the solving tap, while the success is still pending. The 600 ms
  // wait that follows outlasts the 500 ms delay, which shows that leaving cancels the success
  // instead of merely postponing it.
  h.tap("backbtn");
  h.wait(600);
  EXPECT_FALSE(h.flag("openman"));
  EXPECT_EQ(h.view(), "s33");
  EXPECT_TRUE(h.shown("hita3"));
  EXPECT_EQ(h.shell->count("interAdFun"), 0);
  h.tap("hita3");
  EXPECT_EQ(h.frame("puzzleb2.z1"), 1);  // a fresh lock
}

TEST(DialLocks, TheCoverLockCountsTheTapsOnEachDial) {
  Level2 h;
  h.go("s55");
  h.wait(300);
  // The counter shows taps made while the frame starts at 1, so after three taps the text reads 3
  // and the frame is 4.
  for (int i = 1; i <= 3; ++i) {
    h.tap("puzzleb4.z1");
    EXPECT_EQ(h.obj("puzzleb4.txtr1_mc")->asText()->text(), std::to_string(i));
  }
  EXPECT_EQ(h.frame("puzzleb4.z1"), 4);
  // The eighth tap wraps the frame to 1 but the counter still shows 8; it restarts at 1 only with
  // the ninth tap.
  for (int i = 1; i <= 8; ++i) {
    h.tap("puzzleb4.z2");
    EXPECT_EQ(h.obj("puzzleb4.txtr2_mc")->asText()->text(), std::to_string(i));
  }
  EXPECT_EQ(h.frame("puzzleb4.z2"), 1);
  h.tap("puzzleb4.z2");
  EXPECT_EQ(h.obj("puzzleb4.txtr2_mc")->asText()->text(), "1");
}

TEST(DialLocks, TheCoverLockAdvertisesAtTheTapAndTakesTheCardAfter500Ms) {
  Level2 h;
  h.give(26);
  h.set({"ph24"});
  h.go("s55");
  h.wait(300);
  turn(h, "puzzleb4", {3, 7, 1, 2});
  EXPECT_EQ(h.shell->count("interAdFun"), 1);
  // The advert goes out on the solving tap itself, whereas the card leaves the bar and the view
  // changes only when the 500 ms delay ends.
  EXPECT_TRUE(h.room->inBar(26));
  h.wait(500);
  EXPECT_FALSE(h.room->inBar(26));
  EXPECT_EQ(h.view(), "s45");
  EXPECT_FALSE(h.shown("hitro"));
  EXPECT_EQ(h.frame("rocircle"), 2);
}

TEST(DialLocks, TheSwitchLockCanBeSolvedAgainOnALaterVisit) {
  Level2 h;
  h.set({"ph11", "ph12", "ph13", "ph14"});
  // On the second visit openswitch is already set, yet the mechanism must show frame 1 again and
  // accept the combination. The advert count equals the visit number because each solve requests
  // one.
  for (int visit = 1; visit <= 2; ++visit) {
    h.go("s21");
    EXPECT_EQ(h.frame("fishmech"), 1);
    h.wait(300);
    turn(h, "puzzleb5", {1, 2, 3, 4});
    h.wait(500);
    EXPECT_EQ(h.frame("fishmech"), 2);
    EXPECT_EQ(h.shell->count("interAdFun"), visit);
  }
  EXPECT_TRUE(h.flag("openswitch"));
}

TEST(LampPuzzle, EachButtonSwitchesItsOwnLamp) {
  const std::pair<int, const char*> lamps[] = {{1, "a4"}, {2, "r3"}, {3, "a5"}, {4, "r4"},
                                               {5, "r2"}, {6, "r1"}, {7, "r5"}, {8, "a2"},
                                               {9, "a1"}, {10, "a3"}};
  Level2 h;
  h.go("s26");
  h.wait(300);
  for (auto [button, lamp] : lamps) {
    const std::string b = "puzcircle.pipe.c" + std::to_string(button);
    const std::string l = std::string("puzcircle.pipe.") + lamp;
    h.tap(b);
    EXPECT_EQ(h.frame(l), 2) << b;
    // The second tap puts the lamp out again, so each pair is tried with the lamps before it unlit
    // and the ten never complete by accident.
    h.tap(b);
    EXPECT_EQ(h.frame(l), 1) << b;
  }
}

TEST(LampPuzzle, AllTenLitTwiceWithin500MsRequestsTwoAdverts) {
  Level2 h;
  h.go("s26");
  h.wait(300);
  for (int k = 1; k <= 10; ++k) h.tap("puzcircle.pipe.c" + std::to_string(k));
  EXPECT_EQ(h.shell->count("interAdFun"), 1);
  // These two taps come without a wait, so the second completion falls inside the delay of the
  // first. Each completion requests its own advert.
  h.tap("puzcircle.pipe.c1");  // one lamp off again
  h.tap("puzcircle.pipe.c1");  // all ten lit again
  EXPECT_EQ(h.shell->count("interAdFun"), 2);
  h.wait(500);
  EXPECT_TRUE(h.flag("opencircle"));
  EXPECT_EQ(h.frame("puzcircle"), 3);
  h.tap("puzcircle.blue");
  EXPECT_EQ(h.view(), "s27");
  EXPECT_TRUE(h.flag("ph11"));
}

}  // namespace
}  // namespace level2test
