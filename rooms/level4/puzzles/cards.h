// The card board of "z25" and the card puzzle `puzzled2` of "z24". Cards 7 .. 12 each show
// a picture; slot s of the board is right when it shows picture s. A right board opens the
// second drawer door; a full wrong board leads to the card puzzle, six cards dealt at random
// and turned one picture a tap until card i shows picture i. Both successes move the room to
// the drawers 100 ms later, even when the player left meanwhile.
#pragma once

#include <string>

#include "engine/deal.h"
#include "engine/puzzle_clip.h"

namespace rooms {
class level4;
}

namespace rooms::l4 {

constexpr int kCards = 6;

// The picture of card item `card` (7 .. 12); 0 for any other item.
int pictureOf(int card);
// The flag of slot s (1 .. 6) holding card index i (1 .. 6, card item 6 + i): "m3", "me6".
std::string slotFlag(int s, int i);

// After every placement: a full board shows the way to the card puzzle, a right one opens
// the door 100 ms later.
void cardfn1(engine::Room& room);
// The board's entry on "z25", after its parent and hotspot are wired.
void enterBoard(level4& room);

class puzzled2 : public engine::PuzzleClip {
 public:
  puzzled2();
  // The pictures dealt (empty until the deal, 0 ms after creation).
  const engine::Deal& deal() const { return deal_; }

 protected:
  void created() override;
  void onPiece(int n, rt::DisplayObject& piece) override;
  bool piecesRight() const override;
  void effect(engine::Room& room) override;

 private:
  engine::Deal deal_;
};

}  // namespace rooms::l4
