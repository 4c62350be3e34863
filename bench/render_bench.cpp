// Rendering cost of the window: the 1,000-clip fixture scene drawn by the display-tree
// renderer against a plain SDL loop that draws the same primitives (boxes, outlines,
// captions, clip rectangles, alpha) from precomputed window coordinates, in the same
// window, in one run. Prints the ratio of the two. Run under Xvfb or a real display.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "backends/sdl/window/font_lookup.h"
#include "backends/sdl/window/renderer.h"
#include "fixture_scene.h"
#include "runtime/fakes.h"

namespace {

// Holds SDL, SDL_ttf, the window and its renderer for the whole process. A failed start leaves
// renderer null, and both benchmarks test that one pointer before they draw.
struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  Window() {
    SDL_Init(SDL_INIT_VIDEO);
    TTF_Init();
    window = SDL_CreateWindow("render bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1200,
                              700, 0);
    if (window) renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer) {
      SDL_RendererInfo info;
      SDL_GetRendererInfo(renderer, &info);
      std::fprintf(stderr, "renderer: %s, video driver: %s\n", info.name,
                   SDL_GetCurrentVideoDriver());
    } else {
      std::fprintf(stderr, "no window: %s\n", SDL_GetError());
    }
  }
  ~Window() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
  }
};

// Built on the first call and kept until the program exits, so the tree renderer and the plain
// loop draw through one and the same SDL renderer.
Window& window() {
  static Window w;
  return w;
}

void finish(SDL_Renderer* r, bool present) {
  if (present) {
    SDL_RenderPresent(r);
  } else {
    // SDL queues draw calls in a batch. Without a flush the loop could time little more than the
    // queueing, and the work would spill into a later iteration.
    SDL_RenderFlush(r);
  }
}

void treeRenderer(benchmark::State& state, bool present) {
  Window& w = window();
  if (!w.renderer) {
    state.SkipWithError("no window");
    return;
  }
  // Scene and renderer are set up before the timed loop and reused by its iterations, so only
  // drawStage and finish are measured.
  rt::Runtime rt(rt::makeFakeServices(nullptr));
  benchscene::build(rt);
  sdlapp::Renderer renderer(w.renderer);
  for (auto _ : state) {
    renderer.drawStage(rt.stage(), 1200, 700);
    finish(w.renderer, present);
  }
}

// The same primitives, computed once, drawn with plain SDL calls.
void plainLoop(benchmark::State& state, bool present) {
  Window& w = window();
  if (!w.renderer) {
    state.SkipWithError("no window");
    return;
  }
  SDL_Renderer* r = w.renderer;
  // Geometry without a texture takes the renderer's draw blend mode; without this the alpha of 128
  // in the vertices would have no effect.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  TTF_Font* font = TTF_OpenFont(sdlapp::findFontFile().c_str(), 14);
  struct Item {
    SDL_Vertex fill[4];
    std::vector<SDL_Vertex> outline;
    SDL_Texture* text = nullptr;
    SDL_FRect textAt{};
    Uint8 alpha = 255;
    rt::Colour textColour{255, 255, 255, 255};
  };
  struct Group {
    SDL_Rect clip;
    std::vector<Item> items;
  };
  auto vert = [](float x, float y, SDL_Color c) { return SDL_Vertex{{x, y}, c, {0, 0}}; };
  const int quadIdx[6] = {0, 1, 2, 0, 2, 3};
  // Each outline is four quads of four vertices, so quad q starts at vertex q * 4: for q = 1 the
  // indices are 4, 5, 6, 4, 6, 7. One list of 24 serves all items.
  std::vector<int> outlineIdx;
  for (int q = 0; q < 4; ++q) {
    for (int k : quadIdx) outlineIdx.push_back(q * 4 + k);
  }
  std::vector<Group> groups;
  for (int g = 0; g < benchscene::kGroups; ++g) {
    Group grp;
    // Ten cells to a row: group 23 lands in column 3, row 2.
    grp.clip = {static_cast<int>((g % 10) * benchscene::kCellW),
                static_cast<int>((g / 10) * benchscene::kCellH),
                static_cast<int>(benchscene::kCellW), static_cast<int>(benchscene::kCellH)};
    // Every fifth group, from group 0 on, is half transparent. Fill and stroke carry this in their
    // vertices, the caption through its texture's alpha.
    Uint8 a = g % 5 == 0 ? 128 : 255;
    for (int k = 0; k < benchscene::kPerGroup; ++k) {
      int i = g * benchscene::kPerGroup + k;
      rt::Rect b = benchscene::boxOnStage(g, k);
      rt::Colour c = benchscene::colourOf(i);
      SDL_Color fc{c.r, c.g, c.b, a}, sc{250, 250, 250, a};
      float x0 = float(b.x), y0 = float(b.y), x1 = float(b.x + b.w), y1 = float(b.y + b.h);
      Item it;
      it.fill[0] = vert(x0, y0, fc);
      it.fill[1] = vert(x1, y0, fc);
      it.fill[2] = vert(x1, y1, fc);
      it.fill[3] = vert(x0, y1, fc);
      const float t = 1;  // half the stroke width
      // Top, right, bottom and left edge, each as left, top, right and bottom coordinates. The
      // bands straddle the box's border: an x0 of 10 gives a left edge from 9 to 11.
      const float edges[4][4] = {{x0 - t, y0 - t, x1 + t, y0 + t},
                                 {x1 - t, y0 - t, x1 + t, y1 + t},
                                 {x0 - t, y1 - t, x1 + t, y1 + t},
                                 {x0 - t, y0 - t, x0 + t, y1 + t}};
      for (auto& e : edges) {
        it.outline.push_back(vert(e[0], e[1], sc));
        it.outline.push_back(vert(e[2], e[1], sc));
        it.outline.push_back(vert(e[2], e[3], sc));
        it.outline.push_back(vert(e[0], e[3], sc));
      }
      if (font) {
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, benchscene::captionOf(i).c_str(),
                                                        {255, 255, 255, 255}, Uint32(b.w));
        if (s) {
          it.text = SDL_CreateTextureFromSurface(r, s);
          // Centres the caption: a text 40 wide in a box 60 wide starts 10 from its left side.
          it.textAt = {float(b.x + (b.w - s->w) / 2), float(b.y + (b.h - s->h) / 2), float(s->w),
                       float(s->h)};
          SDL_FreeSurface(s);
        }
      }
      it.alpha = a;
      grp.items.push_back(std::move(it));
    }
    groups.push_back(std::move(grp));
  }
  SDL_Vertex bg[4] = {vert(0, 0, {30, 34, 40, 255}), vert(1200, 0, {30, 34, 40, 255}),
                      vert(1200, 700, {30, 34, 40, 255}), vert(0, 700, {30, 34, 40, 255})};
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderGeometry(r, nullptr, bg, 4, quadIdx, 6);
    for (Group& grp : groups) {
      SDL_RenderSetClipRect(r, &grp.clip);
      for (Item& it : grp.items) {
        SDL_RenderGeometry(r, nullptr, it.fill, 4, quadIdx, 6);
        SDL_RenderGeometry(r, nullptr, it.outline.data(), int(it.outline.size()), outlineIdx.data(),
                           int(outlineIdx.size()));
        if (it.text) {
          SDL_SetTextureColorMod(it.text, 255, 255, 255);
          SDL_SetTextureAlphaMod(it.text, it.alpha);
          SDL_RenderCopyF(r, it.text, nullptr, &it.textAt);
        }
      }
    }
    // The clip rectangle outlasts the frame. Left on, it would cut the next iteration's background
    // down to the last group's cell.
    SDL_RenderSetClipRect(r, nullptr);
    finish(r, present);
  }
  // Items hold plain texture pointers and have no destructor, and the renderer lives on after this
  // run, so the textures are released by hand.
  for (Group& grp : groups) {
    for (Item& it : grp.items) {
      if (it.text) SDL_DestroyTexture(it.text);
    }
  }
  if (font) TTF_CloseFont(font);
}

// The capture name becomes part of the benchmark's name, as in treeRenderer/draw, which main looks
// up. The draw pair flushes, the frame pair presents.
BENCHMARK_CAPTURE(treeRenderer, draw, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainLoop, draw, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(treeRenderer, frame, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainLoop, frame, true)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration so the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With repetitions, the median stands for the benchmark.
      bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      // Single runs of one name overwrite each other until its median is stored; from then on they
      // are ignored.
      bool single = run.run_type == Run::RT_Iteration && !medians.count(run.run_name.str());
      if ((median || single) && run.iterations > 0) {
        times[run.run_name.str()] = run.GetAdjustedRealTime();
        if (median) medians.insert(run.run_name.str());
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::set<std::string> medians;
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // A filter on the command line can leave out either side, and the pair then prints no ratio.
  // With 6 ms for the tree and 4 ms for the plain loop it prints 1.50.
  for (const char* kind : {"draw", "frame"}) {
    auto tree = reporter.times.find(std::string("treeRenderer/") + kind);
    auto plain = reporter.times.find(std::string("plainLoop/") + kind);
    if (tree != reporter.times.end() && plain != reporter.times.end() && plain->second > 0) {
      std::printf("ratio %s (tree renderer / plain SDL loop): %.2f\n", kind,
                  tree->second / plain->second);
    }
  }
  benchmark::Shutdown();
  return 0;
}
