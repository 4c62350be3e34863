/*
 * Runs the card board and the card puzzle, two ways to the same end: flag `a42` and view "z23".
 * cardfn1 judges the board from the room's `k` and `vd` flags alone, and enterBoard rebuilds the
 * board from the flags on entry, so nothing about a placed card is kept here. puzzled2 leaves its
 * timing, gate and solved flag to PuzzleClip and adds the deal, the tap, the test and the closing
 * move.
 */
#include "rooms/level4/puzzles/cards.h"

#include <array>

#include "rooms/level4/room.h"
#include "runtime/runtime.h"

namespace rooms::l4 {

namespace {

// Slot s's flags: kSlot[s] followed by the card index.
constexpr std::array<const char*, kCards + 1> kSlot{"", "m", "ma", "mb", "mc", "md", "me"};

bool all(const engine::Room& room, const std::string& family) {
  for (int k = 1; k <= kCards; ++k) {
    if (!room.flags().test(family, k)) return false;
  }
  return true;
}

engine::PuzzleOptions cardPuzzle() {
  engine::PuzzleOptions o;
  o.piecePrefix = "c";
  o.pieces = kCards;
  o.armMs = 0;
  o.successMs = 100;
  o.solvedFlag = "a42";
  // The taken flags of card items 7 .. 12, the same `temp` family that wirePickup tests.
  o.gate = {"temp7", "temp8", "temp9", "temp10", "temp11", "temp12"};
  o.advert = false;  // requested by the effect, after the room has moved on
  o.dropHand = true;
  o.successOwner = engine::Owner::Room;
  return o;
}

}  // namespace

int pictureOf(int card) {
  return card > 6 && card <= 6 + kCards ? level4::kCardPicture[card - 6] : 0;
}

// `at` throws for a slot above 6, while i is not checked; slot 2 with card index 3 gives "ma3".
std::string slotFlag(int s, int i) {
  return std::string(kSlot.at(static_cast<std::size_t>(s))) + std::to_string(i);
}

void cardfn1(engine::Room& room) {
  if (all(room, "k")) {
    if (auto* hit = room.part("card_hit")) {
      hit->visible = true;
      hit->hand = true;
    }
    if (auto* s = room.shell()) s->interAdFun();
  }
  if (all(room, "vd")) {
    if (auto* s = room.shell()) s->interAdFun();
    // The room's own delay: it outlives the board's view.
    room.delay(100, [&room] {
      room.flags().set("a42", true);
      room.goView("z23");
    });
  }
}

void enterBoard(level4& room) {
  rt::DisplayObject* hit = room.part("card_hit");
  if (hit) hit->visible = false;
  for (int s = 1; s <= kCards; ++s) {
    rt::DisplayObject* slot = room.part("cad" + std::to_string(s));
    if (!slot) continue;
    slot->hand = true;
    slot->on(rt::Ev::Down, "card1fn",
             [&room, s](rt::PointerEvent& e) { room.useOn(s, e.current, "cad"); });
    // A filled slot loses its target; its card is still drawn by showBoard below.
    for (int i = 1; i <= kCards; ++i) {
      if (room.flag(slotFlag(s, i))) slot->visible = false;
    }
  }
  room.showBoard("");
  if (all(room, "k") && hit) {
    hit->visible = true;
    hit->hand = true;
  }
  // Reached when the board is entered already right, for instance within the 100 ms of cardfn1:
  // the hotspot the block above may have shown is hidden again and the room moves on without a
  // delay.
  if (all(room, "vd")) {
    if (hit) hit->visible = false;
    room.flags().set("a42", true);
    room.goView("z23");
  }
}

puzzled2::puzzled2() : PuzzleClip(cardPuzzle()) {}

void puzzled2::created() {
  stop();
  // The deal comes 0 ms after creation, just before the cards are armed.
  delay(0, [this] {
    if (rt::Runtime* r = runtime()) deal_ = engine::Deal::draw(*r, 1, kCards);
    deal_.show(*this, "c", 1);
  });
  // Must follow the delay above: arming also waits 0 ms, so the deal has to be queued first.
  PuzzleClip::created();
}

void puzzled2::onPiece(int, rt::DisplayObject& piece) {
  // Frame 3 steps to 4; frame 6 gives 6 % 6 + 1 = 1.
  if (rt::Clip* c = piece.asClip()) c->gotoAndStop(c->currentFrame() % kCards + 1);
}

// A card that is absent or not a clip counts as wrong.
bool puzzled2::piecesRight() const {
  for (int i = 1; i <= kCards; ++i) {
    rt::DisplayObject* p = piece(i);
    rt::Clip* c = p ? p->asClip() : nullptr;
    if (!c || c->currentFrame() != i) return false;
  }
  return true;
}

void puzzled2::effect(engine::Room& room) {
  room.goView("z23");
  if (auto* s = room.shell()) s->interAdFun();
}

}  // namespace rooms::l4
