/*
 * Reduces the visible display tree to one 64-bit hash and compares it with the hash of the last
 * picture reported as changed. addObject() walks the tree in drawing order and feeds each value
 * into a Hash, whose result depends on the order of the bytes. IdleWatch::changed() mixes in the
 * output size and the advert flags, then stores the new hash when it differs. A property that
 * starts to affect drawing must be added here, or its changes will not reach the screen.
 */
#include "backends/sdl/window/idle_watch.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>

#include "backends/ads/sim_adverts.h"

namespace sdlapp {

namespace {

// FNV-1a over the bytes of the values fed in.
class Hash {
 public:
  template <class T>
  void add(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    addBytes(bytes, sizeof(T));
  }
  void add(const std::string& s) {
    // The length goes first so that neighbouring strings cannot run together: "ab" then "c"
    // differs from "a" then "bc".
    add(s.size());
    addBytes(reinterpret_cast<const unsigned char*>(s.data()), s.size());
  }
  void add(const rt::Rect& r) {
    add(r.x);
    add(r.y);
    add(r.w);
    add(r.h);
  }
  void add(const rt::Point& p) {
    add(p.x);
    add(p.y);
  }
  void add(const rt::Colour& c) {
    add(c.r);
    add(c.g);
    add(c.b);
    add(c.a);
  }
  std::uint64_t value() const { return h_; }

 private:
  void addBytes(const unsigned char* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
  }
  std::uint64_t h_ = 14695981039346656037ull;
};

void addShape(Hash& h, const rt::Shape& s) {
  h.add(static_cast<int>(s.kind));
  h.add(s.box);
  h.add(s.radius);
  h.add(s.points.size());
  for (const rt::Point& p : s.points) h.add(p);
  h.add(s.filled);
  h.add(s.fill);
  h.add(s.stroked);
  h.add(s.stroke);
  h.add(s.strokeWidth);
  h.add(s.text);
  h.add(s.size);
  h.add(s.textColour);
  h.add(static_cast<int>(s.align));
}

void addObject(Hash& h, const rt::DisplayObject& o) {
  // Written as a negation so that an alpha that is not a number also counts as hidden.
  if (!o.visible || !(o.alpha > 0)) {
    h.add('-');
    return;
  }
  h.add('+');
  h.add(o.x);
  h.add(o.y);
  h.add(o.scaleX);
  h.add(o.scaleY);
  // Alpha above 1 draws like 1, so a change from 1.5 to 2 causes no new frame.
  h.add(std::min(o.alpha, 1.0));
  if (const rt::Look* look = o.look()) {
    h.add(look->shapes.size());
    for (const rt::Shape& s : look->shapes) addShape(h, s);
  }
  if (const rt::TextField* tf = const_cast<rt::DisplayObject&>(o).asText()) {
    h.add(tf->spec.text);
    h.add(tf->spec.box);
    h.add(tf->spec.size);
    h.add(tf->spec.colour);
    h.add(static_cast<int>(tf->spec.align));
  }
  h.add(o.lines().size());
  for (const rt::DrawnLine& l : o.lines()) {
    h.add(l.width);
    h.add(l.colour);
    h.add(l.points.size());
    for (const rt::Point& p : l.points) h.add(p);
  }
  // The presence flag keeps an absent glow distinct from the values that follow it.
  h.add(o.glow.has_value());
  if (o.glow) {
    const rt::Glow& g = *o.glow;
    h.add(g.colour);
    h.add(g.alpha);
    h.add(g.blurX);
    h.add(g.blurY);
    h.add(g.strength);
  }
  h.add(o.clipRect.has_value());
  if (o.clipRect) h.add(*o.clipRect);
  h.add(o.children().size());
  for (const auto& c : o.children()) {
    if (c) addObject(h, *c);
  }
}

}  // namespace

std::uint64_t pictureSignature(const rt::DisplayObject& root) {
  Hash h;
  addObject(h, root);
  return h.value();
}

bool IdleWatch::changed(const rt::Stage& stage, const ads::SimAdverts* adverts, int outW,
                        int outH) {
  Hash h;
  h.add(pictureSignature(stage));
  h.add(outW);
  h.add(outH);
  if (adverts) {
    h.add(adverts->bannerShown());
    h.add(adverts->interstitialShowing());
  }
  // The stored hash is left alone when equal, so repeated calls keep comparing with the last
  // reported picture.
  if (last_ && *last_ == h.value()) return false;
  last_ = h.value();
  return true;
}

}  // namespace sdlapp
