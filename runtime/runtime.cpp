/*
 * Runs one display tree against a virtual clock and turns raw pointer, key and focus input into
 * events on that tree. Time moves only through advance(), which interleaves timers, frame ticks
 * and service completions in due order. Each input call changes the pointer or drag state where it
 * applies, dispatches to handlers and then calls runDue(), so zero-delay work queued by a handler
 * runs before the call returns. Clips come from build(), which joins a symbol with its registered
 * class. Handlers may discard objects at any moment, so the code holds shared pointers across
 * callbacks, keeps weak ones between events and checks ended() again before it goes on.
 */
#include "runtime/runtime.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace rt {

// The loader is attached last, when the stage and all members exist, because attach() receives the
// runtime itself.
Runtime::Runtime(Services services) : services_(std::move(services)) {
  stage_ = std::make_shared<Stage>();
  stage_->name = "stage";
  stage_->setRuntime(this);
  if (services_.loader) services_.loader->attach(*this);
}

Runtime::~Runtime() {
  // End the tree first so nothing calls back into the services while they go.
  stage_->end();
  stage_.reset();
}

// Makes the clip but does not enter it: the create functions call enter() on the result, while
// instantiate() leaves that step out. Without a class definition the symbol becomes a plain Clip
// with no frame scripts.
std::shared_ptr<Clip> Runtime::build(const Library& lib, const Symbol& sym, const ClassDef* def) {
  std::shared_ptr<Clip> c = def ? def->make() : std::make_shared<Clip>();
  c->setRuntime(this);
  c->symbol_ = &sym;
  c->library_ = &lib;
  c->classDef_ = def;
  c->hand = sym.hand;
  c->tapChildren = sym.tapChildren;
  c->tapEnabled = sym.tapEnabled;
  c->hitArea = sym.hitArea;
  c->clipRect = sym.clipRect;
  c->playing_ = sym.autoplay;
  c->frame_ = 1;
  if (def) {
    // Frames count from 1, so slot 0 stays empty: a symbol of 3 frames gets 4 slots and frame 3 is
    // read at index 3.
    c->scripts_.assign(static_cast<std::size_t>(sym.frames) + 1, nullptr);
    for (auto& [key, fn] : def->scripts) {
      int f = key.label.empty() ? key.number : sym.frameOf(key.label);
      // A script whose frame number lies outside the symbol is dropped here. When two scripts name
      // the same frame, by number or by label, the one registered later takes the slot.
      if (f >= 1 && f <= sym.frames) c->scripts_[static_cast<std::size_t>(f)] = fn;
    }
  }
  // Comes after the runtime, symbol, library and scripts are set, so the frame is built on a fully
  // bound clip.
  c->buildFrame();
  return c;
}

std::shared_ptr<DisplayObject> Runtime::instantiate(const Library& lib, const Placement& pl) {
  std::shared_ptr<DisplayObject> obj;
  if (pl.isText) {
    obj = std::make_shared<TextField>(pl.textSpec);
    obj->setRuntime(this);
  } else {
    const Symbol* sym = lib.find(pl.symbol);
    if (!sym) {
      // Checked when the artwork loads; an empty clip keeps a bad reference harmless.
      obj = std::make_shared<Clip>();
      obj->setRuntime(this);
    } else {
      const ClassDef* def = nullptr;
      // A library that does not allow classes gets plain clips, even where a symbol's name matches
      // a registered class.
      if (lib.allowClasses)
        def = classes_.find(sym->className.empty() ? sym->name : sym->className);
      obj = build(lib, *sym, def);
    }
  }
  obj->name = pl.name;
  obj->x = pl.x;
  obj->y = pl.y;
  obj->scaleX = pl.scaleX;
  obj->scaleY = pl.scaleY;
  obj->alpha = pl.alpha;
  obj->visible = pl.visible;
  return obj;
}

std::shared_ptr<Clip> Runtime::createClass(const std::string& className) {
  const ClassDef* def = classes_.find(className);
  if (!def) return nullptr;
  // Preparation comes before the symbol lookup, since the class's symbol may sit in artwork that
  // is read only now.
  library_->prepare(className, classes_, [&] {
    if (artworkRead_) artworkRead_(className);
  });
  const Symbol* sym =
      def->symbol.empty() ? library_->symbolOfClass(className) : library_->find(def->symbol);
  if (!sym) return nullptr;
  auto c = build(*library_, *sym, def);
  c->enter();
  return c;
}

std::shared_ptr<Clip> Runtime::create(const std::string& name) {
  // Also falls through when the class is registered but its symbol was not found; the name is then
  // tried as a symbol name.
  if (auto c = createClass(name)) return c;
  const Symbol* sym = library_->find(name);
  if (!sym) return nullptr;
  const ClassDef* def = classes_.find(sym->className.empty() ? sym->name : sym->className);
  auto c = build(*library_, *sym, def);
  c->enter();
  return c;
}

std::shared_ptr<Clip> Runtime::createFrom(const Library& lib, const Symbol& sym) {
  const ClassDef* def = nullptr;
  if (lib.allowClasses) def = classes_.find(sym.className.empty() ? sym.name : sym.className);
  auto c = build(lib, sym, def);
  c->enter();
  return c;
}

namespace {
// Due time of frame n in microseconds, computed from the frame number and not by adding a rounded
// step, so rounding never builds up: frames 1, 2 and 3 fall at 33333, 66666 and 100000.
std::int64_t frameDue(std::int64_t n) {
  return n * 1000000 / Runtime::kFps;
}
}  // namespace

void Runtime::pollServices() {
  if (services_.http && services_.http->pending()) services_.http->poll(pollWaitMs_);
  if (services_.loader) services_.loader->poll();
}

// Services are polled before the first timer and after each one, so a completion that queues a
// zero-delay timer, or a timer that starts a request, is followed up in the same call.
void Runtime::runDue() {
  pollServices();
  while (clock_.runNext(clock_.nowUs())) pollServices();
}

// A negative, infinite or NaN duration counts as 0 and still runs what is due now. From time 0,
// advance(50) ends at 50000: frame 1 ticks at 33333, frame 2 at 66666 waits for a later call, and
// the clock stops at 50000.
void Runtime::advance(double ms) {
  if (!std::isfinite(ms) || ms < 0) ms = 0;
  const std::int64_t end = clock_.nowUs() + static_cast<std::int64_t>(std::llround(ms * 1000));
  runDue();
  while (true) {
    // Both due times are read anew on each pass, because the callback just run may have added or
    // removed timers.
    const std::int64_t nextFrame = frameDue(frames_ + 1);
    const std::int64_t nextTimer = clock_.nextDue();
    // A negative due time means no timer is waiting. A timer due at the same microsecond as a
    // frame runs before that frame.
    if (nextTimer >= 0 && nextTimer <= nextFrame && nextTimer <= end) {
      // Only timers due by the next frame: when the earliest was a dead one, a live timer
      // due later must still wait for the frame.
      clock_.runNext(std::min(nextFrame, end));
      pollServices();
    } else if (nextFrame <= end) {
      clock_.advanceTo(nextFrame);
      tickFrame();
      pollServices();
    } else {
      break;
    }
  }
  clock_.advanceTo(end);
  runDue();
}

void Runtime::advanceFrames(int n) {
  for (int i = 0; i < n; ++i) {
    // Advances exactly to the next frame's due time, so each pass ticks one frame even when the
    // clock stands between two frames.
    advance(static_cast<double>(frameDue(frames_ + 1) - clock_.nowUs()) / 1000.0);
  }
}

namespace {
// Lists a parent before its children, and children in their stored order, which is the order they
// tick in.
void collectPlaying(DisplayObject& node, std::vector<std::shared_ptr<Clip>>& out) {
  if (Clip* c = node.asClip(); c && c->playing()) {
    out.push_back(std::static_pointer_cast<Clip>(c->shared_from_this()));
  }
  for (auto& ch : node.children()) collectPlaying(*ch, out);
}

// Whether `c` still lies below `root` (a tick of another clip may have moved it away).
bool below(const DisplayObject& c, const DisplayObject& root) {
  const DisplayObject* top = &c;
  while (top->parent()) top = top->parent();
  return top == &root;
}
}  // namespace

void Runtime::tickFrame() {
  ++frames_;
  // The clips playing when the frame starts, held: a tick may discard others. The buffer is
  // kept from frame to frame.
  std::vector<std::shared_ptr<Clip>> playing;
  playing.swap(playingBuf_);
  playing.clear();
  collectPlaying(*stage_, playing);
  const std::size_t onStage = playing.size();
  const std::shared_ptr<Clip> off = offStage_.lock();
  // Only a root without a parent is added; one back in a container is reached through the stage,
  // and collecting it here too would tick its clips twice in a frame.
  if (off && !off->ended() && !off->parent()) collectPlaying(*off, playing);
  for (std::size_t i = 0; i < playing.size(); ++i) {
    Clip& c = *playing[i];
    // An earlier tick in this loop may have ended or stopped this clip. A clip that starts playing
    // during the loop is not in the list and first ticks on the next frame.
    if (c.ended() || !c.playing()) continue;
    // Entries before onStage came from the stage and must still be on it; the later ones came from
    // the off-stage root and must still hang below it.
    if (i < onStage ? c.onStage() : below(c, *off)) c.tick();
  }
  // Letting go here frees discarded clips before tweens and frame listeners run, instead of
  // keeping them until the next frame.
  playing.clear();
  if (playing.capacity() > playingBuf_.capacity()) playing.swap(playingBuf_);
  // Tweens step after the clips have ticked, and listeners run last, so they see the positions
  // this frame ends with.
  tweens_.step();
  frameListeners_.run();
}

void Runtime::onFrame(const DisplayObject* owner, const std::string& key,
                      std::function<void()> fn) {
  frameListeners_.add(owner, key, std::move(fn));
}

void Runtime::offFrame(const DisplayObject* owner, const std::string& key) {
  frameListeners_.remove(owner, key);
}

namespace {
// Searches children from the last, topmost one to the first, and tries the node's own shapes only
// when no child is hit.
DisplayObject* hitNode(DisplayObject& node, Point parentLocal) {
  // An object squashed to nothing covers no point, nor do its children.
  if (!node.visible || node.ended() || node.scaleX == 0 || node.scaleY == 0) return nullptr;
  // Undoes the node's position and scale: with x = 100 and scaleX = 2, a parent x of 140 becomes a
  // local x of 20.
  Point local{(parentLocal.x - node.x) / node.scaleX, (parentLocal.y - node.y) / node.scaleY};
  if (node.clipRect && !node.clipRect->contains(local)) return nullptr;
  const auto& kids = node.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (DisplayObject* h = hitNode(**it, local)) {
      // A node with tapChildren off takes the hit in its child's place. If it is not tap-enabled
      // either, it yields nothing and the search goes on with the siblings beneath it.
      if (node.tapChildren) return h;
      return node.tapEnabled ? &node : nullptr;
    }
  }
  if (node.tapEnabled && node.hitsOwn(local)) return &node;
  return nullptr;
}
}  // namespace

DisplayObject* Runtime::hitTest(Point p) {
  const auto& kids = stage_->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (DisplayObject* h = hitNode(**it, p)) return h;
  }
  return stage_.get();
}

// Sends the event from the target up through its parents, then to the stage-wide listeners, which
// run even if the target has ended by then.
void Runtime::dispatch(Ev ev, DisplayObject* target, Point p) {
  // The path is fixed when the event starts; objects ended meanwhile get nothing more. The
  // buffer is kept from event to event (a nested event takes a fresh one).
  std::vector<std::shared_ptr<DisplayObject>> path;
  path.swap(pathBuf_);
  path.clear();
  for (DisplayObject* at = target; at; at = at->parent()) path.push_back(at->shared_from_this());
  PointerEvent e;
  e.type = ev;
  e.stage = p;
  e.target = target;
  std::vector<std::shared_ptr<DisplayObject::HandlerSlot>> hs;
  for (auto& node : path) {
    if (node->ended()) continue;
    // The slots are copied per node, as handlers may add or remove others while they run. One
    // added to the current node misses this event; one added to an ancestor not yet reached still
    // gets it.
    hs.clear();
    for (auto& h : node->handlers_) {
      if (h.ev == ev) hs.push_back(h.slot);
    }
    for (auto& h : hs) {
      if (node->ended()) break;
      if (h->removed) continue;  // removed by an earlier handler of this event
      e.current = node.get();
      h->fn(e);
    }
  }
  e.current = stage_.get();
  stageListeners_[static_cast<std::size_t>(ev)].run(e);
  path.clear();
  if (path.capacity() > pathBuf_.capacity()) path.swap(pathBuf_);
}

void Runtime::updateOver(Point p) {
  // Both ends are held: an out handler may discard the object the pointer moves onto.
  std::shared_ptr<DisplayObject> now = hitTest(p)->shared_from_this();
  auto old = over_.lock();
  if (old == now) return;
  // Stored before Out is sent, so handTarget() already names the new object inside the out
  // handlers.
  over_ = now;
  if (old && !old->ended() && old->onStage()) dispatch(Ev::Out, old.get(), p);
  if (now->ended() || !now->onStage()) {
    over_.reset();  // gone meanwhile: the next pointer step finds what is under it
    return;
  }
  dispatch(Ev::Over, now.get(), p);
}

void Runtime::pointerDown(Point p) {
  pointer_ = p;
  down_ = true;
  updateOver(p);
  // Hit again, since the out and over handlers just run may have changed what lies under the
  // pointer.
  DisplayObject* t = hitTest(p);
  downTarget_ = t->weak_from_this();
  dispatch(Ev::Down, t, p);
  runDue();
}

void Runtime::pointerUp(Point p) {
  // A release reports its position first, as a move: a drag ends where the pointer left.
  if (p.x != pointer_.x || p.y != pointer_.y) movePointer(p);
  pointer_ = p;
  down_ = false;
  auto t = hitTest(p)->shared_from_this();
  auto downT = downTarget_.lock();
  // Cleared before any handler runs, so each press can lead to one click at most.
  downTarget_.reset();
  dispatch(Ev::Up, t.get(), p);
  if (DisplayObject* c = clickTarget(downT.get(), t.get())) dispatch(Ev::Click, c, p);
  runDue();
}

DisplayObject* Runtime::clickTarget(DisplayObject* down, DisplayObject* up) {
  // Both ends of a click are still live objects on the stage.
  for (DisplayObject* o : {down, up}) {
    if (!o || o->ended() || !o->onStage()) return nullptr;
  }
  if (down == up) return up;
  // Pressed on one part of a control and released on another: a click of the nearest
  // common ancestor that takes clicks.
  std::vector<DisplayObject*> downPath;
  for (DisplayObject* at = down; at; at = at->parent()) downPath.push_back(at);
  // Pressing a button's caption and releasing on its background finds the button as the first
  // shared ancestor; from there the search climbs to a node with a click handler, stopping short
  // of the stage.
  for (DisplayObject* at = up; at && at != stage_.get(); at = at->parent()) {
    if (std::find(downPath.begin(), downPath.end(), at) == downPath.end()) continue;
    for (DisplayObject* c = at; c && c != stage_.get(); c = c->parent()) {
      if (c->hasAny(Ev::Click)) return c;
    }
    return nullptr;
  }
  return nullptr;
}

void Runtime::movePointer(Point p) {
  pointer_ = p;
  // The dragged object moves before the hit tests, so Over and Move are aimed with it in its new
  // place.
  if (auto d = drag_.lock()) {
    if (d->ended() || !d->parent()) {
      drag_.reset();
    } else {
      Point local = d->parent()->stageToLocal(p);
      d->x = local.x + dragOffset_.x;
      d->y = local.y + dragOffset_.y;
    }
  }
  updateOver(p);
  dispatch(Ev::Move, hitTest(p), p);
}

void Runtime::pointerMove(Point p) {
  movePointer(p);
  runDue();
}

void Runtime::startDrag(DisplayObject& obj, bool lockCentre) {
  if (obj.ended()) return;
  drag_ = obj.weak_from_this();
  if (lockCentre || !obj.parent()) {
    dragOffset_ = {0, 0};
    if (obj.parent()) {
      Point local = obj.parent()->stageToLocal(pointer_);
      obj.x = local.x;
      obj.y = local.y;
    }
  } else {
    Point local = obj.parent()->stageToLocal(pointer_);
    // Keeps the grip point: an object at x = 50 grabbed at x = 42 stores 8, and a pointer at 60
    // later puts it at 68.
    dragOffset_ = {obj.x - local.x, obj.y - local.y};
  }
}

void Runtime::stopDrag() {
  drag_.reset();
}

DisplayObject* Runtime::dragging() const {
  auto d = drag_.lock();
  return d && !d->ended() ? d.get() : nullptr;
}

void Runtime::onStage(Ev ev, const DisplayObject* owner, const std::string& key, Handler h) {
  stageListeners_[static_cast<std::size_t>(ev)].add(owner, key, std::move(h));
}

void Runtime::offStage(Ev ev, const DisplayObject* owner, const std::string& key) {
  stageListeners_[static_cast<std::size_t>(ev)].remove(owner, key);
}

void Runtime::onKey(const DisplayObject* owner, const std::string& key,
                    std::function<void(KeyEvent&)> fn) {
  keys_.add(owner, key, std::move(fn));
}

void Runtime::offKey(const DisplayObject* owner, const std::string& key) {
  keys_.remove(owner, key);
}

void Runtime::keyDown(const std::string& key) {
  KeyEvent e;
  e.key = key;
  keys_.run(e);
  // Listeners have all run by now, so any one of them can keep the application open by cancelling
  // the back key.
  if (key == "back" && !e.cancelled && services_.host) services_.host->exit();
  runDue();
}

void Runtime::onFocus(const DisplayObject* owner, const std::string& key,
                      std::function<void(bool)> fn) {
  focus_.add(owner, key, std::move(fn));
}

void Runtime::offFocus(const DisplayObject* owner, const std::string& key) {
  focus_.remove(owner, key);
}

void Runtime::focusChanged(bool gained) {
  focus_.run(gained);
  runDue();
}

void Runtime::exposeFields(const std::string& scope, std::function<Fields*()> get) {
  scopes_[scope] = std::move(get);
}

// The getter is called on every lookup, so a scope can follow an object that changes during the
// run. An unknown scope gives nullptr.
Fields* Runtime::fields(const std::string& scope) const {
  auto it = scopes_.find(scope);
  return it == scopes_.end() ? nullptr : it->second();
}

void Runtime::later(const DisplayObject* owner, std::function<void()> fn) {
  clock_.after(owner, 0, std::move(fn));
}

}  // namespace rt
