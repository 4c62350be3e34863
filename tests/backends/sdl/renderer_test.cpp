// The renderer's own work: once its buffers have grown a frame allocates nothing, and what
// lies wholly outside the window is never tessellated or sent to SDL.
#include "backends/sdl/window/renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "scene.h"

namespace {

// A software renderer on a hidden window.
struct Target : testing::Test {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0);
    window = SDL_CreateWindow("renderer", 0, 0, 600, 350, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

// Every kind of drawing: boxes, rounded and stroked boxes, ellipses, polygons, lines,
// captions, text fields, clipping.
void fill(rt::DisplayObject& root, double dx) {
  for (int i = 0; i < 20; ++i) {
    auto b = scene::box(dx + 40 * i, 20, 30, 30, {200, 40, 40, 255});
    rt::Shape& s = b->shapes.shapes[0];
    s.radius = i % 2 ? 6 : 0;
    s.stroked = true;
    s.stroke = {0, 0, 0, 255};
    s.strokeWidth = 2;
    root.addChild(b);
    root.addChild(
        scene::shape(rt::ShapeKind::Ellipse, {dx + 40 * i, 80, 30, 20}, {0, 200, 0, 255}));
    auto poly = scene::shape(rt::ShapeKind::Polygon, {}, {0, 0, 200, 255});
    poly->shapes.shapes[0].points = {{dx + 40 * i, 150},
                                     {dx + 40 * i + 30, 150},
                                     {dx + 40 * i + 15, 170},
                                     {dx + 40 * i + 20, 160}};
    root.addChild(poly);
    auto caption = scene::box(dx + 40 * i, 200, 30, 30, {90, 90, 90, 255});
    caption->shapes.shapes[0].kind = rt::ShapeKind::Text;
    caption->shapes.shapes[0].text = "Panel " + std::to_string(i) + " of the level strip";
    root.addChild(caption);
  }
  auto clipped = scene::group(dx, 300);
  clipped->clipRect = rt::Rect{0, 0, 100, 50};
  clipped->addChild(scene::box(0, 0, 300, 300, {40, 40, 200, 255}));
  clipped->lineStyle(3, {255, 255, 0, 255});
  clipped->moveTo(0, 0);
  clipped->lineTo(90, 40);
  root.addChild(clipped);
  rt::TextSpec spec;
  spec.box = {dx, 400, 600, 40};
  spec.text = "A text field of the stage, long enough to wrap over two lines in its box";
  root.addChild(std::make_shared<rt::TextField>(spec));
}

TEST_F(Target, AFrameOfAnUnchangedSceneAllocatesNothing) {
  rt::Stage stage;
  fill(stage, 0);
  sdlapp::Renderer r(renderer);
  r.drawStage(stage, 600, 350);  // buffers grow, text is made
  r.drawStage(stage, 600, 350);
  alloccount::start();
  r.drawStage(stage, 600, 350);
  EXPECT_EQ(alloccount::stop(), 0);
}

TEST_F(Target, WhatLiesOutsideTheWindowIsNeitherTessellatedNorSent) {
  rt::Stage shown, offside;
  fill(shown, 0);
  fill(offside, 5000);  // the other pages of a strip, far to the right
  sdlapp::Renderer r(renderer);
  r.drawStage(offside, 600, 350);
  EXPECT_EQ(r.verticesSent(), 0u);
  EXPECT_EQ(r.cachedTexts(), 0u) << "no text was made";
  r.drawStage(shown, 600, 350);
  EXPECT_GT(r.verticesSent(), 0u);
  EXPECT_GT(r.cachedTexts(), 0u);
}

}  // namespace
