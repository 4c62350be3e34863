// The lamp puzzle of the screw door and the circle that holds it: ten buttons each switch
// one lamp; all ten lit open the door, and the circle then leads to the colour plates and
// the jackets.
#pragma once

#include "engine/pattern_clip.h"

namespace rooms::l2 {

// Every tap that leaves all ten lamps lit requests an advert at once and, 500 ms later,
// opens the circle; the buttons keep working until then.
class LampPuzzle : public engine::PatternClip {
 public:
  // The lamp each button c1 .. c10 switches.
  static const char* lampOf(int button);
  bool allLit() const;

 protected:
  void created() override;

 private:
  void buttonfunc();
  void click_fun1(int button);
};

class Puzcircle : public engine::PatternClip {
 public:
  void opened();

 protected:
  void created() override { stop(); }
};

}  // namespace rooms::l2
