// The maze of "z18": the ball is dragged from the start handle to the end without touching
// a wall; solved, a boat sails behind the blocker, a board slides aside and item 26 can be
// taken. The solve is finished by the room even when the view is left meanwhile.
#pragma once

#include "engine/drag_kit.h"
#include "engine/pattern_clip.h"

namespace rooms::l3 {

class puzzlec4 : public engine::PatternClip {
 public:
  puzzlec4();
  engine::DragKit kit;
  // The end of the board's slide: the blocker lifted, item 26 offered.
  void fun2();
  void sliding();  // frame 2
  void later();    // frame 3

 protected:
  void created() override;

 private:
  void dropped(const engine::Drop& d);
  void offer();
};

// The maze's one drag: the ball, from its handle, walls, the end zone and the blue trail.
engine::DragSpec mazeDrag();

}  // namespace rooms::l3
