/*
 * Implements the tree, its lifetime rules, coordinate conversion, bounds, hit tests and line
 * drawing. A parent owns its children through shared pointers, while each child holds a plain
 * pointer back, so every change to the list must update both sides. Ending is one-way: discard
 * unlinks the object, then endTree marks it and its descendants, after which lookups, handlers and
 * new timers refuse them. Points and bounds are converted by walking the parent links, using
 * position and scale only.
 */
#include "runtime/display.h"

#include <algorithm>

#include "runtime/runtime.h"

namespace rt {

const char* evName(Ev ev) {
  switch (ev) {
    case Ev::Down:
      return "down";
    case Ev::Up:
      return "up";
    case Ev::Move:
      return "move";
    case Ev::Over:
      return "over";
    case Ev::Out:
      return "out";
    case Ev::Click:
      return "click";
  }
  return "?";
}

// A child may outlive its parent when someone else holds it, so its plain back pointer is cleared
// here before it can dangle.
DisplayObject::~DisplayObject() {
  for (auto& c : children_) c->parent_ = nullptr;
}

double DisplayObject::get(Prop p) const {
  switch (p) {
    case Prop::X:
      return x;
    case Prop::Y:
      return y;
    case Prop::Alpha:
      return alpha;
    case Prop::ScaleX:
      return scaleX;
    case Prop::ScaleY:
      return scaleY;
  }
  return 0;
}

void DisplayObject::set(Prop p, double v) {
  switch (p) {
    case Prop::X:
      x = v;
      break;
    case Prop::Y:
      y = v;
      break;
    case Prop::Alpha:
      alpha = v;
      break;
    case Prop::ScaleX:
      scaleX = v;
      break;
    case Prop::ScaleY:
      scaleY = v;
      break;
  }
}

// Passes the runtime down the subtree but stops at any child that already has one, together with
// everything below that child.
void DisplayObject::setRuntime(Runtime* r) {
  rt_ = r;
  for (auto& c : children_) {
    if (!c->rt_) c->setRuntime(r);
  }
}

void DisplayObject::detach() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
  parent_ = nullptr;
  if (it != sib.end()) {
    // The parent's list may hold the last reference; without this copy the erase would destroy the
    // object inside its own method.
    auto keep = *it;  // this object stays alive until detach() returns
    sib.erase(it);
  }
}

void DisplayObject::insertChild(std::shared_ptr<DisplayObject> child, std::size_t at) {
  if (!child || child.get() == this) return;
  // Detaching comes before the clamp because a move within the same parent shortens the list: with
  // three children and `at` 3, the list drops to two and the insert goes to 2.
  child->detach();
  at = std::min(at, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), child);
  child->parent_ = this;
  if (!child->rt_ && rt_) child->setRuntime(rt_);
}

DisplayObject* DisplayObject::addChild(std::shared_ptr<DisplayObject> child) {
  if (!child || child->ended_) return nullptr;
  DisplayObject* raw = child.get();
  // Marks the child as added by code, even if a timeline created it; Clip::showFrame leaves
  // children with a negative index in place when frames change.
  raw->placementIndex = -1;
  insertChild(std::move(child), children_.size());
  return raw;
}

std::shared_ptr<DisplayObject> DisplayObject::removeChild(DisplayObject* child) {
  if (!child || child->parent_ != this) return nullptr;
  std::shared_ptr<DisplayObject> keep = child->shared_from_this();
  child->detach();
  return keep;
}

DisplayObject* DisplayObject::child(const std::string& childName) const {
  for (auto& c : children_) {
    if (c->name == childName && !c->ended_) return c.get();
  }
  return nullptr;
}

// Takes one name per pass: "a.b" looks up "a" here, then "b" below it. A name that is not found
// makes `at` null, which ends the walk and returns nullptr.
DisplayObject* DisplayObject::find(const std::string& path) const {
  const DisplayObject* at = this;
  std::size_t start = 0;
  while (at) {
    std::size_t dot = path.find('.', start);
    std::string part =
        path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    at = at->child(part);
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return const_cast<DisplayObject*>(at);
}

int DisplayObject::childIndex(const DisplayObject* c) const {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == c) return static_cast<int>(i);
  }
  return -1;
}

// Looks only at the topmost ancestor and ignores visibility; shownOnStage is the variant that also
// fails on a hidden object along the way.
bool DisplayObject::onStage() const {
  const DisplayObject* at = this;
  while (at->parent_) at = at->parent_;
  return at->isStage_;
}

bool DisplayObject::shownOnStage() const {
  const DisplayObject* at = this;
  while (at) {
    if (!at->visible) return false;
    if (!at->parent_) return at->isStage_;
    at = at->parent_;
  }
  return false;
}

// The names are gathered from the object upwards and joined in reverse. The root's own name is
// left out, an unnamed object shows as "?", and an object without a parent gives "stage".
std::string DisplayObject::path() const {
  std::vector<std::string> parts;
  for (const DisplayObject* at = this; at && at->parent_; at = at->parent_) {
    parts.push_back(at->name.empty() ? "?" : at->name);
  }
  std::string out;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    if (!out.empty()) out += '.';
    out += *it;
  }
  return out.empty() ? "stage" : out;
}

void DisplayObject::discard() {
  if (ended_) return;
  // Locking the weak pointer gives null for an object no shared pointer owns, where
  // shared_from_this would throw.
  auto self = weak_from_this().lock();  // alive until the end hooks have run
  detach();
  endTree();
}

void DisplayObject::endTree() {
  if (ended_) return;
  // Set before the hook runs, so a discard or a new handler attempted from onEnd returns at once.
  // The parent's hook runs before those of its children.
  ended_ = true;
  clearHandlers();
  onEnd();
  // Children end with their parent and stay under it, off the tree with it; the snapshot
  // keeps them alive while we walk.
  auto kids = children_;
  for (auto& c : kids) c->endTree();
}

// A second handler for the same event and key is refused and the first one stays; to replace it,
// call off first.
bool DisplayObject::on(Ev ev, const std::string& key, Handler h) {
  if (ended_) return false;
  for (auto& e : handlers_) {
    if (e.ev == ev && e.key == key) return false;
  }
  handlers_.push_back({ev, key, std::make_shared<HandlerSlot>(HandlerSlot{std::move(h), false})});
  return true;
}

void DisplayObject::off(Ev ev, const std::string& key) {
  std::erase_if(handlers_, [&](auto& e) {
    if (e.ev != ev || e.key != key) return false;
    // The slot is shared, so a holder of a copy still sees the flag after the entry has left the
    // list.
    e.slot->removed = true;
    return true;
  });
}

bool DisplayObject::has(Ev ev, const std::string& key) const {
  return std::any_of(handlers_.begin(), handlers_.end(),
                     [&](auto& e) { return e.ev == ev && e.key == key; });
}

bool DisplayObject::hasAny(Ev ev) const {
  return std::any_of(handlers_.begin(), handlers_.end(), [&](auto& e) { return e.ev == ev; });
}

void DisplayObject::clearHandlers() {
  for (auto& e : handlers_) e.slot->removed = true;
  handlers_.clear();
}

// Applies each object's scale, then its offset, from the inside out, and leaves out the root's
// own. With x 100 and scale 2 under a parent at x 10 and scale 1, local 5 becomes 110, then 120.
Point DisplayObject::localToStage(Point p) const {
  for (const DisplayObject* at = this; at && at->parent_; at = at->parent_) {
    p = {at->x + at->scaleX * p.x, at->y + at->scaleY * p.y};
  }
  return p;
}

Point DisplayObject::stageToLocal(Point p) const {
  std::vector<const DisplayObject*> chain;
  for (const DisplayObject* at = this; at && at->parent_; at = at->parent_) chain.push_back(at);
  // Undoes localToStage from the outermost object inwards, so stage 120 in that example goes back
  // to 110, then 5. A zero scale has no inverse and yields 0 on that axis.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const DisplayObject* at = *it;
    p = {at->scaleX != 0 ? (p.x - at->x) / at->scaleX : 0,
         at->scaleY != 0 ? (p.y - at->y) / at->scaleY : 0};
  }
  return p;
}

namespace {
// A line drawn by code, as a line shape: bounded and hit by its stroke.
Shape strokeOf(const DrawnLine& line) {
  Shape s;
  s.kind = ShapeKind::Line;
  s.points = line.points;
  s.strokeWidth = line.width;
  return s;
}
}  // namespace

// The hit area is joined with the graphics here, whereas hitsOwn lets it decide alone. When there
// is nothing to measure, `out` is left untouched.
bool DisplayObject::ownBounds(Rect& out) const {
  bool empty = true;
  if (hitArea) {
    out = *hitArea;
    empty = false;
  }
  if (const Look* l = look()) {
    for (auto& s : l->shapes) {
      out = unite(out, s.bounds(), empty);
      empty = false;
    }
  }
  for (auto& line : lines_) {
    out = unite(out, strokeOf(line).bounds(), empty);
    empty = false;
  }
  return !empty;
}

bool DisplayObject::hitsOwn(Point local) const {
  if (hitArea) return hitArea->contains(local);
  if (const Look* l = look()) {
    for (auto& s : l->shapes) {
      if (s.hits(local)) return true;
    }
  }
  for (auto& line : lines_) {
    if (strokeOf(line).hits(local)) return true;
  }
  return false;
}

bool DisplayObject::boundsInto(Rect& acc, bool& empty) const {
  Rect own;
  if (ownBounds(own)) {
    Point a = localToStage({own.x, own.y});
    Point b = localToStage({own.x + own.w, own.y + own.h});
    // A negative scale swaps the corners, hence min and abs: at x 50 with scale -1, a width of 20
    // from local 0 maps to 50 and 30, giving x 30 and width 20.
    Rect r{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    acc = unite(acc, r, empty);
    empty = false;
  }
  for (auto& c : children_) c->boundsInto(acc, empty);
  return !empty;
}

Rect DisplayObject::boundsOnStage() const {
  Rect acc;
  bool empty = true;
  boundsInto(acc, empty);
  // With no graphics in the subtree, the result is a rectangle of zero size at the object's origin
  // on the stage.
  if (empty) {
    Point p = localToStage({0, 0});
    return {p.x, p.y, 0, 0};
  }
  return acc;
}

bool DisplayObject::overlaps(const DisplayObject& other) const {
  return boundsOnStage().intersects(other.boundsOnStage());
}

Point DisplayObject::pointer() const {
  return stageToLocal(rt_ ? rt_->pointer() : Point{});
}

void DisplayObject::lineStyle(double width, Colour colour) {
  pen_.width = width;
  pen_.colour = colour;
  penOpen_ = false;  // the next segment starts a line of its own in this style
}

void DisplayObject::moveTo(double px, double py) {
  penAt_ = {px, py};
  penOpen_ = false;
}

void DisplayObject::lineTo(double px, double py) {
  // Consecutive segments extend one line until the style changes or the pen moves. From (0,0),
  // lineTo(10,0) and lineTo(10,5) make one line of three points; a lineStyle between them makes
  // two, the second starting at (10,0).
  if (!penOpen_) {
    DrawnLine l;
    l.width = pen_.width;
    l.colour = pen_.colour;
    l.points.push_back(penAt_);
    lines_.push_back(std::move(l));
    penOpen_ = true;
  }
  lines_.back().points.push_back({px, py});
  penAt_ = {px, py};
}

void DisplayObject::clearLines() {
  lines_.clear();
  pen_ = DrawnLine{};
  penAt_ = {};
  penOpen_ = false;
}

TimerId DisplayObject::delay(double ms, std::function<void()> fn) {
  // The 0 returned here is an id the clock never gives out, so it can be passed to stopTimer
  // without effect.
  if (!rt_ || ended_) return 0;
  return rt_->clock().after(this, ms, std::move(fn));
}

TimerId DisplayObject::interval(double ms, std::function<void()> fn) {
  if (!rt_ || ended_) return 0;
  return rt_->clock().every(this, ms, std::move(fn));
}

void DisplayObject::stopTimer(TimerId id) {
  if (rt_) rt_->clock().stop(id);
}

// Text is hit anywhere in its box, not only on its glyphs, and a hit area replaces the box both
// here and in ownBounds.
bool TextField::hitsOwn(Point local) const {
  return hitArea ? hitArea->contains(local) : spec.box.contains(local);
}

bool TextField::ownBounds(Rect& out) const {
  out = hitArea ? *hitArea : spec.box;
  return true;
}

}  // namespace rt
