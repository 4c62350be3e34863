// The hover label over bar items: shown with the item's caption while the pointer is over
// it, hidden when the pointer leaves, and the item's scale tweened back to its rest scale.
#include <gtest/gtest.h>

#include "engine/hover_label.h"
#include "kit_fixtures.h"

namespace kit {
namespace {

struct Bar {
  Harness h;
  std::shared_ptr<rt::Clip> bar;
  std::unique_ptr<engine::HoverLabel> hover;
  int count = 1;
  Bar() {
    bar = h.rt->create("DkHoverBar");
    h.rt->stage().addChild(bar);
    // Only item 3 has a caption: the count it holds.
    hover = std::make_unique<engine::HoverLabel>(
        *bar, engine::HoverSpec{"name_mc", "name_txt"},
        [this](rt::DisplayObject& item) -> std::optional<std::string> {
          if (item.name != "obj3") return std::nullopt;
          return std::to_string(count) + (count == 1 ? " oar" : " oars");
        });
    hover->wire(*bar, "obj", 3);
  }
  rt::DisplayObject* label() const { return bar->child("name_mc"); }
  std::string text() const { return label()->find("name_txt")->asText()->text(); }
  rt::DisplayObject* item(int n) const { return bar->child("obj" + std::to_string(n)); }
  void over(int n) { h.rt->pointerMove(item(n)->boundsOnStage().centre()); }
  void away() { h.rt->pointerMove({600, 200}); }
};

TEST(HoverLabel, ShowsTheCaptionOfTheItemUnderThePointerOnly) {
  Bar b;
  b.over(1);
  EXPECT_FALSE(b.label()->visible) << "an item without a caption shows no label";
  EXPECT_EQ(b.hover->current(), b.item(1));
  b.over(3);
  EXPECT_TRUE(b.label()->visible);
  EXPECT_EQ(b.text(), "1 oar");
  EXPECT_EQ(b.hover->current(), b.item(3));
  b.away();
  EXPECT_FALSE(b.label()->visible);
  for (int count : {2, 0}) {
    b.count = count;
    b.over(3);
    EXPECT_EQ(b.text(), std::to_string(count) + " oars");
    b.over(2);
    EXPECT_FALSE(b.label()->visible) << "going straight to another item hides it";
  }
}

TEST(HoverLabel, LeavingTweensTheScaleBackAndAChildOfTheItemIsStillTheItem) {
  Bar b;
  rt::DisplayObject* oars = b.item(3);
  oars->scaleX = oars->scaleY = 1.4;
  b.over(3);
  // Onto the item's own text field and back: the pointer has not left the item.
  rt::Point onText = oars->child("count_txt")->boundsOnStage().centre();
  b.h.rt->pointerMove(onText);
  EXPECT_TRUE(b.label()->visible);
  b.over(3);
  b.h.rt->pointerMove(onText);
  b.h.rt->advance(100);
  EXPECT_EQ(oars->scaleX, 1.4) << "no tween while the pointer stays on the item";
  b.away();
  EXPECT_FALSE(b.label()->visible);
  b.h.rt->advance(425);
  EXPECT_GT(oars->scaleX, 1.0);
  EXPECT_LT(oars->scaleX, 1.4);
  EXPECT_EQ(oars->scaleX, oars->scaleY);
  b.h.rt->advance(425);
  EXPECT_EQ(oars->scaleX, 1.0);
  EXPECT_EQ(oars->scaleY, 1.0);
  EXPECT_FALSE(oars->has(rt::Ev::Out, "zoomin.out")) << "the leave handler went with the leave";
}

}  // namespace
}  // namespace kit
