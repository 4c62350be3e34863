// The contents of level 4's item close-ups: the notes that are unfolded by a press, the
// containers that open and offer an item, and the note that ends the level.
#pragma once

#include <string>

#include "engine/reveal_clip.h"
#include "engine/step_chain.h"

namespace rooms::l4 {

// A folded note (or a closed item) whose hotspot unfolds it: frame 2 sets the clue flag
// and offers what lies inside.
class Note : public engine::RevealClip {
 public:
  Note(std::string hotspot, std::string flag)
      : hotspot_(std::move(hotspot)), flag_(std::move(flag)) {}
  // Frame 2: the flag set, the pick-ups it shows armed.
  void unfolded();

 protected:
  std::string clueName() const override { return hotspot_; }
  std::string clueFlag() const override { return flag_; }
  bool hideOnReveal() const override { return true; }

 private:
  std::string hotspot_, flag_;
};

class L4Note21 : public Note {
 public:
  L4Note21() : Note("paper_hit1", "a29") {}
};
class L4Note20 : public Note {
 public:
  L4Note20() : Note("paper_hit2", "a30") {}
};
class L4Note32 : public Note {
 public:
  L4Note32() : Note("paper_hit3v", "a55") {}
};
// Item 29 opened: it offers item 2.
class L4Inside29 : public Note {
 public:
  L4Inside29() : Note("n_hit", "a54") {}
};

// Item 4's box: item 5 opens it in three timed steps (frame 5 is never shown); the open
// box offers item 28. The card of item 9 on frame 1 is armed by the panel.
class L4Box4 : public engine::StepChain {
 public:
  void rest() override;  // frame 6

 protected:
  void created() override { stop(); }
};

// Item 25's object: frame 2 takes item 26 on its stick, frame 3 offers item 27.
class L4Stick25 : public engine::PatternClip {
 public:
  void armed();    // frame 2
  void offered();  // frame 3

 protected:
  void created() override { stop(); }
};

// Item 24's box: frame 2 is open, sets its flag and offers item 31.
class L4Box24 : public engine::PatternClip {
 public:
  void opened();  // frame 2

 protected:
  void created() override { stop(); }
};

// Item 18's note: a press ends the level. The overlay slides in, the close-up and the
// back button go, item 18 leaves the bar, and 1200 ms later the room hands the level to
// the shell, which shows its result screen 500 ms after that.
class L4Note18 : public engine::PatternClip {
 public:
  static constexpr double kEndMs = 1200;
  static constexpr double kSlideMs = 1000;

 protected:
  void created() override;

 private:
  void pressed();
};

}  // namespace rooms::l4
