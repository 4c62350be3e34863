// The window renders a fixture scene to a screenshot: known points of the stage have the
// expected colours, in windows of the stage's aspect and of other aspects (exact fit).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "backends/sdl/window/sdl_app.h"
#include "runtime/fakes.h"
#include "scene.h"

namespace {

constexpr rt::Colour kBackground{40, 40, 40, 255};
constexpr rt::Colour kRed{220, 30, 30, 255};
constexpr rt::Colour kGreen{30, 200, 60, 255};
constexpr rt::Colour kBlue{40, 60, 230, 255};
constexpr rt::Colour kMagenta{210, 40, 200, 255};
constexpr rt::Colour kCyan{40, 210, 210, 255};
constexpr rt::Colour kOrange{250, 150, 20, 255};
constexpr rt::Colour kYellow{240, 230, 30, 255};
constexpr rt::Colour kWhite{255, 255, 255, 255};

// The fixture: plain boxes, a scaled group, a clipped group, a half-transparent group, a
// hidden box, two overlapping boxes, an ellipse, a line drawn by code, a glowing box, a
// text field and the advert banner.
void buildScene(rt::Runtime& rt) {
  rt::Stage& st = rt.stage();
  st.addChild(scene::box(0, 0, 1200, 700, kBackground));
  st.addChild(scene::box(100, 100, 200, 100, kRed));

  auto scaled = scene::group(600, 300);
  scaled->scaleX = 2;
  scaled->addChild(scene::box(0, 0, 50, 50, kGreen));  // stage 600..700 x 300..350
  st.addChild(scaled);

  auto clipped = scene::group(800, 100);
  clipped->clipRect = rt::Rect{0, 0, 100, 100};
  clipped->addChild(scene::box(0, 0, 300, 300, kBlue));  // shows only 800..900 x 100..200
  st.addChild(clipped);

  auto faded = scene::group(100, 400);
  faded->alpha = 0.5;
  auto inner = scene::box(0, 0, 100, 100, kWhite);
  inner->alpha = 3;  // drawn as 1: only the group's half shows
  faded->addChild(inner);
  st.addChild(faded);

  auto hidden = scene::box(300, 400, 100, 100, kYellow);
  hidden->visible = false;
  st.addChild(hidden);

  st.addChild(scene::box(500, 450, 100, 100, kMagenta));
  st.addChild(scene::box(500, 450, 50, 50, kCyan));  // later child, on top

  st.addChild(scene::shape(rt::ShapeKind::Ellipse, {1000, 400, 100, 100}, kOrange));

  // A non-convex polygon: an L whose notch must stay empty.
  auto ell = scene::shape(rt::ShapeKind::Polygon, {}, kGreen);
  // Listed from the inner corner, so a plain fan from the first corner would fill the notch.
  ell->shapes.shapes[0].points = {{450, 240}, {370, 240}, {370, 320},
                                  {350, 320}, {350, 220}, {450, 220}};
  st.addChild(ell);

  auto rounded = scene::box(950, 220, 120, 80, kMagenta);
  rounded->shapes.shapes[0].radius = 30;
  st.addChild(rounded);

  auto drawn = scene::group(0, 0);
  drawn->lineStyle(10, kYellow);
  drawn->moveTo(900, 600);
  drawn->lineTo(1100, 600);
  st.addChild(drawn);

  auto glowing = scene::box(250, 560, 60, 60, {20, 20, 20, 255});
  rt::Glow glow;
  glow.colour = kYellow;
  glow.blurX = glow.blurY = 12;
  glowing->glow = glow;
  st.addChild(glowing);

  rt::TextSpec spec;
  spec.box = {620, 560, 240, 60};
  spec.text = "Wendlow";
  spec.size = 40;
  spec.colour = kWhite;
  st.addChild(std::make_shared<rt::TextField>(spec));

  rt.adverts().showBanner("banner", 320, 50);
}

struct Image {
  SDL_Surface* s = nullptr;
  ~Image() {
    if (s) SDL_FreeSurface(s);
  }
  rt::Colour at(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 3;
    return {p[0], p[1], p[2], 255};
  }
};

::testing::AssertionResult near(rt::Colour got, rt::Colour want, int tolerance = 3) {
  auto d = [](int a, int b) { return std::abs(a - b); };
  if (d(got.r, want.r) <= tolerance && d(got.g, want.g) <= tolerance &&
      d(got.b, want.b) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ") want ("
         << int(want.r) << "," << int(want.g) << "," << int(want.b) << ")";
}

std::string tempPng(const std::string& tag) {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir ? dir : "/tmp") + "/wendlow_render_" + tag + "_" +
         std::to_string(getpid()) + ".png";
}

// Options for a screenshot of a desktop window of w x h pixels.
sdlapp::Options screenshotOptions(const std::string& file, int w, int h, const char* ads) {
  sdlapp::Options o;
  o.width = w;
  o.height = h;
  o.fullscreen = false;
  o.screenshot = file;
  o.ads = ads;
  return o;
}

// Runs the window in screenshot mode on the fixture and loads the picture.
void screenshot(int w, int h, Image& img) {
  std::string file = tempPng(std::to_string(w) + "x" + std::to_string(h));
  sdlapp::Options o = screenshotOptions(file, w, h, "never");
  auto make = [](rt::Services s) {
    auto rt = std::make_unique<rt::Runtime>(std::move(s));
    buildScene(*rt);
    return rt;
  };
  ASSERT_EQ(sdlapp::run(o, make, rt::makeFakeServices(nullptr)), 0);
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  img.s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  std::remove(file.c_str());
  ASSERT_NE(img.s, nullptr);
  ASSERT_EQ(img.s->w, w);
  ASSERT_EQ(img.s->h, h);
}

class WindowRender : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(WindowRender, FixtureSceneHasTheExpectedColoursAtKnownStagePoints) {
  auto [w, h] = GetParam();
  Image img;
  ASSERT_NO_FATAL_FAILURE(screenshot(w, h, img));
  auto stageAt = [&](double sx, double sy) {
    return img.at(static_cast<int>(sx * w / 1200), static_cast<int>(sy * h / 700));
  };
  struct Probe {
    const char* what;
    double x, y;
    rt::Colour want;
  };
  const Probe probes[] = {
      {"background", 50, 50, kBackground},
      {"box", 200, 150, kRed},
      {"box edge inside", 105, 105, kRed},
      {"outside box", 310, 150, kBackground},
      {"scaled group, right half", 690, 325, kGreen},
      {"beyond the scaled group", 710, 325, kBackground},
      {"clipped child inside the clip", 890, 190, kBlue},
      {"clipped child outside the clip", 950, 150, kBackground},
      {"clipped child below the clip", 850, 250, kBackground},
      {"half-transparent group", 150, 450, {148, 148, 148, 255}},
      {"hidden box", 350, 450, kBackground},
      {"top of two boxes", 525, 475, kCyan},
      {"lower box where uncovered", 575, 525, kMagenta},
      {"ellipse centre", 1050, 450, kOrange},
      {"ellipse bounds corner", 1005, 405, kBackground},
      {"polygon, upright of the L", 360, 300, kGreen},
      {"polygon, bar of the L", 440, 230, kGreen},
      {"polygon, notch of the L", 395, 290, kBackground},
      {"polygon, far notch", 440, 310, kBackground},
      {"rounded box", 1010, 260, kMagenta},
      {"rounded box, straight edge", 953, 260, kMagenta},
      {"rounded box, cut corner", 954, 224, kBackground},
      {"line drawn by code", 1000, 601, kYellow},
      {"beside the line", 1000, 620, kBackground},
      {"glowing box", 280, 590, {20, 20, 20, 255}},
  };
  for (const Probe& p : probes) {
    EXPECT_TRUE(near(stageAt(p.x, p.y), p.want)) << p.what;
  }

  // The glow is a halo just outside the box, tinted towards its colour.
  rt::Colour halo = stageAt(244, 590);
  EXPECT_GT(halo.r, kBackground.r + 20) << "glow";
  EXPECT_GT(halo.g, kBackground.g + 20) << "glow";

  // The text field shows bright glyph pixels inside its box.
  int bright = 0;
  for (double sy = 560; sy < 620; sy += 2) {
    for (double sx = 620; sx < 860; sx += 2) {
      if (stageAt(sx, sy).r > 200) ++bright;
    }
  }
  EXPECT_GT(bright, 20) << "text";

  // The banner: 320x50 stage units at the bottom centre, scaled with the stage.
  EXPECT_TRUE(near(stageAt(450, 692), {236, 236, 228, 255})) << "banner";
  EXPECT_TRUE(near(stageAt(750, 658), {236, 236, 228, 255})) << "banner";
  EXPECT_TRUE(near(stageAt(430, 692), kBackground)) << "beside the banner";
  EXPECT_TRUE(near(stageAt(600, 640), kBackground)) << "above the banner";
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowRender,
                         ::testing::Values(std::pair{1200, 700}, std::pair{600, 700},
                                           std::pair{1200, 350}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" +
                                  std::to_string(info.param.second);
                         });

TEST(WindowScreenshot, ShowingInterstitialCoversTheWholeWindow) {
  std::string file = tempPng("interstitial");
  sdlapp::Options o = screenshotOptions(file, 600, 350, "ready");
  auto make = [](rt::Services s) {
    auto rt = std::make_unique<rt::Runtime>(std::move(s));
    rt->stage().addChild(scene::box(0, 0, 1200, 700, kRed));
    rt->adverts().showBanner("banner", 320, 50);
    if (rt->adverts().interstitialReady()) rt->adverts().showInterstitial();
    return rt;
  };
  ASSERT_EQ(sdlapp::run(o, make, rt::makeFakeServices(nullptr)), 0);
  SDL_Surface* loaded = IMG_Load(file.c_str());
  std::remove(file.c_str());
  ASSERT_NE(loaded, nullptr);
  Image img;
  img.s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  // Nothing of the game or the banner shows: the advert's backdrop at the corners and
  // where the banner was, its panel in the middle.
  const rt::Colour backdrop{28, 32, 44, 255};
  const int points[][2] = {{0, 0}, {599, 0}, {0, 349}, {599, 349}, {300, 340}};
  for (auto& p : points) EXPECT_TRUE(near(img.at(p[0], p[1]), backdrop)) << p[0] << "," << p[1];
  EXPECT_FALSE(near(img.at(150, 175), kRed, 60));
  EXPECT_FALSE(near(img.at(150, 175), backdrop, 60));
}

TEST(WindowScreenshot, RendersAtTheAskedVirtualTime) {
  // A box that moves 100 stage pixels to the right after 1000 ms of virtual time.
  std::string file = tempPng("time");
  sdlapp::Options o = screenshotOptions(file, 600, 350, "never");
  o.atMs = 1500;
  auto make = [](rt::Services s) {
    auto rt = std::make_unique<rt::Runtime>(std::move(s));
    rt->stage().addChild(scene::box(0, 0, 1200, 700, kBackground));
    auto b = scene::box(0, 0, 100, 100, kRed);
    auto* raw = b.get();
    rt->stage().addChild(b);
    raw->delay(1000, [raw] { raw->x = 200; });
    return rt;
  };
  ASSERT_EQ(sdlapp::run(o, make, rt::makeFakeServices(nullptr)), 0);
  Image img;
  img.s = IMG_Load(file.c_str());
  std::remove(file.c_str());
  ASSERT_NE(img.s, nullptr);
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(img.s, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(img.s);
  img.s = rgb;
  EXPECT_TRUE(near(img.at(25, 25), kBackground));  // stage (50, 50): moved away
  EXPECT_TRUE(near(img.at(125, 25), kRed));        // stage (250, 50)
}

// Strokes across row `y` between x0 and x1: runs of bright pixels.
int strokesAcross(const Image& img, int y, int x0, int x1) {
  int runs = 0;
  bool in = false;
  for (int x = x0; x < x1; ++x) {
    bool bright = img.at(x, y).r > 120;
    if (bright && !in) ++runs;
    in = bright;
  }
  return runs;
}

TEST(WindowScreenshot, TextKeepsEveryStrokeInWindowsOfOtherShapes) {
  // Ten thin upright strokes: text stretched after rasterising loses some of them when the
  // window's two scales differ.
  for (auto [w, h] : {std::pair{400, 250}, std::pair{800, 600}, std::pair{1200, 700}}) {
    std::string file = tempPng("strokes");
    sdlapp::Options o = screenshotOptions(file, w, h, "never");
    auto make = [](rt::Services s) {
      auto rt = std::make_unique<rt::Runtime>(std::move(s));
      rt->stage().addChild(scene::box(0, 0, 1200, 700, {0, 0, 0, 255}));
      rt::TextSpec spec;
      spec.box = {100, 300, 1000, 100};
      spec.text = "l l l l l l l l l l";
      spec.size = 40;
      spec.colour = kWhite;
      spec.align = rt::TextAlign::Centre;
      rt->stage().addChild(std::make_shared<rt::TextField>(spec));
      return rt;
    };
    ASSERT_EQ(sdlapp::run(o, make, rt::makeFakeServices(nullptr)), 0);
    Image img;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    std::remove(file.c_str());
    ASSERT_NE(loaded, nullptr);
    img.s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    // Row through the middle of the strokes (the text's top line, a third of its size down).
    int y = static_cast<int>((300 + 40 * 0.5) * h / 700.0);
    EXPECT_EQ(strokesAcross(img, y, 0, w), 10) << w << "x" << h;
  }
}

TEST(WindowScreenshot, BadOptionsAndFailedStartsAreReported) {
  auto make = [](rt::Services s) { return std::make_unique<rt::Runtime>(std::move(s)); };
  sdlapp::Options o;
  o.fullscreen = false;
  o.screenshot = tempPng("bad");
  o.ads = "sometimes";
  EXPECT_EQ(sdlapp::run(o, make, rt::makeFakeServices(nullptr)), 2);
  o.ads = "never";
  auto none = [](rt::Services) { return std::unique_ptr<rt::Runtime>(); };
  EXPECT_EQ(sdlapp::run(o, none, rt::makeFakeServices(nullptr)), 1);
  o.screenshot = "/nonexistent-dir/shot.png";
  EXPECT_EQ(sdlapp::run(o, make, rt::makeFakeServices(nullptr)), 1);
}

}  // namespace
