// The words and captions of every artwork file a player sees (the rooms, the shell and the
// packages), measured with the game's own font (DejaVu Sans found through fontconfig, set by
// SDL_ttf exactly as the renderer sets it) at the stage's own size, 1200 x 700:
//  - the player reads the game's words only: no frame labels, item numbers or "(item N)";
//  - every caption fits its box and its clip, stays on the window, is at least 14 pixels,
//    and is drawn over no other caption and no control (a tappable clip), on every frame
//    of every symbol.
// A caption may lie on the control it belongs to (its own label) and a cover may lie over
// the button it covers; children a clip or the window holds wholly outside are parked
// (waiting off the stage) and are checked where they are drawn, as their own symbols.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "backends/sdl/window/font_lookup.h"
#include "runtime/artwork.h"
#include "runtime/symbol.h"

namespace {

// Artwork files that are still being redrawn, with the checks they do not pass yet. A file
// listed here must fail that check (so the list is emptied as the files are mended).
const std::set<std::pair<std::string, std::string>> kExpectedToFail = {
};

const char* const kFiles[] = {
    "assets/rooms/level1.json",    "assets/rooms/level2.json",    "assets/rooms/level3.json",
    "assets/rooms/level4.json",    "assets/rooms/level5.json",    "assets/shell.json",
    "packages/level6/level6.json", "packages/level7/level7.json",
};

constexpr double kMinSize = 14;
constexpr double kStageW = 1200, kStageH = 700;
// What the shell lays over a room: its options button (top right) and the advert banner
// (bottom centre). A room's captions stay clear of both.
const rt::Rect kOverRooms[] = {{1035, 9, 150, 52}, {440, 650, 320, 50}};

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

Box boxOf(const rt::Rect& r) {
  return {r.x, r.y, r.x + r.w, r.y + r.h};
}

// Overlap by more than half a pixel each way (touching is not drawing over).
bool overlaps(const Box& a, const Box& b) {
  return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > 0.5 &&
         std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > 0.5;
}

bool same(const Box& a, const Box& b) {
  return std::abs(a.x0 - b.x0) < 1 && std::abs(a.y0 - b.y0) < 1 && std::abs(a.x1 - b.x1) < 1 &&
         std::abs(a.y1 - b.y1) < 1;
}

bool inside(const Box& in, const Box& out) {
  return in.x0 >= out.x0 - 0.5 && in.y0 >= out.y0 - 0.5 && in.x1 <= out.x1 + 0.5 &&
         in.y1 <= out.y1 + 0.5;
}

bool outside(const Box& a, const Box& b) {
  return a.x1 <= b.x0 || a.x0 >= b.x1 || a.y1 <= b.y0 || a.y0 >= b.y1;
}

std::string str(const Box& b) {
  std::ostringstream o;
  o << "(" << std::lround(b.x0) << "," << std::lround(b.y0) << ")-(" << std::lround(b.x1) << ","
    << std::lround(b.y1) << ")";
  return o.str();
}

// The inked pixels of a caption set as the renderer sets it: wrapped at its box's width,
// as one surface placed in the box by its alignment.
class Fonts {
 public:
  Fonts() {
    path_ = sdlapp::findFontFile("DejaVu Sans");
    ok_ = !path_.empty() && TTF_Init() == 0;
  }
  ~Fonts() {
    for (auto& [px, f] : fonts_)
      if (f) TTF_CloseFont(f);
    if (ok_) TTF_Quit();
  }
  bool ok() const { return ok_; }

  // Ink of `text` relative to the top left of its surface, and the surface's size.
  struct Measure {
    Box ink;
    int w = 0, h = 0;
    bool wordBroken = false;  // a word wider than the wrap width, set over two lines
  };
  const Measure& measure(const std::string& text, double size, double wrapWidth) {
    int px = static_cast<int>(std::lround(size));
    int wrap = wrapWidth > 0 ? static_cast<int>(std::floor(wrapWidth)) : 0;
    auto key = std::make_tuple(text, px, wrap);
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    Measure m;
    TTF_Font* f = font(px);
    if (f && px >= 2) {
      SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(
          f, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrap));
      if (wrap > 0) {
        std::istringstream in(text);
        for (std::string word; in >> word;) {
          int ww = 0, wh = 0;
          if (TTF_SizeUTF8(f, word.c_str(), &ww, &wh) == 0 && ww > wrap) m.wordBroken = true;
        }
      }
      if (s) {
        m.w = s->w;
        m.h = s->h;
        m.ink = inkOf(s);
        SDL_FreeSurface(s);
      }
    }
    return cache_.emplace(key, m).first->second;
  }

 private:
  TTF_Font* font(int px) {
    auto it = fonts_.find(px);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontDPI(path_.c_str(), px, 72, 72);
    return fonts_[px] = f;
  }
  static Box inkOf(SDL_Surface* s) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    Box b{1e9, 1e9, -1e9, -1e9};
    if (!c) return {};
    SDL_LockSurface(c);
    for (int y = 0; y < c->h; ++y) {
      auto* row =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(c->pixels) + y * c->pitch);
      for (int x = 0; x < c->w; ++x) {
        if ((row[x] >> 24) > 40) {
          b.x0 = std::min<double>(b.x0, x);
          b.y0 = std::min<double>(b.y0, y);
          b.x1 = std::max<double>(b.x1, x + 1);
          b.y1 = std::max<double>(b.y1, y + 1);
        }
      }
    }
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return b.x1 > b.x0 ? b : Box{};
  }

  std::string path_;
  bool ok_ = false;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::tuple<std::string, int, int>, Measure> cache_;
};

// What a symbol draws that matters here, in its own coordinates: captions (their ink) and
// controls (their hit area).
struct Element {
  bool caption = false;
  bool picture = false;  // a filled shape, mostly opaque: it hides a caption drawn before it
  Box box;
  double size = 0;        // captions: text size as drawn
  std::string what;       // for messages
  std::vector<int> path;  // placements from the symbol down to the drawing clip
  Box control;            // captions: the hit area of the control they lie on, if any
  bool onControl = false;
};

struct Transform {
  double ox = 0, oy = 0, kx = 1, ky = 1;
  Box apply(const Box& b) const {
    double x0 = ox + b.x0 * kx, x1 = ox + b.x1 * kx, y0 = oy + b.y0 * ky, y1 = oy + b.y1 * ky;
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
  }
};

class Checker {
 public:
  Checker(const rt::Library& lib, Fonts& fonts, bool room) : lib_(lib), fonts_(fonts), room_(room) {
    for (const auto& [name, sym] : lib.symbols())
      for (const auto& pl : sym->children) placed_.insert(pl.symbol);
  }

  std::vector<std::string> run() {
    for (const auto& [name, sym] : lib_.symbols()) checkSymbol(*sym);
    return std::move(faults_);
  }

 private:
  // Captions and the control of one frame of a symbol's own look.
  std::vector<Element> own(const rt::Symbol& s, int frame) {
    std::vector<Element> out;
    const rt::Look* look = s.lookAt(frame);
    Box hit;
    bool taps = false;
    if (s.hitArea) {
      hit = boxOf(*s.hitArea);
      taps = true;
    }
    if (look) {
      for (const rt::Shape& sh : look->shapes) {
        if (sh.kind == rt::ShapeKind::Text) {
          out.push_back(caption(s, frame, sh.text, sh.box, sh.size, sh.align, true));
          continue;
        }
        if (sh.filled && sh.fill.a >= 128 && sh.kind != rt::ShapeKind::Line) {
          Element p;
          p.picture = true;
          p.box = boxOf(sh.bounds());
          p.what = "a shape of " + s.name;
          out.push_back(p);
        }
        if (sh.hit && !s.hitArea) {
          Box b = boxOf(sh.bounds());
          hit = taps ? Box{std::min(hit.x0, b.x0), std::min(hit.y0, b.y0), std::max(hit.x1, b.x1),
                           std::max(hit.y1, b.y1)}
                     : b;
          taps = true;
        }
      }
    }
    if (taps && s.tapEnabled) {
      Element c;
      c.box = hit;
      c.what = "control " + s.name;
      out.push_back(c);
      for (Element& e : out) {
        if (e.caption) {
          e.control = hit;
          e.onControl = true;
        }
      }
    }
    return out;
  }

  Element caption(const rt::Symbol& s, int frame, const std::string& text, const rt::Rect& box,
                  double size, rt::TextAlign align, bool centred) {
    Element e;
    e.caption = true;
    e.size = size;
    e.what = "\"" + text + "\" of " + s.name;
    if (text.empty()) return e;
    const Fonts::Measure& m = fonts_.measure(text, size, box.w);
    double dx = box.x;
    if (align == rt::TextAlign::Centre) dx = box.x + (box.w - m.w) / 2;
    if (align == rt::TextAlign::Right) dx = box.x + box.w - m.w;
    double dy = centred ? box.y + (box.h - m.h) / 2 : box.y;
    dx = std::round(dx);
    dy = std::round(dy);
    e.box = m.ink.empty() ? Box{} : Box{dx + m.ink.x0, dy + m.ink.y0, dx + m.ink.x1, dy + m.ink.y1};
    if (m.wordBroken)
      fault(s, frame, e.what + " has a word wider than its box (" + std::to_string(box.w) + ")");
    if (!e.box.empty() && !inside(e.box, boxOf(box)))
      fault(s, frame,
            e.what + " runs out of its box: ink " + str(e.box) + ", box " + str(boxOf(box)));
    if (size < kMinSize && !placed_.count(s.name) && !text.empty())
      fault(s, frame, e.what + " is drawn at size " + std::to_string(size) + ", below 14");
    return e;
  }

  // Everything a placed child may draw, over all its frames, in its parent's coordinates.
  const std::vector<Element>& footprint(const rt::Symbol& s) {
    auto it = footprints_.find(s.name);
    if (it != footprints_.end()) return it->second;
    footprints_[s.name];  // a symbol never contains itself (the loader refuses that)
    std::vector<Element> all;
    for (int f = 1; f <= s.frames; ++f) {
      for (Element& e : frameElements(s, f, nullptr)) all.push_back(std::move(e));
    }
    // The same element on many frames counts once.
    std::vector<Element> unique;
    std::set<std::tuple<bool, long, long, long, long, std::string>> seen;
    for (Element& e : all) {
      auto k = std::make_tuple(e.caption, std::lround(e.box.x0 * 10), std::lround(e.box.y0 * 10),
                               std::lround(e.box.x1 * 10), std::lround(e.box.y1 * 10), e.what);
      if (seen.insert(k).second) unique.push_back(std::move(e));
    }
    return footprints_[s.name] = std::move(unique);
  }

  // The elements of one frame of a symbol: its own, then each shown child's footprint
  // (path starting with the child's index). With `report`, captions cut by the symbol's
  // clip are faults of it.
  std::vector<Element> frameElements(const rt::Symbol& s, int frame, const rt::Symbol* report) {
    std::vector<Element> out = own(s, frame);
    std::optional<Box> clip;
    if (s.clipRect) clip = boxOf(*s.clipRect);
    for (std::size_t i = 0; i < s.children.size(); ++i) {
      const rt::Placement& pl = s.children[i];
      if (frame < pl.first || frame > pl.last || !pl.visible || pl.alpha <= 0) continue;
      Transform t{pl.x, pl.y, pl.scaleX, pl.scaleY};
      std::vector<Element> kids;
      if (pl.isText) {
        Element e = caption(s, frame, pl.textSpec.text, pl.textSpec.box, pl.textSpec.size,
                            pl.textSpec.align, false);
        e.what = "text field " + pl.name + " (\"" + pl.textSpec.text + "\")";
        kids.push_back(e);
      } else if (const rt::Symbol* c = lib_.find(pl.symbol)) {
        kids = footprint(*c);
      }
      for (Element e : kids) {
        e.box = t.apply(e.box);
        e.control = t.apply(e.control);
        e.size *= std::abs(pl.scaleY);
        e.path.insert(e.path.begin(), static_cast<int>(i));
        if (clip && !e.box.empty()) {
          if (outside(e.box, *clip)) continue;  // parked outside the clip
          if (report && e.caption && !inside(e.box, *clip))
            fault(*report, frame, e.what + " is cut by the clip " + str(*clip));
        }
        out.push_back(std::move(e));
      }
    }
    return out;
  }

  void checkSymbol(const rt::Symbol& s) {
    bool root = !placed_.count(s.name);
    const Box window{0, 0, kStageW, kStageH};
    for (int f = 1; f <= s.frames; ++f) {
      std::vector<Element> els = frameElements(s, f, &s);
      if (root) {
        // Parked off the stage: checked where it is drawn.
        els.erase(std::remove_if(els.begin(), els.end(),
                                 [&](const Element& e) {
                                   return !e.path.empty() && !e.box.empty() &&
                                          outside(e.box, window);
                                 }),
                  els.end());
        for (const Element& e : els) {
          if (!e.caption || e.box.empty()) continue;
          if (!inside(e.box, window)) fault(s, f, e.what + " runs off the window: " + str(e.box));
          if (e.size < kMinSize - 0.01 && !e.path.empty())
            fault(s, f, e.what + " is drawn at size " + std::to_string(e.size) + ", below 14");
        }
        if (room_) {
          for (const rt::Rect& r : kOverRooms) {
            Element over;
            over.box = boxOf(r);
            over.what = "the shell's overlay " + str(over.box);
            over.path = {-1};
            els.push_back(over);
          }
        }
      }
      for (std::size_t a = 0; a < els.size(); ++a) {
        for (std::size_t b = a + 1; b < els.size(); ++b) clash(s, f, els[a], els[b]);
      }
    }
  }

  // `a` is drawn before `b`.
  void clash(const rt::Symbol& s, int frame, const Element& a, const Element& b) {
    if (!a.caption && !b.caption) return;
    if (a.picture || b.picture) {
      // Only a picture drawn after a caption hides it.
      if (!(a.caption && b.picture) || a.box.empty() || b.box.empty()) return;
      if (!a.path.empty() && !b.path.empty() && a.path[0] == b.path[0]) return;
      if (b.box.x1 - b.box.x0 >= kStageW && b.box.y1 - b.box.y0 >= 590) return;  // a blocker
      if (a.onControl && same(a.control, b.box)) return;  // a cover over its button
      if (overlaps(a.box, b.box))
        fault(s, frame, a.what + " " + str(a.box) + " is hidden by " + b.what + " " + str(b.box));
      return;
    }
    if (a.box.empty() || b.box.empty()) return;
    // One child's own elements were compared where that child is checked.
    if (!a.path.empty() && !b.path.empty() && a.path[0] == b.path[0]) return;
    // A blocker over the whole view dims what is under it on purpose.
    auto blocker = [](const Box& k) { return k.x1 - k.x0 >= kStageW && k.y1 - k.y0 >= 590; };
    for (const Element* e : {&a, &b}) {
      if (!e->caption && blocker(e->box)) return;
      if (e->caption && e->onControl && blocker(e->control)) return;  // a caption on one
    }
    if (!overlaps(a.box, b.box)) return;
    if (a.caption && b.caption) {
      fault(s, frame, a.what + " " + str(a.box) + " and " + b.what + " " + str(b.box) + " overlap");
      return;
    }
    const Element& c = a.caption ? a : b;
    const Element& k = a.caption ? b : a;
    // Its own control's label, or the control it lies on covered by a cover of its size.
    auto prefix = [](const std::vector<int>& p, const std::vector<int>& q) {
      return p.size() <= q.size() && std::equal(p.begin(), p.end(), q.begin());
    };
    if (prefix(k.path, c.path)) return;
    if (c.onControl && same(c.control, k.box)) return;
    fault(s, frame, c.what + " " + str(c.box) + " lies under " + k.what + " " + str(k.box));
  }

  void fault(const rt::Symbol& s, int frame, const std::string& what) {
    std::string label;
    if (frame < static_cast<int>(s.frameLabels.size()) && !s.frameLabels[frame].empty())
      label = " \"" + s.frameLabels[frame] + "\"";
    std::string line = s.name + " frame " + std::to_string(frame) + label + ": " + what;
    if (seen_.insert(line).second) faults_.push_back(line);
  }

  const rt::Library& lib_;
  Fonts& fonts_;
  bool room_;
  std::set<std::string> placed_;
  std::map<std::string, std::vector<Element>> footprints_;
  std::vector<std::string> faults_;
  std::set<std::string> seen_;
};

// Every caption and text field value of a library, with the symbol it is in.
std::vector<std::pair<std::string, std::string>> words(const rt::Library& lib) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [name, sym] : lib.symbols()) {
    for (const rt::LookSpan& span : sym->looks)
      for (const rt::Shape& sh : span.look.shapes)
        if (sh.kind == rt::ShapeKind::Text) out.emplace_back(name, sh.text);
    for (const rt::Placement& pl : sym->children)
      if (pl.isText) out.emplace_back(name, pl.textSpec.text);
  }
  return out;
}

// Developer words: a frame label with a digit in it ("bg1", "s12", "zoom3") or any frame
// label in brackets ("The study (hall)"), an item number before a name ("16: steel box",
// "16 steel box") or "(item 21)".
std::vector<std::string> developerWords(const rt::Library& lib) {
  std::set<std::string> labels, all;
  for (const auto& [name, sym] : lib.symbols())
    for (const auto& [label, frame] : sym->labels) {
      all.insert(label);
      if (std::any_of(label.begin(), label.end(), [](char c) { return std::isdigit(c); }))
        labels.insert(label);
    }
  static const std::regex itemNumber(R"(^\s*\d+\s*(:|\s)\s*[A-Za-z]|\bitem\s+\d+|\bobject\d+)",
                                     std::regex::icase);
  static const std::regex token(R"([A-Za-z0-9_]+)");
  std::vector<std::string> out;
  for (const auto& [sym, text] : words(lib)) {
    std::string why;
    if (std::regex_search(text, itemNumber)) why = "an item number";
    for (auto t = std::sregex_iterator(text.begin(), text.end(), token);
         why.empty() && t != std::sregex_iterator(); ++t)
      if (labels.count(t->str())) why = "the frame label " + t->str();
    for (auto l = all.begin(); why.empty() && l != all.end(); ++l)
      if (text.find("(" + *l + ")") != std::string::npos) why = "the frame label " + *l;
    if (!why.empty()) out.push_back(sym + ": \"" + text + "\" shows " + why);
  }
  return out;
}

class ArtworkText : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    lib_.allowClasses = true;
    lib_.loadFile(std::string(WENDLOW_SOURCE_DIR) + "/" + GetParam());
  }
  // Passes with no faults; a file listed as expected to fail must fail instead.
  void verdict(const std::string& check, const std::vector<std::string>& faults) {
    bool expected = kExpectedToFail.count({GetParam(), check}) > 0;
    std::ostringstream o;
    std::size_t shown = 0;
    for (const std::string& f : faults) {
      if (++shown > 60) {
        o << "  ... and " << faults.size() - 60 << " more\n";
        break;
      }
      o << "  " << f << "\n";
    }
    if (expected) {
      EXPECT_FALSE(faults.empty())
          << GetParam() << " now passes the " << check << " check: take it off kExpectedToFail";
      return;
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults in " << GetParam() << ":\n" << o.str();
  }
  rt::Library lib_;
};

TEST_P(ArtworkText, ThePlayerReadsTheGamesWordsOnly) {
  verdict("words", developerWords(lib_));
}

TEST_P(ArtworkText, CaptionsFitTheirBoxesAndLieOverNothing) {
  Fonts fonts;
  ASSERT_TRUE(fonts.ok()) << "the game's font DejaVu Sans is not found through fontconfig";
  bool room = std::string(GetParam()).find("rooms/") != std::string::npos;
  verdict("captions", Checker(lib_, fonts, room).run());
}

INSTANTIATE_TEST_SUITE_P(EveryFile, ArtworkText, ::testing::ValuesIn(kFiles),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string n = info.param;
                           n = n.substr(n.rfind('/') + 1);
                           n = n.substr(0, n.find('.'));
                           return n;
                         });

// The checks themselves, on small documents with one fault each.
rt::Library libraryOf(const std::string& json) {
  rt::Library lib;
  lib.loadText(json, "fixture.json");
  return lib;
}

TEST(ArtworkTextChecks, FindEachKindOfFault) {
  Fonts fonts;
  ASSERT_TRUE(fonts.ok());
  struct Case {
    const char* what;
    const char* json;
    const char* fault;  // "" when the document is sound
  };
  const Case cases[] = {
      {"a sound label on its own button",
       R"({"symbols":{"R":{"children":[{"name":"b","box":[0,0,200,60],"caption":"open",
           "size":18,"at":[100,100]}]}}})",
       ""},
      {"a word too wide for its box",
       R"({"symbols":{"R":{"children":[{"name":"b","box":[0,0,60,40],"caption":"screwdriver",
           "size":18,"at":[100,100]}]}}})",
       "a word wider than its box"},
      {"a caption taller than its box",
       R"({"symbols":{"R":{"children":[{"name":"b","box":[0,0,100,8],"caption":"lid",
           "size":18,"at":[100,100]}]}}})",
       "runs out of its box"},
      {"a caption under a sibling button",
       R"({"symbols":{"R":{"look":[{"text":"Boathouse","box":[100,100,300,40],"size":24}],
           "children":[{"name":"b","box":[0,0,100,60],"at":[150,90]}]}}})",
       "lies under"},
      {"two captions on one another",
       R"({"symbols":{"R":{"look":[{"text":"left","box":[100,100,200,40],"size":24},
           {"text":"right","box":[120,100,200,40],"size":24}]}}})",
       "overlap"},
      {"a caption too small",
       R"({"symbols":{"R":{"look":[{"text":"tiny","box":[100,100,200,40],"size":10}]}}})",
       "below 14"},
      {"a caption cut by its clip",
       R"({"symbols":{"R":{"children":[{"name":"bar","clip":[0,0,100,50],"at":[0,600],
           "children":[{"name":"t","look":[{"text":"a long name","box":[0,0,200,40],
           "size":16,"align":"left"}],"at":[40,0]}]}]}}})",
       "cut by the clip"},
      {"a child parked outside its clip",
       R"({"symbols":{"R":{"children":[{"name":"bar","clip":[0,0,100,50],"at":[0,600],
           "children":[{"name":"t","look":[{"text":"held","box":[0,0,90,40],"size":16}],
           "at":[5,-1000]},{"name":"u","look":[{"text":"held","box":[0,0,90,40],
           "size":16}],"at":[5,-1000]}]}]}}})",
       ""},
      {"a caption hidden by a later sibling's picture",
       R"({"symbols":{"R":{"look":[{"text":"lock box","box":[0,60,80,20],"size":14}],
           "children":[{"name":"screw","look":[{"rect":[0,0,28,14],"fill":"#c0c0c0"}],
           "at":[6,64]}]}}})",
       "is hidden by"},
      {"a caption over the picture it labels",
       R"({"symbols":{"R":{"children":[{"name":"pic","look":[{"rect":[0,0,80,80],
           "fill":"#c0c0c0","hit":false}],"at":[0,0]},{"name":"t","look":[{"text":"key","box":[0,60,80,20],
           "size":14}],"at":[0,0]}]}}})",
       ""},
      {"a caption running off the window",
       R"({"symbols":{"R":{"look":[{"text":"far right","box":[1150,100,200,40],
           "size":24,"align":"left"}]}}})",
       "runs off the window"},
  };
  for (const Case& c : cases) {
    rt::Library lib = libraryOf(c.json);
    std::vector<std::string> faults = Checker(lib, fonts, false).run();
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    if (std::string(c.fault).empty()) {
      EXPECT_TRUE(faults.empty()) << c.what << ":\n" << all;
    } else {
      EXPECT_NE(all.find(c.fault), std::string::npos) << c.what << ":\n" << all;
    }
  }
  rt::Library words = libraryOf(
      R"J({"symbols":{"R":{"labels":{"bg1":1,"hall":2},"look":[{"text":"The study (hall)","box":[0,200,300,40]},{"text":"Boathouse  (bg1)","box":[0,0,300,40]},
          {"text":"16: steel box","box":[0,50,300,40]},{"text":"Close-up (item 21)",
          "box":[0,100,300,40]},{"text":"door code  2 1 4 3","box":[0,150,300,40]}]}}})J");
  std::vector<std::string> found = developerWords(words);
  ASSERT_EQ(found.size(), 4u);
  std::string all;
  for (const auto& f : found) all += f + "\n";
  for (const char* why : {"frame label bg1", "frame label hall", "item number"})
    EXPECT_NE(all.find(why), std::string::npos) << why << " in:\n" << all;
}

}  // namespace
