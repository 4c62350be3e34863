// The idle watch: a frame is drawn again only when something that drawing reads changed.
#include "backends/sdl/window/idle_watch.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "scene.h"

namespace {

// Keeps shared pointers to nodes already on the stage, so a test can change one in place and ask
// the watch about the same stage again.
struct Fixture {
  rt::Stage stage;
  std::shared_ptr<scene::Shaped> box = scene::box(10, 10, 100, 50, {200, 0, 0, 255}, "box");
  std::shared_ptr<rt::TextField> text;
  std::shared_ptr<rt::DisplayObject> hidden = scene::group(0, 0, "hidden");
  Fixture() {
    stage.addChild(box);
    rt::TextSpec spec;
    spec.text = "Score";
    text = std::make_shared<rt::TextField>(spec);
    stage.addChild(text);
    hidden->visible = false;
    hidden->addChild(scene::box(0, 0, 5, 5, {0, 0, 0, 255}));
    stage.addChild(hidden);
  }
};

TEST(IdleWatch, AnUnchangedPictureIsNotDrawnAgain) {
  Fixture f;
  sdlapp::IdleWatch watch;
  // A new watch has no earlier picture to compare with, so it answers true; the false that follows
  // shows that asking also records what was seen.
  EXPECT_TRUE(watch.changed(f.stage, nullptr, 1200, 700));  // the first frame
  EXPECT_FALSE(watch.changed(f.stage, nullptr, 1200, 700));
  // Changes inside a hidden subtree show nothing.
  f.hidden->children()[0]->x = 99;
  EXPECT_FALSE(watch.changed(f.stage, nullptr, 1200, 700));
  // A lost picture (window exposed) is drawn again.
  watch.forget();
  EXPECT_TRUE(watch.changed(f.stage, nullptr, 1200, 700));
  EXPECT_FALSE(watch.changed(f.stage, nullptr, 1200, 700));
}

TEST(IdleWatch, EveryChangeThatShowsIsDrawn) {
  // Each entry makes one visible change to a fixture of its own, so no change can hide behind an
  // earlier one. A failure prints the entry's index, counted from 0.
  const std::function<void(Fixture&)> changes[] = {
      [](Fixture& f) { f.box->x += 1; },
      [](Fixture& f) { f.box->scaleY = 0.5; },
      [](Fixture& f) { f.box->alpha = 0.5; },
      [](Fixture& f) { f.box->visible = false; },
      [](Fixture& f) { f.box->shapes.shapes[0].fill.g = 9; },  // a look changed in place
      [](Fixture& f) { f.box->glow = rt::Glow{}; },
      [](Fixture& f) {
        // The clip is smaller than the 100 by 50 box, so part of the box disappears.
        f.box->clipRect = rt::Rect{0, 0, 5, 5};
      },
      [](Fixture& f) {
        f.box->lineStyle(2, {1, 2, 3, 255});
        f.box->moveTo(0, 0);
        f.box->lineTo(5, 5);
      },
      [](Fixture& f) { f.text->setText("Score 1"); },
      [](Fixture& f) { f.hidden->visible = true; },
      [](Fixture& f) {
        f.stage.addChild(scene::box(0, 0, 1, 1, {0, 0, 0, 255}));
      },
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    Fixture f;
    sdlapp::IdleWatch watch;
    // The answer is dropped because this call only records the starting picture. Without it the
    // check below would see a first frame and pass whatever the change did.
    watch.changed(f.stage, nullptr, 1200, 700);
    changes[i](f);
    EXPECT_TRUE(watch.changed(f.stage, nullptr, 1200, 700)) << "change " << i;
  }
  // A new window size too.
  Fixture f;
  sdlapp::IdleWatch watch;
  watch.changed(f.stage, nullptr, 1200, 700);
  // The stage is untouched here, so only the size can make the answer true.
  EXPECT_TRUE(watch.changed(f.stage, nullptr, 800, 600));
}

}  // namespace
