#include "runtime/runtime.h"

#include <cmath>
#include <iostream>

namespace rt {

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
    c->scripts_.assign(static_cast<std::size_t>(sym.frames) + 1, nullptr);
    for (auto& [key, fn] : def->scripts) {
      int f = key.label.empty() ? key.number : sym.frameOf(key.label);
      if (f >= 1 && f <= sym.frames) c->scripts_[static_cast<std::size_t>(f)] = &fn;
    }
  }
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
  const Symbol* sym =
      def->symbol.empty() ? library_->symbolOfClass(className) : library_->find(def->symbol);
  if (!sym) return nullptr;
  auto c = build(*library_, *sym, def);
  c->enter();
  return c;
}

std::shared_ptr<Clip> Runtime::create(const std::string& name) {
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
std::int64_t frameDue(std::int64_t n) {
  return n * 1000000 / Runtime::kFps;
}
}  // namespace

void Runtime::pollServices() {
  if (services_.http && services_.http->pending()) services_.http->poll(pollWaitMs_);
  if (services_.loader) services_.loader->poll();
}

void Runtime::runDue() {
  pollServices();
  while (clock_.runNext(clock_.nowUs())) pollServices();
}

void Runtime::advance(double ms) {
  if (!std::isfinite(ms) || ms < 0) ms = 0;
  const std::int64_t end = clock_.nowUs() + static_cast<std::int64_t>(std::llround(ms * 1000));
  runDue();
  while (true) {
    const std::int64_t nextFrame = frameDue(frames_ + 1);
    const std::int64_t nextTimer = clock_.nextDue();
    if (nextTimer >= 0 && nextTimer <= nextFrame && nextTimer <= end) {
      clock_.runNext(end);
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
    advance(static_cast<double>(frameDue(frames_ + 1) - clock_.nowUs()) / 1000.0);
  }
}

namespace {
void collectPlaying(DisplayObject& node, std::vector<std::shared_ptr<Clip>>& out) {
  if (Clip* c = node.asClip(); c && c->playing()) {
    out.push_back(std::static_pointer_cast<Clip>(c->shared_from_this()));
  }
  for (auto& ch : node.children()) collectPlaying(*ch, out);
}
}  // namespace

void Runtime::tickFrame() {
  ++frames_;
  std::vector<std::shared_ptr<Clip>> playing;
  collectPlaying(*stage_, playing);
  for (auto& c : playing) {
    if (!c->ended() && c->playing() && c->onStage()) c->tick();
  }
  tweens_.step();
  auto listeners = frameListeners_;
  for (auto& l : listeners) {
    if (l.owned) {
      auto o = l.owner.lock();
      if (!o || o->ended()) continue;
    }
    // Skip listeners removed by an earlier one in this frame.
    bool still = std::any_of(frameListeners_.begin(), frameListeners_.end(),
                             [&](auto& f) { return f.fn == l.fn; });
    if (still) (*l.fn)();
  }
  std::erase_if(frameListeners_, [](auto& l) {
    if (!l.owned) return false;
    auto o = l.owner.lock();
    return !o || o->ended();
  });
}

void Runtime::onFrame(const DisplayObject* owner, const std::string& key,
                      std::function<void()> fn) {
  if (owner && owner->ended()) return;
  // A listener of an owner that has gone since may share its address with this one.
  std::erase_if(frameListeners_, [](auto& l) {
    if (!l.owned) return false;
    auto o = l.owner.lock();
    return !o || o->ended();
  });
  for (auto& l : frameListeners_) {
    if (l.ownerKey == owner && l.key == key) return;
  }
  FrameListener l;
  if (owner) {
    l.owner = owner->weak_from_this();
    l.owned = true;
  }
  l.ownerKey = owner;
  l.key = key;
  l.fn = std::make_shared<std::function<void()>>(std::move(fn));
  frameListeners_.push_back(std::move(l));
}

void Runtime::offFrame(const DisplayObject* owner, const std::string& key) {
  std::erase_if(frameListeners_, [&](auto& l) { return l.ownerKey == owner && l.key == key; });
}

namespace {
DisplayObject* hitNode(DisplayObject& node, Point parentLocal) {
  if (!node.visible || node.ended()) return nullptr;
  Point local{node.scaleX != 0 ? (parentLocal.x - node.x) / node.scaleX : 0,
              node.scaleY != 0 ? (parentLocal.y - node.y) / node.scaleY : 0};
  if (node.clipRect && !node.clipRect->contains(local)) return nullptr;
  const auto& kids = node.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (DisplayObject* h = hitNode(**it, local)) {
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

void Runtime::dispatch(Ev ev, DisplayObject* target, Point p) {
  // The path is fixed when the event starts; objects ended meanwhile get nothing more.
  std::vector<std::shared_ptr<DisplayObject>> path;
  for (DisplayObject* at = target; at; at = at->parent()) path.push_back(at->shared_from_this());
  PointerEvent e;
  e.type = ev;
  e.stage = p;
  e.target = target;
  for (auto& node : path) {
    if (node->ended()) continue;
    std::vector<std::shared_ptr<Handler>> hs;
    for (auto& h : node->handlers_) {
      if (h.ev == ev) hs.push_back(h.fn);
    }
    for (auto& h : hs) {
      if (node->ended()) break;
      bool still = std::any_of(node->handlers_.begin(), node->handlers_.end(),
                               [&](auto& x) { return x.fn == h; });
      if (!still) continue;
      e.current = node.get();
      (*h)(e);
    }
  }
  auto stageLs = stageListeners_;
  for (auto& l : stageLs) {
    if (l.ev != ev) continue;
    if (l.owned) {
      auto o = l.owner.lock();
      if (!o || o->ended()) continue;
    }
    bool still = std::any_of(stageListeners_.begin(), stageListeners_.end(),
                             [&](auto& x) { return x.fn == l.fn; });
    if (!still) continue;
    e.current = stage_.get();
    (*l.fn)(e);
  }
  std::erase_if(stageListeners_, [](auto& l) {
    if (!l.owned) return false;
    auto o = l.owner.lock();
    return !o || o->ended();
  });
}

void Runtime::updateOver(Point p) {
  DisplayObject* now = hitTest(p);
  auto old = over_.lock();
  if (old.get() == now) return;
  over_ = now->weak_from_this();
  if (old && !old->ended() && old->onStage()) dispatch(Ev::Out, old.get(), p);
  if (!now->ended()) dispatch(Ev::Over, now, p);
}

void Runtime::pointerDown(Point p) {
  pointer_ = p;
  down_ = true;
  updateOver(p);
  DisplayObject* t = hitTest(p);
  downTarget_ = t->weak_from_this();
  dispatch(Ev::Down, t, p);
  runDue();
}

void Runtime::pointerUp(Point p) {
  pointer_ = p;
  down_ = false;
  DisplayObject* t = hitTest(p);
  auto keep = t->shared_from_this();
  auto downT = downTarget_.lock();
  downTarget_.reset();
  dispatch(Ev::Up, t, p);
  // A click is a press and a release on the same object, still alive.
  if (downT && downT.get() == t && !t->ended() && t->onStage()) dispatch(Ev::Click, t, p);
  runDue();
}

void Runtime::pointerMove(Point p) {
  pointer_ = p;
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
  if (owner && owner->ended()) return;
  // A listener of an owner that has gone since may share its address with this one.
  std::erase_if(stageListeners_, [](auto& l) {
    if (!l.owned) return false;
    auto o = l.owner.lock();
    return !o || o->ended();
  });
  for (auto& l : stageListeners_) {
    if (l.ev == ev && l.key == key && l.ownerKey == owner) return;
  }
  StageListener l;
  l.ev = ev;
  l.key = key;
  l.ownerKey = owner;
  if (owner) {
    l.owner = owner->weak_from_this();
    l.owned = true;
  }
  l.fn = std::make_shared<Handler>(std::move(h));
  stageListeners_.push_back(std::move(l));
}

void Runtime::offStage(Ev ev, const DisplayObject* owner, const std::string& key) {
  std::erase_if(stageListeners_,
                [&](auto& l) { return l.ev == ev && l.key == key && l.ownerKey == owner; });
}

void Runtime::onKey(const std::string& key, std::function<void(KeyEvent&)> fn) {
  if (!keys_.count(key))
    keys_[key] = std::make_shared<std::function<void(KeyEvent&)>>(std::move(fn));
}

void Runtime::offKey(const std::string& key) {
  keys_.erase(key);
}

void Runtime::keyDown(const std::string& key) {
  KeyEvent e;
  e.key = key;
  auto ls = keys_;
  for (auto& [k, fn] : ls) (*fn)(e);
  if (key == "back" && !e.cancelled && services_.host) services_.host->exit();
  runDue();
}

void Runtime::onFocus(const std::string& key, std::function<void(bool)> fn) {
  if (!focus_.count(key)) focus_[key] = std::make_shared<std::function<void(bool)>>(std::move(fn));
}

void Runtime::offFocus(const std::string& key) {
  focus_.erase(key);
}

void Runtime::focusChanged(bool gained) {
  auto ls = focus_;
  for (auto& [k, fn] : ls) {
    if (focus_.count(k)) (*fn)(gained);
  }
  runDue();
}

void Runtime::exposeFields(const std::string& scope, std::function<Fields*()> get) {
  scopes_[scope] = std::move(get);
}

Fields* Runtime::fields(const std::string& scope) const {
  auto it = scopes_.find(scope);
  return it == scopes_.end() ? nullptr : it->second();
}

void Runtime::later(std::function<void()> fn) {
  clock_.after(nullptr, 0, std::move(fn));
}

}  // namespace rt
