// Draws the display tree with SDL_Renderer: the looks' shapes and captions, text fields,
// lines drawn by code, alpha multiplied down the tree, clip rectangles, glows as an outer
// halo; then the simulated adverts on top. Shapes go through SDL_RenderGeometry in batches;
// what lies wholly outside the window is skipped. Text is made with SDL2_ttf at the
// window's scale in each direction and kept as textures.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "runtime/display.h"

typedef struct _TTF_Font TTF_Font;

namespace ads {
class SimAdverts;
}

namespace sdlapp {

class Renderer {
 public:
  // TTF_Init must have been called; the font is found through fontconfig, or given as a
  // file. Without a font, text is left out (said once on stderr) and everything else is
  // drawn.
  explicit Renderer(SDL_Renderer* renderer);
  Renderer(SDL_Renderer* renderer, std::string fontFile);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool hasFont() const { return !fontPath_.empty(); }

  // Clears the output and draws the stage stretched to `outW`×`outH` pixels.
  void drawStage(const rt::Stage& stage, int outW, int outH);
  // Draws the banner and a showing interstitial over everything, in window pixels.
  void drawAdverts(const ads::SimAdverts& adverts, int outW, int outH);
  // Sends the batched shapes to SDL (done by the draw calls; needed before reading pixels
  // only when drawing was done otherwise).
  void flush();

  std::size_t cachedTexts() const { return texts_.size(); }
  // Vertices sent to SDL by the last drawStage() and drawAdverts().
  std::size_t verticesSent() const { return sent_; }

 private:
  // Local -> window transform: no rotation is used, so an offset and a scale per axis.
  struct Xform {
    double ox = 0, oy = 0, kx = 1, ky = 1;
    rt::Point apply(rt::Point p) const { return {ox + p.x * kx, oy + p.y * ky}; }
  };
  struct TextKey {
    std::string text;
    int px, hdpi, wrap, align;
  };
  // The same key over a borrowed text, so a look-up copies nothing.
  struct TextKeyView {
    std::string_view text;
    int px, hdpi, wrap, align;
  };
  struct TextKeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::tie(a.px, a.hdpi, a.wrap, a.align, a.text) <
             std::tie(b.px, b.hdpi, b.wrap, b.align, b.text);
    }
  };
  struct TextTexture {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    std::uint64_t used = 0;
  };

  void drawObject(const rt::DisplayObject& obj, const Xform& parent, double parentAlpha);
  void drawShape(const rt::Shape& s, const Xform& x, double alpha);
  // Whether a local rectangle, grown by `pad` local units, reaches into the window (and
  // the clip).
  bool shows(const rt::Rect& local, double pad, const Xform& x) const;
  void drawGlow(const rt::DisplayObject& obj, double alpha);
  void drawLines(const std::vector<rt::DrawnLine>& lines, const Xform& x, double alpha);
  void drawText(const std::string& text, const rt::Rect& box, double size, rt::Colour colour,
                rt::TextAlign align, bool centreVertically, const Xform& x, double alpha);

  // Geometry in local coordinates, transformed by `x` into the batch.
  void fillRect(const rt::Rect& r, const Xform& x, SDL_Color c);
  void fillFan(rt::Point centre, const std::vector<rt::Point>& outline, const Xform& x,
               SDL_Color c);
  void fillRoundRect(const rt::Rect& r, double radius, const Xform& x, SDL_Color c);
  void fillEllipse(const rt::Rect& r, const Xform& x, SDL_Color c);
  void fillPolygon(const std::vector<rt::Point>& pts, const Xform& x, SDL_Color c);
  void strokePath(const std::vector<rt::Point>& pts, bool closed, double width, const Xform& x,
                  SDL_Color c);
  void roundRectPath(const rt::Rect& r, double radius, std::vector<rt::Point>& out) const;
  void ellipsePath(const rt::Rect& r, const Xform& x, std::vector<rt::Point>& out) const;
  void quad(std::array<rt::Point, 4> windowCorners, SDL_Color c);
  int vertex(rt::Point window, SDL_Color c);
  void triangle(int a, int b, int c);

  void setClip(const std::optional<SDL_Rect>& clip);
  TTF_Font* font(int px, int hdpi);
  const TextTexture* textTexture(const std::string& text, int px, int hdpi, int wrap,
                                 rt::TextAlign align);
  void trimTextCache();

  SDL_Renderer* r_;
  std::string fontPath_;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
  std::map<TextKey, TextTexture, TextKeyLess> texts_;
  std::uint64_t frame_ = 0;
  double stageKx_ = 1, stageKy_ = 1;
  int outW_ = 0, outH_ = 0;
  std::size_t sent_ = 0;
  std::optional<SDL_Rect> clip_;
  std::vector<SDL_Vertex> verts_;
  std::vector<int> indices_;
  // Buffers kept from frame to frame, so drawing allocates nothing once they have grown.
  std::vector<rt::Point> scratch_;  // outline of a filled shape
  std::vector<rt::Point> outline_;  // outline of a stroked shape
  std::vector<rt::Point> polyPoints_;
  std::vector<int> polyIndex_;
};

}  // namespace sdlapp
