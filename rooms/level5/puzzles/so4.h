// so4: the grid puzzle of close-up 3. Three rows of three choices dress the three parts of
// the figure `man` (dd, rr, cc: frame k + 1 for choice k); each press schedules its own
// test 300 ms later, never cancelled and never disarmed. The right figure (dd 3, rr 4,
// cc 4) sets open4 and opens the content clip at item 6.
#pragma once

#include <memory>

#include "engine/pattern_clip.h"

namespace rooms {

class so4 : public engine::PatternClip {
 public:
  // The frames of the figure's parts.
  struct Figure {
    int dd = 1, rr = 1, cc = 1;
  };
  static bool right(const Figure& f) { return f.dd == 3 && f.rr == 4 && f.cc == 4; }
  // The test of a press: on success open4, the content clip from the grid to item 6, the
  // advert. A content clip already past the grid is left where it is.
  static void bv(engine::Room& room, const Figure& f);

 protected:
  void created() override;

 private:
  void click(char row, int k);  // click_fun (row d), click_fun1 (r), click_fun2 (c)
  Figure shown() const;

  // The figure as this instance last showed it: a test still pending when the instance
  // is gone (the close-up closed, or the success moved the content clip on) reads this.
  std::shared_ptr<Figure> last_ = std::make_shared<Figure>();
};

}  // namespace rooms
