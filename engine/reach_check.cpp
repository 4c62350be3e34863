// Hit testing of the room's artwork for the load check. Each view is drawn as the room
// shows it on entering: every child on its first frame, except that the clips holding the
// control under test show the frame that control is placed on. Taps are tested as the
// runtime does (children before their parent, later children first, clip rectangles, hit
// areas, tap switches), at points spread over every part of a control's drawn box that
// something else also covers.
#include "engine/reach_check.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/room.h"
#include "runtime/artwork.h"

namespace engine {

bool pressable(const Room& room, const std::vector<std::string>& own, const std::string& name) {
  if (name.empty()) return false;
  if (std::find(own.begin(), own.end(), name) != own.end()) return true;
  const RoomNames& nm = room.config().names;
  for (const std::string& n : {nm.backButton, nm.nextButton, nm.prevButton}) {
    if (name == n) return true;
  }
  if (Room::numberAfter(name, nm.pickup) > 0 || room.targetOf(name).second > 0) return true;
  for (const HubTable& hub : room.config().hubs) {
    if (Room::numberAfter(name, hub.prefix) > 0) return true;
  }
  for (const PanelSpec& p : room.config().panels) {
    if (name == p.close.get() && !name.empty()) return true;
  }
  return false;
}

namespace {

constexpr int kMaxDepth = 16;
const rt::Rect kStage{0, 0, rt::Stage::kWidth, rt::Stage::kHeight};

// The stage distance by which a box of where taps may land is widened, so that rounding in
// the placements' transforms never leaves a tap outside the box of the child it lands on.
constexpr double kReachMargin = 1;

// A placed child as a view draws it: where it stands on the stage, the frame it shows and
// its children on that frame, in depth order.
struct Drawn {
  const Drawn* parent = nullptr;  // the child holding it; nullptr on the room itself
  std::size_t index = 0;          // its place among its parent's children
  const rt::Placement* pl = nullptr;
  const rt::Symbol* sym = nullptr;      // nullptr: a text field
  const rt::Look* look = nullptr;       // its look on its frame
  double x = 0, y = 0, sx = 1, sy = 1;  // local to stage: x + sx * lx
  int frame = 1;
  // Its place in depth order: the room's child it lies in (`top`, that child's index), then
  // its place in that child's subtree (`order`), and the place after its own subtree (`end`).
  std::size_t top = 0;
  int order = 0, end = 0;
  std::vector<Drawn> kids;
  // Every stage point where a tap may land on it or below it lies in `reach` (when
  // `reaches`, else nowhere), so taps and boxes elsewhere need not look inside.
  rt::Rect reach;
  bool reaches = false;
  bool unbounded = false;  // the box did not come out finite: look inside always

  // Its name in a path: the placement's name, or "#index" for an unnamed one.
  std::string_view segment(char (&buf)[24]) const {
    if (!pl->name.empty()) return pl->name;
    buf[0] = '#';
    auto [end, ec] = std::to_chars(buf + 1, buf + sizeof buf, index);
    return {buf, static_cast<std::size_t>(end - buf)};
  }
  // Its path from the room, names joined by ".".
  std::string path() const {
    char buf[24];
    std::string p = parent ? parent->path() + "." : std::string();
    p += segment(buf);
    return p;
  }
  bool mayReach(rt::Point p) const {
    if (!reaches) return false;
    return unbounded || (p.x >= reach.x - kReachMargin && p.x <= reach.x + reach.w + kReachMargin &&
                         p.y >= reach.y - kReachMargin && p.y <= reach.y + reach.h + kReachMargin);
  }
  bool mayReach(const rt::Rect& r) const {
    if (!reaches) return false;
    return unbounded ||
           (reach.x - kReachMargin < r.x + r.w && r.x < reach.x + reach.w + kReachMargin &&
            reach.y - kReachMargin < r.y + r.h && r.y < reach.y + reach.h + kReachMargin);
  }

  // Whether `d` is this child or lies below it.
  bool holds(const Drawn& d) const { return d.top == top && d.order >= order && d.order < end; }
  // Whether it and all below it are drawn under `d`.
  bool endsBefore(const Drawn& d) const { return top != d.top ? top < d.top : end <= d.order; }
  // Whether it is drawn under `d` (it may hold `d`).
  bool startsBefore(const Drawn& d) const { return top != d.top ? top < d.top : order < d.order; }

  rt::Point local(rt::Point p) const { return {(p.x - x) / sx, (p.y - y) / sy}; }
  rt::Rect onStage(const rt::Rect& r) const {
    const double x0 = x + r.x * sx, x1 = x + (r.x + r.w) * sx;
    const double y0 = y + r.y * sy, y1 = y + (r.y + r.h) * sy;
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
  }
  bool tapEnabled() const { return !sym || sym->tapEnabled; }
  bool tapChildren() const { return !sym || sym->tapChildren; }
  bool hitsOwn(rt::Point l) const {
    if (!sym) return pl->textSpec.box.contains(l);
    if (sym->hitArea) return sym->hitArea->contains(l);
    if (look) {
      for (const rt::Shape& s : look->shapes) {
        if (s.hits(l)) return true;
      }
    }
    return false;
  }
  // The stage box of what the child itself takes taps on; false when nothing. With `reach`,
  // the box of every point where hitsOwn() may hold: a line takes taps near it as well
  // (Shape::hits).
  bool ownBox(rt::Rect& out, bool reach = false) const {
    if (!tapEnabled()) return false;
    bool any = false;
    auto add = [&](const rt::Rect& r) {
      out = rt::unite(out, onStage(r), !any);
      any = true;
    };
    if (!sym) {
      add(pl->textSpec.box);
    } else if (sym->hitArea) {
      add(*sym->hitArea);
    } else if (look) {
      for (const rt::Shape& s : look->shapes) {
        if (!s.hit) continue;
        rt::Rect r = s.bounds();
        if (reach && s.kind == rt::ShapeKind::Line && !s.points.empty()) {
          const double pad = std::max(s.strokeWidth / 2, 2.0) - s.strokeWidth / 2;
          r = {r.x - pad, r.y - pad, r.w + 2 * pad, r.h + 2 * pad};
        }
        add(r);
      }
    }
    return any;
  }
  bool ownReach(rt::Rect& out) const { return ownBox(out, true); }
  // Sets `reach` from its own taps and its children's (which are built).
  void settleReach() {
    reaches = ownReach(reach);
    for (const Drawn& k : kids) {
      if (!k.reaches) continue;
      unbounded = unbounded || k.unbounded;
      reach = rt::unite(reach, k.reach, !reaches);
      reaches = true;
    }
    if (reaches && !(std::isfinite(reach.x) && std::isfinite(reach.y) && std::isfinite(reach.w) &&
                     std::isfinite(reach.h)))
      unbounded = true;
  }
};

using Frames = std::map<std::string, int>;  // clip path -> frame it shows (default 1)

// The symbols that placements create, looked up once for all the views.
class Symbols {
 public:
  explicit Symbols(const rt::Library& lib) : lib_(lib) {}
  // The symbol of each child of `s`, by index (nullptr: a text field or an unknown symbol).
  const std::vector<const rt::Symbol*>& of(const rt::Symbol& s) {
    auto [it, fresh] = cache_.try_emplace(&s);
    if (fresh) {
      it->second.reserve(s.children.size());
      for (const rt::Placement& p : s.children)
        it->second.push_back(p.isText ? nullptr : lib_.find(p.symbol));
    }
    return it->second;
  }

 private:
  const rt::Library& lib_;
  std::unordered_map<const rt::Symbol*, std::vector<const rt::Symbol*>> cache_;
};

// The children of `s` on `frame`, below `at` (nullptr: the room itself) whose path is `path`;
// `hidden` names the room's children that its start hides. The children are built in
// place, so that each may point to its parent.
void build(Symbols& lib, const rt::Symbol& s, int frame, const Drawn* at, std::string& path,
           const Frames& frames, const std::vector<std::string>& hidden, std::vector<Drawn>& out,
           int& order, int depth);

// Builds what lies below `placed`, whose path is `path`, and settles its reach.
void grow(Symbols& lib, Drawn& placed, std::string& path, const Frames& frames,
          const std::vector<std::string>& hidden, int& order, int depth) {
  if (placed.sym) {
    if (!frames.empty()) {
      auto f = frames.find(path);
      if (f != frames.end()) placed.frame = f->second;
    }
    placed.look = placed.sym->lookAt(placed.frame);
    if (depth < kMaxDepth)
      build(lib, *placed.sym, placed.frame, &placed, path, frames, hidden, placed.kids, order,
            depth + 1);
  }
  placed.end = order;
  placed.settleReach();
}

// Child `i` of the room on `frame`, as a subtree of its own; nullptr when it is not drawn.
std::unique_ptr<Drawn> buildTop(Symbols& lib, const rt::Symbol& room, std::size_t i, int frame,
                                const Frames& frames, const std::vector<std::string>& hidden) {
  const rt::Placement& p = room.children[i];
  const double x = 0, y = 0, sx = 1, sy = 1;  // the room stands on the stage as it is
  if (frame < p.first || frame > p.last || !p.visible) return nullptr;
  if (std::find(hidden.begin(), hidden.end(), p.name) != hidden.end()) return nullptr;
  if (sx * p.scaleX == 0 || sy * p.scaleY == 0) return nullptr;
  const rt::Symbol* sym = lib.of(room)[i];
  if (!p.isText && !sym) return nullptr;
  auto placed = std::make_unique<Drawn>();
  placed->index = i;
  placed->pl = &p;
  placed->sym = sym;
  placed->x = x + p.x * sx;
  placed->y = y + p.y * sy;
  placed->sx = sx * p.scaleX;
  placed->sy = sy * p.scaleY;
  placed->top = i;
  int order = 1;
  char buf[24];
  std::string path(placed->segment(buf));
  grow(lib, *placed, path, frames, hidden, order, 0);
  return placed;
}

void build(Symbols& lib, const rt::Symbol& s, int frame, const Drawn* at, std::string& path,
           const Frames& frames, const std::vector<std::string>& hidden, std::vector<Drawn>& out,
           int& order, int depth) {
  const double x = at->x, y = at->y, sx = at->sx, sy = at->sy;
  const std::vector<const rt::Symbol*>& symbols = lib.of(s);
  out.reserve(s.children.size());  // never moved once built
  for (std::size_t i = 0; i < s.children.size(); ++i) {
    const rt::Placement& p = s.children[i];
    if (frame < p.first || frame > p.last || !p.visible) continue;  // hidden: takes no taps
    if (sx * p.scaleX == 0 || sy * p.scaleY == 0) continue;         // squashed to nothing
    const int depthPlace = order++;
    if (!p.isText && !symbols[i]) continue;
    Drawn& placed = out.emplace_back();
    placed.parent = at;
    placed.index = i;
    placed.pl = &p;
    placed.sym = symbols[i];
    placed.x = x + p.x * sx;
    placed.y = y + p.y * sy;
    placed.sx = sx * p.scaleX;
    placed.sy = sy * p.scaleY;
    placed.order = depthPlace;
    placed.top = at->top;
    const std::size_t mark = path.size();
    if (placed.sym) {
      char buf[24];
      path += '.';
      path += placed.segment(buf);
    }
    grow(lib, placed, path, frames, hidden, order, depth);
    path.resize(mark);
  }
}

// What a tap at stage point p lands on below `n`, as the runtime finds it.
const Drawn* hit(const Drawn& n, rt::Point p) {
  if (!n.mayReach(p)) return nullptr;  // nothing below it takes taps there
  const rt::Point l = n.local(p);
  if (n.sym && n.sym->clipRect && !n.sym->clipRect->contains(l)) return nullptr;
  for (auto it = n.kids.rbegin(); it != n.kids.rend(); ++it) {
    if (const Drawn* h = hit(*it, p)) {
      if (n.tapChildren()) return h;
      return n.tapEnabled() ? &n : nullptr;
    }
  }
  return n.tapEnabled() && n.hitsOwn(l) ? &n : nullptr;
}

// The room's children as a view draws them, in depth order.
using Scene = std::vector<const Drawn*>;

const Drawn* hit(const Scene& top, rt::Point p) {
  for (auto it = top.rbegin(); it != top.rend(); ++it) {
    if (const Drawn* h = hit(**it, p)) return h;
  }
  return nullptr;
}

const Drawn& deref(const Drawn& d) {
  return d;
}
const Drawn& deref(const Drawn* d) {
  return *d;
}

// The child of `path` below `nodes`, whose paths start with the first `at` characters of it.
template <class Nodes>
const Drawn* findPath(const Nodes& nodes, const std::string& path, std::size_t at = 0) {
  for (const auto& node : nodes) {
    const Drawn& d = deref(node);
    char buf[24];
    const std::string_view seg = d.segment(buf);
    if (path.size() < at + seg.size() || path.compare(at, seg.size(), seg) != 0) continue;
    if (path.size() == at + seg.size()) return &d;
    if (path[at + seg.size()] == '.') return findPath(d.kids, path, at + seg.size() + 1);
  }
  return nullptr;
}

// The stage box of everything below `d` (itself included) that takes taps.
void hitBox(const Drawn& d, rt::Rect& box, bool& any) {
  rt::Rect own;
  if (d.ownBox(own)) {
    box = rt::unite(box, own, !any);
    any = true;
  }
  for (const Drawn& k : d.kids) hitBox(k, box, any);
}

bool intersect(const rt::Rect& a, const rt::Rect& b, rt::Rect& out) {
  const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const double x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return false;
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

// A control as found in the artwork: its path and the frames its holders must show.
struct Site {
  std::string path;
  const rt::Placement* top = nullptr;  // its own placement, or its outermost holder's
  Frames frames;
};

void sites(const Room& room, const std::vector<std::string>& own, const rt::Library& lib,
           const rt::Symbol& s, const std::string& path, const rt::Placement* top,
           const Frames& frames, std::vector<Site>& out, int depth) {
  for (const rt::Placement& p : s.children) {
    if (p.isText || p.name.empty()) continue;
    const std::string here = path.empty() ? p.name : path + "." + p.name;
    const rt::Placement* outer = top ? top : &p;
    Frames mine = frames;
    if (!path.empty() && p.first != 1) mine[path] = p.first;  // its holder shows its frame
    if (pressable(room, own, p.name)) out.push_back({here, outer, mine});
    const rt::Symbol* c = lib.find(p.symbol);
    if (c && depth < kMaxDepth) sites(room, own, lib, *c, here, outer, mine, out, depth + 1);
  }
}

}  // namespace

void coveredControls(const Room& room, std::vector<std::string>& out) {
  const rt::Symbol* sym = room.symbol();
  const rt::Library* lib = room.library();
  if (!sym || !lib) return;
  const RoomNames& nm = room.config().names;
  std::vector<Site> found;
  sites(room, room.ownControls(), *lib, *sym, "", nullptr, {}, found, 0);
  // Views are checked as played: after the room's start has hidden what it hides.
  std::vector<std::string> hidden = room.config().hideEveryStart.get();
  for (const std::string& n : room.config().hideFirstStart.get()) hidden.push_back(n);

  Symbols symbols(*lib);
  // Views differ from each other in the frames of a few holders only: each of the room's
  // children is built once for each view and the holders' frames below it, and shared by
  // the scenes.
  std::vector<std::unique_ptr<Drawn>> plainSubtrees;
  std::map<std::string, std::unique_ptr<Drawn>> subtrees;  // by view frame, child, holders' frames
  std::map<std::string, Scene> scenes;                     // by view frame and holders' frames
  std::map<int, Scene> plainScenes;                        // by view frame, without holders' frames
  auto plainScene = [&](int frame) -> const Scene& {
    auto [it, fresh] = plainScenes.try_emplace(frame);
    if (!fresh) return it->second;
    for (std::size_t i = 0; i < sym->children.size(); ++i) {
      const rt::Placement& p = sym->children[i];
      if (frame < p.first || frame > p.last) continue;  // not on this view
      if (auto tree = buildTop(symbols, *sym, i, frame, {}, hidden)) {
        it->second.push_back(tree.get());
        plainSubtrees.push_back(std::move(tree));
      }
    }
    return it->second;
  };
  auto scene = [&](int frame, const Frames& frames) -> const Scene& {
    if (frames.empty()) return plainScene(frame);
    std::string key = std::to_string(frame);
    for (const auto& [p, f] : frames) key += "|" + p + "=" + std::to_string(f);
    auto it = scenes.find(key);
    if (it != scenes.end()) return it->second;
    // As drawn without the holders' frames, but for the children holding them (which are
    // drawn on the same views: the frames change only what they show).
    Scene& top = scenes[key];
    for (const Drawn* child : plainScene(frame)) {
      char buf[24];
      const std::string_view name = child->segment(buf);
      Frames below;
      for (const auto& [path, f] : frames) {
        if (path.compare(0, name.size(), name) == 0 &&
            (path.size() == name.size() || path[name.size()] == '.'))
          below.emplace(path, f);
      }
      if (below.empty()) {
        top.push_back(child);
        continue;
      }
      std::string subKey = std::to_string(frame) + "|" + std::to_string(child->index);
      for (const auto& [path, f] : below) subKey += "|" + path + "=" + std::to_string(f);
      auto [at, fresh] = subtrees.try_emplace(subKey);
      if (fresh) at->second = buildTop(symbols, *sym, child->index, frame, below, hidden);
      if (at->second) top.push_back(at->second.get());
    }
    return top;
  };
  // The taps a page button's own cover takes are meant to be its.
  auto ownCover = [&nm](const std::string& control, const Drawn& by) {
    if (control != nm.nextButton && control != nm.prevButton) return false;
    const std::string path = by.path();
    return (control == nm.nextButton && path == nm.nextCover) ||
           (control == nm.prevButton && path == nm.prevCover);
  };

  std::vector<std::pair<std::string, std::vector<std::string>>> covered;  // "control|by" -> views
  for (const Site& site : found) {
    for (int f = std::max(site.top->first, 1); f <= std::min(site.top->last, sym->frames); ++f) {
      const std::string& view = sym->frameLabels.size() > static_cast<std::size_t>(f)
                                    ? sym->frameLabels[static_cast<std::size_t>(f)]
                                    : std::string();
      if (view.empty()) continue;  // views are labelled frames
      const Scene& top = scene(f, site.frames);
      const Drawn* control = findPath(top, site.path);
      if (!control) continue;  // hidden, or not drawn on this view
      rt::Rect box;
      bool any = false;
      hitBox(*control, box, any);
      if (!any || !intersect(box, kStage, box)) continue;  // nothing of it on the stage
      // Points over each part of the control that another child's taps could reach.
      std::string by;
      std::function<void(const Drawn&)> look = [&](const Drawn& d) {
        if (!by.empty()) return;
        if (d.endsBefore(*control) || control->holds(d)) return;  // below it, or its own
        if (!d.mayReach(box)) return;  // nothing of it or below it meets the control
        for (const Drawn& k : d.kids) look(k);
        if (d.startsBefore(*control)) return;  // holding it: drawn under its children
        rt::Rect own, part;
        if (!d.ownBox(own) || !intersect(own, box, part)) return;
        const int nx = std::clamp(static_cast<int>(std::ceil(part.w / 6)), 1, 8);
        const int ny = std::clamp(static_cast<int>(std::ceil(part.h / 6)), 1, 8);
        for (int i = 0; i < nx && by.empty(); ++i) {
          for (int j = 0; j < ny && by.empty(); ++j) {
            const rt::Point p{part.x + (i + 0.5) * part.w / nx, part.y + (j + 0.5) * part.h / ny};
            if (!hit(*control, p)) continue;  // not on the control itself
            const Drawn* h = hit(top, p);
            if (h && !control->holds(*h) && !ownCover(site.path, *h)) by = h->path();
          }
        }
      };
      for (const Drawn* d : top) look(*d);
      if (by.empty()) continue;
      const std::string key = site.path + "|" + by;
      auto it = std::find_if(covered.begin(), covered.end(),
                             [&key](const auto& c) { return c.first == key; });
      if (it == covered.end()) {
        covered.push_back({key, {view}});
      } else if (std::find(it->second.begin(), it->second.end(), view) == it->second.end()) {
        it->second.push_back(view);
      }
    }
  }
  for (const auto& [key, views] : covered) {
    const std::size_t bar = key.find('|');
    std::string where;
    for (const std::string& v : views) where += (where.empty() ? "\"" : ", \"") + v + "\"";
    out.push_back("control \"" + key.substr(0, bar) + "\" lies partly under \"" +
                  key.substr(bar + 1) + "\" on " + (views.size() == 1 ? "view " : "views ") +
                  where);
  }
}

}  // namespace engine
