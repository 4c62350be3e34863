/*
 * Drives one Runtime from outside, either through the Driver methods or through run(), which
 * splits each script line into words, checks them and calls the same methods. A press on a named
 * object goes through resolve() to find it, aim() to pick a stage point on its graphics, and
 * pointerOn() to move there, test the hit again and press. read() turns a target into a
 * FieldValue, which compare() sets against the value given in an expect or until. Stage, clock and
 * services are reached through rt_, which restart() replaces, so object pointers must not be kept
 * across it. DriverError means a step failed and ends a script with 1; ScriptError marks a
 * malformed line and carries the code 2.
 */
#include "runtime/driver.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>

#include "runtime/fakes.h"

namespace rt {

Driver::Driver(Factory factory, std::string storeName)
    : factory_(std::move(factory)), storeName_(std::move(storeName)) {
  // The factory must return a non-null runtime, since the methods dereference rt_ without a test.
  rt_ = factory_();
}

Driver::~Driver() = default;

void Driver::wait(double ms) {
  rt_->advance(ms);
}
void Driver::frames(int n) {
  rt_->advanceFrames(n);
}

void Driver::restart() {
  // The old runtime is destroyed before the new one is built. A plain assignment would run the
  // factory while the old one still lived, with both on the same store.
  rt_.reset();
  rt_ = factory_();
}

void Driver::shot(const std::string& file) {
  // The error_code overload reports failure through ec, so a bad path becomes a DriverError and
  // not a filesystem exception that run() does not catch.
  std::error_code ec;
  std::filesystem::path where = std::filesystem::absolute(file, ec);
  if (ec) throw DriverError("shot: cannot resolve \"" + file + "\": " + ec.message());
  if (!shooter_) throw DriverError("shot: this run cannot draw the stage");
  // Whatever standard exception the shooter throws is turned into a DriverError, so a script ends
  // with a line number and the reason.
  try {
    shooter_(*rt_, where.string());
  } catch (const std::exception& e) {
    throw DriverError("shot: cannot write " + where.string() + ": " + e.what());
  }
}

namespace {

// Gathers matches at every depth below the node, in depth-first order. A match is searched too, so
// a same-named object nested in it also counts as a duplicate.
void collectNamed(DisplayObject& node, const std::string& name, std::vector<DisplayObject*>& out) {
  for (auto& c : node.children()) {
    if (c->name == name) out.push_back(c.get());
    collectNamed(*c, name, out);
  }
}

// Climbs the parent chain from obj. An object counts as inside itself, and a null obj is inside
// nothing.
bool isInside(const DisplayObject* obj, const DisplayObject* top) {
  for (; obj; obj = obj->parent()) {
    if (obj == top) return true;
  }
  return false;
}

// The stage rectangle of a local one (scale may mirror it).
Rect toStage(const DisplayObject& node, const Rect& r) {
  // Only two opposite corners are mapped. Under a mirroring scale they swap: local x 0 to 10 with
  // scaleX -1 at x 50 gives a.x 50 and b.x 40, hence the min for the origin (40) and fabs for the
  // width (10).
  Point a = node.localToStage({r.x, r.y});
  Point b = node.localToStage({r.x + r.w, r.y + r.h});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

Rect intersect(const Rect& r, const Rect& c) {
  double x0 = std::max(r.x, c.x), y0 = std::max(r.y, c.y);
  double x1 = std::min(r.x + r.w, c.x + c.w), y1 = std::min(r.y + r.h, c.y + c.h);
  // Rectangles that do not meet get size 0 instead of a negative one: x ranges 0 to 10 and 20 to
  // 30 give x0 20, x1 10 and width 0.
  return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

// The part of a stage rectangle that the node's clipping ancestors let through.
Rect clipToAncestors(const DisplayObject& node, Rect r) {
  // Starts at the parent, so the node's own clipRect is not applied here. Each clipRect is in its
  // owner's coordinates and is brought to the stage before intersecting.
  for (const DisplayObject* at = node.parent(); at; at = at->parent()) {
    if (at->clipRect) r = intersect(r, toStage(*at, *at->clipRect));
  }
  return r;
}

// One piece of graphics that a tap on an object may land on: a visible, tap-enabled node
// of its subtree with own graphics, and where those lie on the stage.
struct HitPart {
  const DisplayObject* node;
  Rect onStage;  // own bounds, clipped by ancestors and the stage
  // These two flags explain an empty onStage and are never both set: clippedAway means the
  // ancestors left nothing, offStage that something passed them but lies outside the stage.
  bool clippedAway = false;
  bool offStage = false;
};

void addPart(const DisplayObject& node, const Rect& local, std::vector<HitPart>& out) {
  HitPart part{&node, toStage(node, local)};
  Rect clipped = clipToAncestors(node, part.onStage);
  // A part that was empty from the start is not blamed on clipping, so the error in aim() names
  // the right cause.
  part.clippedAway = clipped.empty() && !part.onStage.empty();
  Rect shown = intersect(clipped, {0, 0, Stage::kWidth, Stage::kHeight});
  part.offStage = !clipped.empty() && shown.empty();
  part.onStage = shown;
  out.push_back(part);
}

// Each shape apart (a thin one is easily missed in the box of all), then the whole.
void hitParts(const DisplayObject& node, std::vector<HitPart>& out) {
  // An invisible node hides its whole subtree, while one with tapEnabled off loses only its own
  // graphics: its children are still visited below.
  if (!node.visible) return;
  Rect own;
  if (node.tapEnabled && node.ownBounds(own)) {
    // An explicit hit area replaces the drawn shapes and the bounds altogether.
    if (node.hitArea) {
      addPart(node, *node.hitArea, out);
    } else {
      if (const Look* look = node.look()) {
        for (const Shape& shape : look->shapes) {
          if (shape.hit) addPart(node, shape.bounds(), out);
        }
      }
      addPart(node, own, out);
    }
  }
  for (auto& c : node.children()) hitParts(*c, out);
}

// Candidate points of a stage rectangle: its centre first, then a grid over it.
std::vector<Point> samples(const Rect& r) {
  constexpr int kGrid = 9;
  // The result is never empty: the centre plus 81 cell midpoints. For a width of 90 the grid's x
  // offsets are 5, 15, up to 85, so no point sits on the edge.
  std::vector<Point> out{r.centre()};
  for (int j = 0; j < kGrid; ++j) {
    for (int i = 0; i < kGrid; ++i) {
      out.push_back({r.x + r.w * (i + 0.5) / kGrid, r.y + r.h * (j + 0.5) / kGrid});
    }
  }
  return out;
}

}  // namespace

DisplayObject* Driver::resolve(const std::string& path) {
  Stage& stage = rt_->stage();
  // A path the stage itself can find is taken at once. The search by name, with its check for
  // duplicates, runs only when that fails.
  if (DisplayObject* d = stage.find(path)) return d;
  // Only the first part of the path may lie anywhere on the stage; the rest must lead down from
  // it. For "menu.play.icon", first is "menu" and rest is "play.icon".
  std::string first = path.substr(0, path.find('.'));
  std::string rest = path.find('.') == std::string::npos ? "" : path.substr(path.find('.') + 1);
  std::vector<DisplayObject*> found;
  collectNamed(stage, first, found);
  if (found.empty()) throw DriverError("no object named \"" + first + "\" on the stage");
  // An ambiguous name is refused with the full path of each match, so the script can be changed to
  // use one of them.
  if (found.size() > 1) {
    std::string list;
    for (auto* f : found) list += "\n  " + f->path();
    throw DriverError(std::to_string(found.size()) + " objects are named \"" + first +
                      "\":" + list);
  }
  if (rest.empty()) return found[0];
  DisplayObject* d = found[0]->find(rest);
  if (!d) throw DriverError("\"" + found[0]->path() + "\" has no \"" + rest + "\"");
  return d;
}

Point Driver::tapPoint(DisplayObject& obj) {
  return aim(obj, true);
}

// Tries the sample points of each part in order and returns the first that lies on real graphics
// and, with mustHit, that a tap would deliver to obj or a descendant. When none qualifies, the
// facts gathered on the way choose the error text.
Point Driver::aim(DisplayObject& obj, bool mustHit) {
  if (!obj.onStage()) throw DriverError("\"" + obj.path() + "\" is not on the stage");
  if (!obj.shownOnStage()) throw DriverError("\"" + obj.path() + "\" is hidden");
  std::vector<HitPart> parts;
  hitParts(obj, parts);
  bool anyShown = false, clipped = false, off = false;
  Point firstShown;
  for (const HitPart& part : parts) {
    clipped = clipped || part.clippedAway;
    off = off || part.offStage;
    if (part.onStage.empty()) continue;
    // A point of the part's own graphics (not a gap between the parts of a composite)
    // where hit testing finds the object or something inside it.
    for (Point p : samples(part.onStage)) {
      // The rectangle is only a bounding box, so a sample can miss the graphics inside it. The
      // test wants the part's local coordinates, hence the conversion.
      if (!part.node->hitsOwn(part.node->stageToLocal(p))) continue;
      if (!mustHit || isInside(rt_->hitTest(p), &obj)) return p;
      // The first point that was on the graphics but hit something else is kept, so that the error
      // can name what covers the object.
      if (!anyShown) firstShown = p;
      anyShown = true;
    }
  }
  const std::string name = "\"" + obj.path() + "\"";
  // The causes are reported in this order: being covered is the nearest to success, then off the
  // stage, then clipped. With none of them there were no usable graphics at all.
  if (anyShown) {
    throw DriverError(name + " is covered: a tap on it hits \"" + rt_->hitTest(firstShown)->path() +
                      "\"");
  }
  if (off) throw DriverError(name + " lies off the stage");
  if (clipped) throw DriverError(name + " is clipped away by a container");
  throw DriverError(name + " has no visible hit area");
}

void Driver::pointerOn(DisplayObject& obj, Point p) {
  // Handlers run by the move may remove the object from the stage. Holding a shared pointer keeps
  // obj valid for the checks and the error text below.
  auto keep = obj.shared_from_this();
  // The move must come before the hit test and the press, since its over and out handlers can
  // change what is under the pointer.
  rt_->pointerMove(p);
  // Over and out handlers of the move may have changed what lies there.
  DisplayObject* hit = rt_->hitTest(p);
  if (obj.ended() || !isInside(hit, &obj)) {
    throw DriverError("a tap on \"" + obj.path() + "\" hits \"" + hit->path() + "\"");
  }
  rt_->pointerDown(p);
}

void Driver::tap(const std::string& path) {
  DisplayObject* obj = resolve(path);
  // The point is chosen once and used for both down and up, so the release happens where the press
  // did even if the object moves in answer to the press.
  Point p = tapPoint(*obj);
  pointerOn(*obj, p);
  rt_->pointerUp(p);
}

void Driver::press(const std::string& path) {
  DisplayObject* obj = resolve(path);
  pointerOn(*obj, tapPoint(*obj));
}

void Driver::release(const std::string& path) {
  // A dragged clip may lie over the place of the release: it needs no hit.
  Point p = aim(*resolve(path), false);
  // The move comes first so that whatever is being dragged reaches the place before the pointer
  // goes up.
  rt_->pointerMove(p);
  rt_->pointerUp(p);
}

void Driver::move(double x, double y) {
  rt_->pointerMove({x, y});
}

void Driver::tapAt(double x, double y) {
  // Works on bare stage coordinates: nothing is resolved and no hit is checked, so a tap on empty
  // stage is no error.
  rt_->pointerMove({x, y});
  rt_->pointerDown({x, y});
  rt_->pointerUp({x, y});
}

void Driver::drag(const std::string& path, double x, double y, int steps) {
  DisplayObject* obj = resolve(path);
  Point from = tapPoint(*obj);
  pointerOn(*obj, from);
  // With zero or fewer steps the loop would not run and the pointer would go up without having
  // moved, so at least one step is made.
  steps = std::max(steps, 1);
  for (int i = 1; i <= steps; ++i) {
    double t = static_cast<double>(i) / steps;
    // Moves in a straight line with one frame after each step, so per-frame code sees the drag in
    // progress. From x 100 to 200 in 4 steps the pointer visits 125, 150, 175 and 200.
    rt_->pointerMove({from.x + (x - from.x) * t, from.y + (y - from.y) * t});
    rt_->advanceFrames(1);
  }
  rt_->pointerUp({x, y});
}

void Driver::dragTo(const std::string& path, const std::string& to, int steps) {
  // The target point is fixed before the press; a target that moves during the drag is not
  // followed. It may be covered, as mustHit is false.
  Point target = aim(*resolve(to), false);
  drag(path, target.x, target.y, steps);
}

void Driver::key(const std::string& name) {
  rt_->keyDown(name);
}
void Driver::focus(bool gained) {
  rt_->focusChanged(gained);
}

FieldValue Driver::read(const std::string& target) {
  if (target == "screen") {
    // The screen is the first clip among the direct children of the stage; deeper clips are not
    // looked at.
    for (auto& c : rt_->stage().children()) {
      if (Clip* clip = c->asClip()) return clip->currentLabel();
    }
    throw DriverError("no screen on the stage");
  }
  if (target == "view") {
    Fields* f = rt_->fields("room");
    // A dynamic_cast of a null pointer gives null, so having no room and having one that is not a
    // clip end in the same error.
    Clip* room = dynamic_cast<Clip*>(f);
    if (!room) throw DriverError("no room is shown");
    return room->currentLabel();
  }
  auto dot = target.find('.');
  // Splits at the first dot, so a field or key name may itself hold dots: "store.a.b" reads the
  // key "a.b".
  std::string head = target.substr(0, dot);
  std::string tail = dot == std::string::npos ? "" : target.substr(dot + 1);
  if ((head == "shell" || head == "room") && !tail.empty()) {
    Fields* f = rt_->fields(head);
    if (!f) throw DriverError("no " + head + " to read " + tail + " from");
    auto v = f->readField(tail);
    if (!v) throw DriverError(head + " has no field \"" + tail + "\"");
    return *v;
  }
  if (head == "store" && !tail.empty()) {
    // Through the game's own open store when it shows one; else a store opened to read.
    std::optional<FieldValue> v;
    if (Fields* f = rt_->fields("store")) {
      v = f->readField(tail);
    } else if (auto store = rt_->stores().open(storeName_)) {
      if (auto d = store->get(tail)) v = *d;
    }
    // A missing key and a store that cannot be opened both read as the text "absent", so a script
    // can test for it with == "absent" and gets no error.
    if (!v) return std::string("absent");
    return *v;
  }
  if (head == "links") {
    // Only the recording fake keeps the opened links; with any other service the cast gives null
    // and the read fails.
    auto* links = dynamic_cast<FakeLinks*>(rt_->services().links.get());
    if (!links) throw DriverError("links are not recorded in this run");
    // Counts are returned as double because the numbers in a script are parsed as double, and
    // compare() treats equal kinds directly. A tail other than count or last falls through to the
    // object properties.
    if (tail == "count") return static_cast<double>(links->opened.size());
    if (tail == "last") return links->opened.empty() ? std::string() : links->opened.back();
  }
  if (target == "music.playing") {
    auto* sound = dynamic_cast<FakeSound*>(rt_->services().sound.get());
    if (!sound) throw DriverError("sound is not recorded in this run");
    return sound->playing("bgSound");
  }
  if (target == "ads.shown") {
    auto* ads = dynamic_cast<FakeAdverts*>(rt_->services().adverts.get());
    if (!ads) throw DriverError("adverts are not recorded in this run");
    return static_cast<double>(ads->shown);
  }
  // Everything not matched above is an object path and a property, split at the last dot:
  // "menu.play.x" is property x of "menu.play".
  auto last = target.rfind('.');
  if (last == std::string::npos) throw DriverError("unknown target \"" + target + "\"");
  std::string path = target.substr(0, last), prop = target.substr(last + 1);
  if (prop == "exists") {
    try {
      // resolve() throws instead of returning null, so the catch supplies the false. An ambiguous
      // name also reads as not existing.
      return resolve(path) != nullptr;
    } catch (const DriverError&) {
      return false;
    }
  }
  DisplayObject* obj = resolve(path);
  if (prop == "visible") return obj->visible;
  if (prop == "alpha") return obj->alpha;
  if (prop == "x") return obj->x;
  if (prop == "y") return obj->y;
  if (prop == "scaleX") return obj->scaleX;
  if (prop == "scaleY") return obj->scaleY;
  if (prop == "glow") return obj->glow.has_value();
  if (prop == "frame" || prop == "label") {
    Clip* c = obj->asClip();
    if (!c) throw DriverError("\"" + path + "\" is not a clip");
    if (prop == "frame") return static_cast<double>(c->currentFrame());
    return c->currentLabel();
  }
  if (prop == "text") {
    TextField* t = obj->asText();
    if (!t) throw DriverError("\"" + path + "\" is not a text field");
    return t->text();
  }
  throw DriverError("unknown property \"" + prop + "\"");
}

std::optional<FieldList> Driver::readList(const std::string& target) {
  auto dot = target.find('.');
  // No list is not an error here: print tries this first and falls back to read(), which throws
  // with a proper message if the target is bad.
  if (dot == std::string::npos) return std::nullopt;
  std::string head = target.substr(0, dot);
  if (head != "shell" && head != "room") return std::nullopt;
  Fields* f = rt_->fields(head);
  return f ? f->readList(target.substr(dot + 1)) : std::nullopt;
}

namespace {

// Writes one line for the node and then its children, two spaces deeper per level, for example:
// hero [walk 3 "run"] at 10,20 hidden. Alpha, glow and hidden appear only when they differ from
// the plain state.
void dumpNode(const DisplayObject& node, int depth, std::ostream& os) {
  os << std::string(static_cast<std::size_t>(depth) * 2, ' ')
     << (node.name.empty() ? "(unnamed)" : node.name);
  if (auto* c = const_cast<DisplayObject&>(node).asClip()) {
    os << " [" << (c->symbol() ? c->symbol()->name : "clip") << " " << c->currentFrame();
    if (!c->currentLabel().empty()) os << " \"" << c->currentLabel() << "\"";
    os << "]";
  }
  if (auto* t = const_cast<DisplayObject&>(node).asText()) os << " text=\"" << t->text() << "\"";
  os << " at " << node.x << "," << node.y;
  if (!node.visible) os << " hidden";
  if (node.alpha != 1) os << " alpha=" << node.alpha;
  if (node.glow) os << " glow";
  os << "\n";
  for (auto& c : node.children()) dumpNode(*c, depth + 1, os);
}

struct ScriptError {
  // Becomes the return value of run().
  int code;
  std::string message;
};

// Returns false and leaves out untouched when the text is no boolean, quoted text or finite
// number. Quotes are what make a text: "5" in quotes is a string, a bare 5 a number.
bool parseValue(const std::string& text, FieldValue& out) {
  if (text == "true") {
    out = true;
    return true;
  }
  if (text == "false") {
    out = false;
    return true;
  }
  // The size test keeps a lone quote character, which is both front and back, from passing as a
  // text.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    out = text.substr(1, text.size() - 2);
    return true;
  }
  try {
    std::size_t used = 0;
    double d = std::stod(text, &used);
    // stod stops at the first character it cannot use, so "12px" would pass as 12; comparing used
    // (2) with the length (4) rejects it. Infinities and NaN are refused too.
    if (used != text.size() || !std::isfinite(d)) return false;
    out = d;
    return true;
  } catch (...) {
    return false;
  }
}

bool compare(const FieldValue& a, const std::string& op, const FieldValue& b, std::string& why) {
  auto cmp = [&](auto x, auto y) {
    if (op == "==") return x == y;
    if (op == "!=") return x != y;
    if (op == "<") return x < y;
    if (op == "<=") return x <= y;
    if (op == ">") return x > y;
    // Anything not matched above is taken as >=, so op must be one of the six operators; run()
    // checks that before calling.
    return x >= y;
  };
  // Values of different kinds are compared only if both can be numbers: true == 1 holds. A text
  // against a number satisfies != and fails every other operator.
  if (a.index() != b.index()) {
    // A bool compares with 0/1 as a number.
    auto num = [](const FieldValue& v, double& d) {
      if (auto* p = std::get_if<double>(&v))
        d = *p;
      else if (auto* q = std::get_if<bool>(&v))
        d = *q ? 1 : 0;
      else
        return false;
      return true;
    };
    double x, y;
    if (num(a, x) && num(b, y)) return cmp(x, y);
    why = "of another kind";
    return op == "!=";
  }
  if (auto* x = std::get_if<double>(&a)) return cmp(*x, std::get<double>(b));
  if (auto* x = std::get_if<bool>(&a)) return cmp(*x, std::get<bool>(b));
  return cmp(std::get<std::string>(a), std::get<std::string>(b));
}

// Splits a line into words; a double-quoted text is one word, quotes kept.
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= line.size()) break;
    // A # starts a comment only at the beginning of a word; inside one, as in a#b, it is an
    // ordinary character.
    if (line[i] == '#') break;
    std::size_t j = i;
    if (line[i] == '"') {
      // There is no escape character: the next quote ends the text. The quotes stay in the word so
      // that parseValue() can tell a text from a number.
      j = line.find('"', i + 1);
      if (j == std::string::npos) throw ScriptError{2, "unterminated text"};
      ++j;
    } else {
      while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
    }
    out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

double num(const std::string& s, const char* what) {
  FieldValue v;
  if (!parseValue(s, v) || !std::holds_alternative<double>(v)) {
    throw ScriptError{2, std::string(what) + " must be a number, not \"" + s + "\""};
  }
  return std::get<double>(v);
}

// A number of a command within its range: anything outside is a bad script, never a cast
// that overflows or a wait that never ends.
double number(const std::string& s, const std::string& what, double lo, double hi) {
  double d = num(s, what.c_str());
  // Both ends are allowed. NaN, which would slip through these comparisons, has already been
  // refused by parseValue().
  if (d < lo || d > hi) {
    throw ScriptError{
        2, what + " must be from " + fieldText(lo) + " to " + fieldText(hi) + ", not " + s};
  }
  return d;
}

int whole(const std::string& s, const std::string& what, int lo, int hi) {
  // The range check comes before the cast, so the value fits an int. 3.0 is accepted as 3, while
  // 2.5 is refused.
  double d = number(s, what, lo, hi);
  if (d != std::floor(d)) throw ScriptError{2, what + " must be a whole number, not " + s};
  return static_cast<int>(d);
}

constexpr double kMaxCoordinate = 1e6;
// The same hour as kMaxWaitMs, in frames: 3600 seconds times the frame rate.
constexpr int kMaxFrames = static_cast<int>(Driver::kMaxWaitMs / 1000 * Runtime::kFps);

}  // namespace

std::string Driver::dump(const std::string& path) {
  std::ostringstream os;
  // An empty path dumps the whole stage.
  dumpNode(path.empty() ? rt_->stage() : *resolve(path), 0, os);
  return os.str();
}

int Driver::run(std::istream& script, std::ostream& out, std::ostream& err) {
  static const std::set<std::string> ops{"==", "!=", "<", "<=", ">", ">="};
  std::string line;
  int lineNo = 0;
  while (std::getline(script, line)) {
    // Blank and comment lines are counted too, so the number in a message matches the script file.
    ++lineNo;
    try {
      auto w = words(line);
      if (w.empty()) continue;
      const std::string& cmd = w[0];
      auto need = [&](std::size_t lo, std::size_t hi) {
        // Counts the arguments without the command word itself; both limits are allowed.
        if (w.size() - 1 < lo || w.size() - 1 > hi)
          throw ScriptError{2, "wrong number of arguments to " + cmd};
      };
      if (cmd == "wait") {
        need(1, 1);
        wait(number(w[1], "wait", 0, kMaxWaitMs));
      } else if (cmd == "frames") {
        need(1, 1);
        frames(whole(w[1], "frames", 0, kMaxFrames));
      } else if (cmd == "tap") {
        need(1, 1);
        tap(w[1]);
      } else if (cmd == "press") {
        need(1, 1);
        press(w[1]);
      } else if (cmd == "release") {
        need(1, 1);
        release(w[1]);
      } else if (cmd == "move") {
        need(2, 2);
        move(number(w[1], "x", -kMaxCoordinate, kMaxCoordinate),
             number(w[2], "y", -kMaxCoordinate, kMaxCoordinate));
      } else if (cmd == "tapat") {
        need(2, 2);
        tapAt(number(w[1], "x", -kMaxCoordinate, kMaxCoordinate),
              number(w[2], "y", -kMaxCoordinate, kMaxCoordinate));
      } else if (cmd == "drag") {
        need(3, 4);
        drag(w[1], number(w[2], "x", -kMaxCoordinate, kMaxCoordinate),
             number(w[3], "y", -kMaxCoordinate, kMaxCoordinate),
             w.size() > 4 ? whole(w[4], "steps", 1, kMaxSteps) : 10);
      } else if (cmd == "dragto") {
        need(2, 3);
        dragTo(w[1], w[2], w.size() > 3 ? whole(w[3], "steps", 1, kMaxSteps) : 10);
      } else if (cmd == "key") {
        need(1, 1);
        if (w[1] != "back") throw ScriptError{2, "the only key is back"};
        key("back");
      } else if (cmd == "focus") {
        need(1, 1);
        if (w[1] != "lost" && w[1] != "gained") throw ScriptError{2, "focus is lost or gained"};
        focus(w[1] == "gained");
      } else if (cmd == "expect" || cmd == "until") {
        if (cmd == "expect")
          need(3, 3);
        else
          need(3, 4);
        if (!ops.count(w[2])) throw ScriptError{2, "unknown comparison \"" + w[2] + "\""};
        FieldValue want;
        if (!parseValue(w[3], want)) throw ScriptError{2, "bad value \"" + w[3] + "\""};
        std::string why;
        if (cmd == "expect") {
          // An unreadable target throws here and ends the script with 1 through the catch below,
          // unlike in until, which keeps trying.
          FieldValue got = read(w[1]);
          if (!compare(got, w[2], want, why)) {
            err << "line " << lineNo << ": expected " << w[1] << " " << w[2] << " "
                << fieldText(want) << ", actual " << fieldText(got) << "\n";
            return 1;
          }
        } else {
          double limit = w.size() > 4 ? number(w[4], "until's time", 0, kMaxWaitMs) : 10000;
          // The limit is measured on the runtime's clock, from the moment the command starts.
          double start = rt_->clock().now();
          while (true) {
            FieldValue got;
            bool readable = true;
            // The object may not exist yet, so a failed read counts as not holding yet and the
            // loop goes on.
            try {
              got = read(w[1]);
            } catch (const DriverError&) {
              readable = false;
            }
            if (readable && compare(got, w[2], want, why)) break;
            // Checked after the comparison, so a limit of 0 still gives the condition one try, and
            // a condition that comes true on the last frame passes.
            if (rt_->clock().now() - start >= limit) {
              err << "line " << lineNo << ": expected " << w[1] << " " << w[2] << " "
                  << fieldText(want) << " within " << limit << " ms, actual "
                  << (readable ? fieldText(got) : "unreadable") << "\n";
              return 1;
            }
            // A nonzero poll wait is set only while an HTTP request is pending. It goes back to 0
            // right after the frame, so later commands do not inherit it.
            int wait = rt_->services().http && rt_->services().http->pending() ? 5 : 0;
            rt_->setServicePollWait(wait);
            frames(1);
            rt_->setServicePollWait(0);
          }
        }
      } else if (cmd == "print") {
        need(1, 1);
        // Lists are tried first, since read() returns single values only.
        auto list = readList(w[1]);
        out << w[1] << " = " << (list ? fieldText(*list) : fieldText(read(w[1]))) << "\n";
      } else if (cmd == "dump") {
        need(0, 1);
        out << dump(w.size() > 1 ? w[1] : "");
      } else if (cmd == "shot") {
        need(1, 1);
        // A copy, because the quotes are cut off below; words() guarantees the closing quote when
        // the first character is one.
        std::string file = w[1];
        // A quoted name may hold spaces; the quotes are not part of it.
        if (file.size() >= 2 && file.front() == '"') file = file.substr(1, file.size() - 2);
        if (file.empty()) throw ScriptError{2, "shot needs a file name"};
        shot(file);
      } else if (cmd == "restart") {
        need(0, 0);
        restart();
      } else {
        throw ScriptError{2, "unknown command \"" + cmd + "\""};
      }
    } catch (const ScriptError& e) {
      err << "line " << lineNo << ": " << e.message << "\n";
      return e.code;
    } catch (const DriverError& e) {
      // A step that could not be carried out ends the script with 1, the same code as a failed
      // expectation. Exceptions of other types are not caught and leave run().
      err << "line " << lineNo << ": " << e.what() << "\n";
      return 1;
    }
  }
  // Reached only when no line failed; an empty script also gives 0.
  return 0;
}

}  // namespace rt
