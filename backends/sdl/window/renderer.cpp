/*
 * Draws the display tree and the adverts with SDL, batching coloured triangles and copying cached
 * text textures. drawStage() starts a frame, walks the tree from back to front and turns shapes,
 * lines and glows into vertices and indices that wait until flush(). Whatever draws outside the
 * batch or changes the clip must flush first, or the painting order breaks. drawAdverts() paints
 * over the finished stage without clearing it. An Xform carries the accumulated offset and scale
 * from local to window coordinates, and text textures are stamped with the frame number so that
 * stale ones can be dropped.
 */
#include "backends/sdl/window/renderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "backends/ads/sim_adverts.h"
#include "backends/sdl/window/font_lookup.h"

namespace sdlapp {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Checked once a frame; a single frame that shows more texts than this may still exceed it.
constexpr std::size_t kTextCacheLimit = 512;
// At 72 dpi one point is one pixel, so a font's point size can be given in pixels.
constexpr unsigned kFontDpi = 72;

// The object's opacity multiplies the colour's own alpha: 0.5 with alpha 255 gives 127.5, rounded
// to 128.
SDL_Color toSdl(rt::Colour c, double alpha) {
  double a = std::clamp(alpha, 0.0, 1.0) * c.a;
  return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(a))};
}

// The test for NaN is needed because std::clamp would hand it back unchanged.
double clamp01(double v) {
  return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0);
}

// Window rectangle covering a local rectangle (scale may be negative).
SDL_Rect windowRect(rt::Point a, rt::Point b) {
  // The edges are rounded rather than the width, so rectangles that share an edge still meet. From
  // 10.4 to 20.6 becomes 10 to 21, a width of 11.
  double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
  double y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
  int ix1 = static_cast<int>(std::lround(x1)), iy1 = static_cast<int>(std::lround(y1));
  return {ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)};
}

// Twice the signed area of the triangle o, a, b. With y pointing down, a positive value means the
// corners run clockwise on screen.
double cross(rt::Point o, rt::Point a, rt::Point b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool insideTriangle(rt::Point p, rt::Point a, rt::Point b, rt::Point c) {
  double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  bool neg = d1 < 0 || d2 < 0 || d3 < 0;
  bool pos = d1 > 0 || d2 > 0 || d3 > 0;
  // The point is outside only when it lies on different sides of two edges. This works for both
  // windings, and a point on an edge counts as inside.
  return !(neg && pos);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : Renderer(renderer, findFontFile("DejaVu Sans")) {}

Renderer::Renderer(SDL_Renderer* renderer, std::string fontFile)
    : r_(renderer), fontPath_(std::move(fontFile)) {
  // Untextured geometry uses the renderer's draw blend mode; without this the alpha in the
  // vertices would not blend.
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  if (fontPath_.empty()) {
    std::fprintf(stderr,
                 "wendlow: no DejaVu Sans font found through fontconfig; text is not drawn\n");
  }
}

Renderer::~Renderer() {
  // The SDL renderer is borrowed and must still exist here, since the textures belong to it.
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.tex);
  for (auto& [px, f] : fonts_) {
    if (f) TTF_CloseFont(f);
  }
}

// ---- frame ------------------------------------------------------------------------------

void Renderer::drawStage(const rt::Stage& stage, int outW, int outH) {
  // The new number marks the texts used from here on; trimTextCache() relies on it.
  ++frame_;
  sent_ = 0;
  clip_.reset();
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  // The two scales are independent, so the stage fills the window exactly even when the
  // proportions differ.
  stageKx_ = outW / rt::Stage::kWidth;
  stageKy_ = outH / rt::Stage::kHeight;
  outW_ = outW;
  outH_ = outH;
  Xform base{0, 0, stageKx_, stageKy_};
  drawObject(stage, base, 1.0);
  // setClip() flushes only when the clip changes, so the last batch is sent explicitly.
  flush();
  setClip(std::nullopt);
  trimTextCache();
}

void Renderer::drawAdverts(const ads::SimAdverts& adverts, int outW, int outH) {
  // Adverts cover the whole window whatever clip was in force.
  setClip(std::nullopt);
  stageKx_ = outW / rt::Stage::kWidth;
  stageKy_ = outH / rt::Stage::kHeight;
  outW_ = outW;
  outH_ = outH;
  Xform window;  // identity: window pixels
  if (adverts.bannerShown()) {
    // In stage units, scaled with the stage like everything under it.
    Xform stage{0, 0, stageKx_, stageKy_};
    rt::Rect box = adverts.bannerBox();
    fillRect(box, stage, {236, 236, 228, 255});
    roundRectPath(box, 0, scratch_);
    strokePath(scratch_, true, 2, stage, {90, 90, 90, 255});
    // The caption takes half the banner's height, up to 22 units: a banner 30 high gets size 15.
    drawText("Advert", box, std::min(22.0, box.h * 0.5), {60, 60, 60, 255}, rt::TextAlign::Centre,
             true, stage, 1.0);
  }
  if (adverts.interstitialShowing()) {
    rt::Rect all{0, 0, static_cast<double>(outW), static_cast<double>(outH)};
    fillRect(all, window, {28, 32, 44, 255});
    // Laid out as fractions of the window. At 800 by 600 the panel is 640 by 420 at (80, 90), its
    // corner radius 21 and the title size 48.
    rt::Rect panel{outW * 0.1, outH * 0.15, outW * 0.8, outH * 0.7};
    fillRoundRect(panel, std::min(panel.w, panel.h) * 0.05, window, {238, 238, 230, 255});
    double big = std::max(12.0, outH * 0.08);
    rt::Rect title{panel.x, panel.y + panel.h * 0.25, panel.w, big * 1.5};
    drawText("Advert", title, big, {40, 40, 40, 255}, rt::TextAlign::Centre, true, window, 1.0);
    rt::Rect hint{panel.x, panel.y + panel.h * 0.6, panel.w, big};
    drawText("Tap to close", hint, big * 0.45, {80, 80, 80, 255}, rt::TextAlign::Centre, true,
             window, 1.0);
  }
  flush();
}

// ---- tree -------------------------------------------------------------------------------

void Renderer::drawObject(const rt::DisplayObject& obj, const Xform& parent, double parentAlpha) {
  if (!obj.visible) return;
  // Opacity multiplies down the tree: a child at 0.5 inside a parent at 0.5 draws at 0.25. Once it
  // reaches 0 the whole subtree is skipped.
  double alpha = parentAlpha * clamp01(obj.alpha);
  if (alpha <= 0) return;
  // The position is scaled by the parent, the scale by both. With a parent offset of 10 and scale
  // of 2, an object at 5 lands at 20. A negative scale mirrors the object.
  Xform x{parent.ox + obj.x * parent.kx, parent.oy + obj.y * parent.ky, parent.kx * obj.scaleX,
          parent.ky * obj.scaleY};

  // The order from here on is the stacking order: glow at the back, then look, text, drawn lines
  // and, on top, the children.
  if (obj.glow) drawGlow(obj, alpha);
  if (const rt::Look* look = obj.look()) {
    for (const rt::Shape& s : look->shapes) drawShape(s, x, alpha);
  }
  if (const rt::TextField* tf = const_cast<rt::DisplayObject&>(obj).asText()) {
    const rt::TextSpec& spec = tf->spec;
    drawText(spec.text, spec.box, spec.size, spec.colour, spec.align, false, x, alpha);
  }
  if (!obj.lines().empty()) drawLines(obj.lines(), x, alpha);

  const auto& kids = obj.children();
  if (kids.empty()) return;
  // Kept so that the siblings drawn after this object get the outer clip back.
  std::optional<SDL_Rect> saved = clip_;
  if (obj.clipRect) {
    const rt::Rect& c = *obj.clipRect;
    SDL_Rect mine = windowRect(x.apply({c.x, c.y}), x.apply({c.x + c.w, c.y + c.h}));
    // Within the window and any outer clip: children outside it are skipped.
    SDL_Rect within = clip_ ? *clip_ : SDL_Rect{0, 0, outW_, outH_};
    SDL_Rect both;
    // The early returns come before setClip(), so there is nothing to restore.
    if (!SDL_IntersectRect(&mine, &within, &both)) return;  // nothing of the children shows
    mine = both;
    if (mine.w <= 0 || mine.h <= 0) return;
    // The clip applies to the children only; this object's own look and lines are already drawn.
    setClip(mine);
  }
  for (const auto& child : kids) {
    if (child) drawObject(*child, x, alpha);
  }
  if (obj.clipRect) setClip(saved);
}

void Renderer::drawShape(const rt::Shape& s, const Xform& x, double alpha) {
  // Shapes wholly outside the window (or the clip) are neither tessellated nor sent.
  double pad = s.stroked || s.kind == rt::ShapeKind::Line ? s.strokeWidth / 2 : 0;
  // A caption may run past its box.
  if (s.kind == rt::ShapeKind::Text) pad = std::max(pad, std::max(s.box.w, s.box.h) + s.size);
  if (!shows(s.bounds(), pad, x)) return;
  switch (s.kind) {
    // A Text shape is a box with a caption, so both kinds share the fill and stroke, and the
    // caption goes on top.
    case rt::ShapeKind::Rect:
    case rt::ShapeKind::Text:
      if (s.filled) {
        if (s.radius > 0) {
          fillRoundRect(s.box, s.radius, x, toSdl(s.fill, alpha));
        } else {
          fillRect(s.box, x, toSdl(s.fill, alpha));
        }
      }
      if (s.stroked) {
        roundRectPath(s.box, s.radius, outline_);
        strokePath(outline_, true, s.strokeWidth, x, toSdl(s.stroke, alpha));
      }
      if (s.kind == rt::ShapeKind::Text) {
        drawText(s.text, s.box, s.size, s.textColour, s.align, true, x, alpha);
      }
      break;
    case rt::ShapeKind::Ellipse:
      if (s.filled) fillEllipse(s.box, x, toSdl(s.fill, alpha));
      if (s.stroked) {
        // The path depends on the transform too, because the number of segments follows the size
        // on screen.
        ellipsePath(s.box, x, outline_);
        strokePath(outline_, true, s.strokeWidth, x, toSdl(s.stroke, alpha));
      }
      break;
    case rt::ShapeKind::Polygon:
      if (s.filled) fillPolygon(s.points, x, toSdl(s.fill, alpha));
      if (s.stroked) strokePath(s.points, true, s.strokeWidth, x, toSdl(s.stroke, alpha));
      break;
    case rt::ShapeKind::Line: {
      // A line is its stroke; its colour is the stroke colour, or the fill when only that
      // is given.
      rt::Colour c = s.stroked || !s.filled ? s.stroke : s.fill;
      strokePath(s.points, false, s.strokeWidth, x, toSdl(c, alpha));
      break;
    }
  }
}

bool Renderer::shows(const rt::Rect& local, double pad, const Xform& x) const {
  rt::Point a = x.apply({local.x - pad, local.y - pad});
  rt::Point b = x.apply({local.x + local.w + pad, local.y + local.h + pad});
  // One extra window pixel on each side allows for rounding and hairlines. The test may accept
  // something that turns out not to show, but does not cut off an edge.
  double x0 = std::min(a.x, b.x) - 1, x1 = std::max(a.x, b.x) + 1;
  double y0 = std::min(a.y, b.y) - 1, y1 = std::max(a.y, b.y) + 1;
  double vx0 = 0, vy0 = 0, vx1 = outW_, vy1 = outH_;
  if (clip_) {
    vx0 = clip_->x;
    vy0 = clip_->y;
    vx1 = clip_->x + clip_->w;
    vy1 = clip_->y + clip_->h;
  }
  return x1 > vx0 && x0 < vx1 && y1 > vy0 && y0 < vy1;
}

void Renderer::drawLines(const std::vector<rt::DrawnLine>& lines, const Xform& x, double alpha) {
  for (const rt::DrawnLine& l : lines) {
    // A single point has no segment to stroke.
    if (l.points.size() < 2) continue;
    double x0 = l.points[0].x, x1 = x0, y0 = l.points[0].y, y1 = y0;
    for (const rt::Point& p : l.points) {
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
    // Half the width is added as padding because the stroke spreads to both sides of the points.
    if (!shows({x0, y0, x1 - x0, y1 - y0}, l.width / 2, x)) continue;
    strokePath(l.points, false, l.width, x, toSdl(l.colour, alpha));
  }
}

// An outer halo: a band around the object's bounds on the stage, fading from the glow's
// colour at the edge to nothing at the blur distance.
void Renderer::drawGlow(const rt::DisplayObject& obj, double alpha) {
  const rt::Glow& g = *obj.glow;
  // These bounds are already in stage units, so only the stage scale applies below, not the
  // object's Xform.
  rt::Rect b = obj.boundsOnStage();
  if (b.empty()) return;
  // Strength 2 or more gives the full effect and 1 gives half: a glow alpha of 0.8 at strength 1
  // starts at 0.4 on an opaque object.
  double strength = std::isnan(g.strength) ? 0.0 : std::clamp(g.strength / 2.0, 0.0, 1.0);
  double a = clamp01(g.alpha) * strength * alpha;
  if (a <= 0) return;
  // The band is at least 2 stage units wide, so a glow without blur still shows.
  double bx = std::max(2.0, std::abs(g.blurX)) * stageKx_;
  double by = std::max(2.0, std::abs(g.blurY)) * stageKy_;
  double x0 = b.x * stageKx_, y0 = b.y * stageKy_;
  double x1 = (b.x + b.w) * stageKx_, y1 = (b.y + b.h) * stageKy_;
  SDL_Color in = toSdl(g.colour, a);
  SDL_Color out = in;
  // Only alpha drops to zero; keeping the same colour stops the band from shifting in tone as it
  // fades.
  out.a = 0;
  int i0 = vertex({x0, y0}, in), i1 = vertex({x1, y0}, in), i2 = vertex({x1, y1}, in),
      i3 = vertex({x0, y1}, in);
  int o0 = vertex({x0 - bx, y0 - by}, out), o1 = vertex({x1 + bx, y0 - by}, out),
      o2 = vertex({x1 + bx, y1 + by}, out), o3 = vertex({x0 - bx, y1 + by}, out);
  int inner[4] = {i0, i1, i2, i3}, outer[4] = {o0, o1, o2, o3};
  // Two triangles per side make a ring of eight. The inside is left empty, and the last side wraps
  // round to corner 0.
  for (int k = 0; k < 4; ++k) {
    int n = (k + 1) % 4;
    triangle(inner[k], outer[k], outer[n]);
    triangle(inner[k], outer[n], inner[n]);
  }
}

// ---- text -------------------------------------------------------------------------------

// A font of `px` pixels a line at 72 dpi vertically and `hdpi` horizontally: glyphs are
// drawn straight at the window's own scale in each direction.
TTF_Font* Renderer::font(int px, int hdpi) {
  auto it = fonts_.find({px, hdpi});
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFontDPI(fontPath_.c_str(), px, static_cast<unsigned>(hdpi), kFontDpi);
  if (!f)
    std::fprintf(stderr, "wendlow: cannot open font %s: %s\n", fontPath_.c_str(), TTF_GetError());
  // A failed open is stored as null, so the same size is neither retried nor reported again.
  fonts_[{px, hdpi}] = f;
  return f;
}

const Renderer::TextTexture* Renderer::textTexture(const std::string& text, int px, int hdpi,
                                                   int wrap, rt::TextAlign align) {
  TextKeyView look{text, px, hdpi, wrap, static_cast<int>(align)};
  auto it = texts_.find(look);
  if (it != texts_.end()) {
    // Renewing the stamp protects the entry from the trim at the end of the frame.
    it->second.used = frame_;
    // An entry without a texture records a failed rendering, which is not repeated on later
    // frames.
    return it->second.tex ? &it->second : nullptr;
  }
  TextKey key{text, px, hdpi, wrap, static_cast<int>(align)};
  TextTexture entry;
  entry.used = frame_;
  if (TTF_Font* f = font(px, hdpi)) {
    // The alignment is a setting of the shared font object, so it has to be set before each
    // rendering.
    TTF_SetFontWrappedAlign(f, align == rt::TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                               : align == rt::TextAlign::Centre ? TTF_WRAPPED_ALIGN_CENTER
                                                                : TTF_WRAPPED_ALIGN_RIGHT);
    // Rendered white; the colour is applied when drawn, so one texture serves every colour.
    SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(
        f, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(std::max(0, wrap)));
    if (surf) {
      entry.tex = SDL_CreateTextureFromSurface(r_, surf);
      entry.w = surf->w;
      entry.h = surf->h;
      SDL_FreeSurface(surf);
      if (entry.tex) SDL_SetTextureBlendMode(entry.tex, SDL_BLENDMODE_BLEND);
    }
  }
  // The result points into the cache and holds only until trimTextCache() erases the entry.
  auto& stored = texts_.emplace(std::move(key), entry).first->second;
  return stored.tex ? &stored : nullptr;
}

void Renderer::trimTextCache() {
  if (texts_.size() <= kTextCacheLimit) return;
  for (auto it = texts_.begin(); it != texts_.end();) {
    // With 600 entries of which 200 were drawn in this frame, 400 go and 200 stay.
    if (it->second.used != frame_) {
      SDL_DestroyTexture(it->second.tex);
      // erase() returns the next position; incrementing the erased iterator would be invalid.
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void Renderer::drawText(const std::string& text, const rt::Rect& box, double size,
                        rt::Colour colour, rt::TextAlign align, bool centreVertically,
                        const Xform& x, double alpha) {
  if (text.empty() || fontPath_.empty() || colour.a == 0) return;
  // Absolute scales mean that a mirrored object moves its text box but the glyphs stay readable.
  // With ky 1 and kx 2, size 20 gives px 20 and 144 dpi across, so glyphs are twice as wide.
  double ky = std::abs(x.ky), kx = std::abs(x.kx);
  int px = static_cast<int>(std::lround(size * ky));
  // Text under 2 pixels high is skipped as unreadable, and a zero scale would divide by zero
  // below.
  if (px < 2 || ky <= 0 || kx <= 0) return;
  // Caps the size of the glyph bitmaps; larger text is drawn at 512 pixels.
  px = std::min(px, 512);
  // A stretched stage stretches its text like everything else, but the glyphs are made at
  // that stretch rather than scaled afterwards, so every stroke stays sharp and whole.
  int hdpi = static_cast<int>(
      std::clamp(std::lround(kFontDpi * kx / ky), 1L, static_cast<long>(kFontDpi) * 64));
  // Text may run past its box (a centred word wider than it); the margin keeps it drawn.
  if (!shows({box.x - box.w, box.y - box.h, box.w * 3, box.h * 3}, size, x)) return;
  // The wrap width is in window pixels, like the texture. For a box without width it is 0, which
  // breaks lines only at newlines.
  int wrap = box.w > 0 ? static_cast<int>(std::floor(box.w * kx)) : 0;
  const TextTexture* t = textTexture(text, px, hdpi, wrap, align);
  if (!t) return;
  SDL_Rect area = windowRect(x.apply({box.x, box.y}), x.apply({box.x + box.w, box.y + box.h}));
  double w = t->w, h = t->h;
  double dx = area.x;
  // The texture is already at window size and is not scaled again. In an area at 50 with width
  // 100, a text 60 wide starts at 70 and one 120 wide at 40, overhanging both sides equally.
  if (align == rt::TextAlign::Centre) dx = area.x + (area.w - w) / 2;
  if (align == rt::TextAlign::Right) dx = area.x + area.w - w;
  double dy = centreVertically ? area.y + (area.h - h) / 2 : area.y;
  // Whole pixels: the texture maps one to one onto the window.
  dx = std::round(dx);
  dy = std::round(dy);
  // Shapes queued so far lie beneath this text; sent later, they would cover it.
  flush();
  SDL_Color c = toSdl(colour, alpha);
  // Colour and alpha stay set on the shared texture, so each draw sets both anew.
  SDL_SetTextureColorMod(t->tex, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t->tex, c.a);
  SDL_FRect dst{static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(w),
                static_cast<float>(h)};
  SDL_RenderCopyF(r_, t->tex, nullptr, &dst);
}

// ---- geometry ---------------------------------------------------------------------------

int Renderer::vertex(rt::Point p, SDL_Color c) {
  // The returned index is valid until the next flush(), so a triangle's vertices must be added
  // with no flush in between.
  verts_.push_back(SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, c, {0.0f, 0.0f}});
  return static_cast<int>(verts_.size()) - 1;
}

void Renderer::triangle(int a, int b, int c) {
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
}

void Renderer::flush() {
  if (!indices_.empty()) {
    sent_ += verts_.size();
    SDL_RenderGeometry(r_, nullptr, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  }
  // Emptied even when nothing was sent, because later indices count from the start of the batch.
  verts_.clear();
  indices_.clear();
}

void Renderer::setClip(const std::optional<SDL_Rect>& clip) {
  bool same = clip.has_value() == clip_.has_value() &&
              (!clip || (clip->x == clip_->x && clip->y == clip_->y && clip->w == clip_->w &&
                         clip->h == clip_->h));
  if (same) return;
  // Queued triangles belong to the old clip and must be drawn before it is replaced. An unchanged
  // clip returns above and keeps the batch growing.
  flush();
  clip_ = clip;
  SDL_RenderSetClipRect(r_, clip_ ? &*clip_ : nullptr);
}

void Renderer::fillRect(const rt::Rect& r, const Xform& x, SDL_Color c) {
  if (c.a == 0 || r.w <= 0 || r.h <= 0) return;
  quad({x.apply({r.x, r.y}), x.apply({r.x + r.w, r.y}), x.apply({r.x + r.w, r.y + r.h}),
        x.apply({r.x, r.y + r.h})},
       c);
}

// Four corners in order around the quad. SDL's software renderer fills an axis-aligned
// quad as a rectangle (much faster than two triangles) when its first corner is the top
// left one and the diagonal runs from it, so the corners are turned to start there.
void Renderer::quad(std::array<rt::Point, 4> p, SDL_Color c) {
  int first = 0;
  for (int i = 1; i < 4; ++i) {
    // The top left corner of an axis-aligned quad has the smallest x + y. For (10,0), (0,0),
    // (0,5), (10,5) the sums are 10, 0, 5 and 15, so the quad starts at the second corner.
    if (p[i].x + p[i].y < p[first].x + p[first].y) first = i;
  }
  int v[4];
  for (int i = 0; i < 4; ++i) v[i] = vertex(p[(first + i) % 4], c);
  triangle(v[0], v[1], v[2]);
  triangle(v[0], v[2], v[3]);
}

void Renderer::roundRectPath(const rt::Rect& r, double radius, std::vector<rt::Point>& out) const {
  out.clear();
  // The radius is limited to half the shorter side: 30 on a box of 100 by 40 becomes 20, giving
  // round ends.
  double rad = std::clamp(radius, 0.0, std::min(r.w, r.h) / 2);
  if (rad <= 0) {
    out = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    return;
  }
  constexpr int kSteps = 8;
  // Arc centres, clockwise on screen from the top right. Each arc starts where the last one's side
  // ends, so the straight sides arise from joining consecutive arcs.
  const rt::Point centres[4] = {{r.x + r.w - rad, r.y + rad},
                                {r.x + r.w - rad, r.y + r.h - rad},
                                {r.x + rad, r.y + r.h - rad},
                                {r.x + rad, r.y + rad}};
  for (int corner = 0; corner < 4; ++corner) {
    double start = -kPi / 2 + corner * kPi / 2;
    // Both ends of the arc are included: 9 points a corner, 36 in all.
    for (int i = 0; i <= kSteps; ++i) {
      double a = start + (kPi / 2) * i / kSteps;
      out.push_back({centres[corner].x + rad * std::cos(a), centres[corner].y + rad * std::sin(a)});
    }
  }
}

// Triangles from a centre to each edge of a closed outline around it.
void Renderer::fillFan(rt::Point centrePoint, const std::vector<rt::Point>& outline, const Xform& x,
                       SDL_Color c) {
  // The outline must not be empty, and every point must be visible from the centre. The vertices
  // are shared, so 36 outline points need 37 vertices and 36 triangles.
  int centre = vertex(x.apply(centrePoint), c);
  int first = -1, prev = -1;
  for (const rt::Point& p : outline) {
    int v = vertex(x.apply(p), c);
    if (prev >= 0) triangle(centre, prev, v);
    if (first < 0) first = v;
    prev = v;
  }
  // Joins the last point to the first, which the loop leaves open.
  triangle(centre, prev, first);
}

void Renderer::fillRoundRect(const rt::Rect& r, double radius, const Xform& x, SDL_Color c) {
  if (c.a == 0 || r.w <= 0 || r.h <= 0) return;
  roundRectPath(r, radius, scratch_);
  fillFan(r.centre(), scratch_, x, c);
}

void Renderer::ellipsePath(const rt::Rect& r, const Xform& x, std::vector<rt::Point>& out) const {
  out.clear();
  double rx = r.w / 2, ry = r.h / 2;
  // Enough segments that the outline looks round at the size it is drawn.
  double screen = std::max(std::abs(rx * x.kx), std::abs(ry * x.ky));
  // About one segment per pixel of the larger radius, from 12 to 96: a radius of 10 pixels gets 12
  // and one of 50 gets 50.
  int n = std::clamp(static_cast<int>(screen), 12, 96);
  for (int i = 0; i < n; ++i) {
    double a = 2 * kPi * i / n;
    out.push_back({r.x + rx + rx * std::cos(a), r.y + ry + ry * std::sin(a)});
  }
}

void Renderer::fillEllipse(const rt::Rect& r, const Xform& x, SDL_Color c) {
  if (c.a == 0 || r.w <= 0 || r.h <= 0) return;
  ellipsePath(r, x, scratch_);
  fillFan(r.centre(), scratch_, x, c);
}

// Ear clipping: any simple polygon, convex or not, in either winding.
void Renderer::fillPolygon(const std::vector<rt::Point>& pts, const Xform& x, SDL_Color c) {
  if (c.a == 0 || pts.size() < 3) return;
  std::vector<rt::Point>& w = polyPoints_;
  w.clear();
  // Clipping runs in window coordinates, so the winding below already includes any mirroring.
  for (const rt::Point& p : pts) w.push_back(x.apply(p));
  double area = 0;
  for (std::size_t i = 0, j = w.size() - 1; i < w.size(); j = i++) {
    // The shoelace sum gives twice the signed area; its sign is the winding, and multiplying by it
    // lets one convexity test serve both directions.
    area += w[j].x * w[i].y - w[i].x * w[j].y;
  }
  if (area == 0) return;
  double sign = area > 0 ? 1 : -1;
  // Earlier shapes may already be in the batch, so polygon indices are shifted by this amount.
  int base = static_cast<int>(verts_.size());
  for (const rt::Point& p : w) vertex(p, c);
  std::vector<int>& idx = polyIndex_;
  idx.resize(w.size());
  for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
  std::size_t guard = 0;
  // Each round cuts off one corner until a triangle remains; the guard bounds the number of
  // rounds.
  while (idx.size() > 3 && guard < 4 * w.size() * w.size()) {
    ++guard;
    bool clipped = false;
    for (std::size_t i = 0; i < idx.size(); ++i) {
      std::size_t ip = (i + idx.size() - 1) % idx.size(), in = (i + 1) % idx.size();
      rt::Point a = w[idx[ip]], b = w[idx[i]], d = w[idx[in]];
      // Corners on a straight line are skipped as well, since they would give a triangle without
      // area.
      if (cross(a, b, d) * sign <= 0) continue;  // reflex corner
      bool empty = true;
      for (std::size_t k = 0; k < idx.size() && empty; ++k) {
        if (k == ip || k == i || k == in) continue;
        // Another corner inside the triangle means that cutting here would cross the outline.
        if (insideTriangle(w[idx[k]], a, b, d)) empty = false;
      }
      if (!empty) continue;
      triangle(base + idx[ip], base + idx[i], base + idx[in]);
      // Removes the ear's tip and restarts the search, as its neighbours have new angles. A square
      // loses one corner here and leaves its second triangle to the final loop.
      idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // self-intersecting: fan out the rest
  }
  // After normal clipping this emits the one triangle left.
  for (std::size_t i = 1; i + 1 < idx.size(); ++i) {
    triangle(base + idx[0], base + idx[i], base + idx[i + 1]);
  }
}

// A thick path: one quad per segment, built in local coordinates so that a stretched stage
// stretches the stroke too; each segment is lengthened by half the width at both ends,
// which fills the corners of joined segments.
void Renderer::strokePath(const std::vector<rt::Point>& pts, bool closed, double width,
                          const Xform& x, SDL_Color c) {
  if (c.a == 0 || pts.size() < 2) return;
  // A hairline stays at least one window pixel wide.
  double minLocal = 1.0 / std::max(1e-9, std::min(std::abs(x.kx), std::abs(x.ky)));
  // The smaller scale decides the minimum: at 0.5 a hairline becomes 2 local units wide, which is
  // one pixel. A width that is not a number counts as 0.
  double half = std::max(std::isnan(width) ? 0.0 : width, minLocal) / 2;
  std::size_t n = pts.size();
  // A closed path has one more segment, from the last point back to the first.
  std::size_t segs = closed ? n : n - 1;
  for (std::size_t i = 0; i < segs; ++i) {
    rt::Point a = pts[i], b = pts[(i + 1) % n];
    double dx = b.x - a.x, dy = b.y - a.y;
    double len = std::sqrt(dx * dx + dy * dy);
    // Repeated points have no direction, and dividing by their distance would fail.
    if (len <= 0) continue;
    // From (0,0) to (10,0) with width 4, half is 2, the step along is (2,0) and across (0,2), so
    // the quad spans x from -2 to 12 and y from -2 to 2.
    double ux = dx / len * half, uy = dy / len * half;  // along, half width long
    double nx = -uy, ny = ux;                           // across
    quad({x.apply({a.x - ux + nx, a.y - uy + ny}), x.apply({b.x + ux + nx, b.y + uy + ny}),
          x.apply({b.x + ux - nx, b.y + uy - ny}), x.apply({a.x - ux - nx, a.y - uy - ny})},
         c);
  }
}

}  // namespace sdlapp
