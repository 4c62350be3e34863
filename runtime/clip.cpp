#include <algorithm>
#include <iostream>

#include "runtime/display.h"
#include "runtime/registry.h"
#include "runtime/runtime.h"

namespace rt {

const Look* Clip::look() const {
  return symbol_ ? symbol_->lookAt(frame_) : nullptr;
}

std::string Clip::currentLabel() const {
  if (!symbol_ || frame_ < 1 || frame_ >= static_cast<int>(symbol_->frameLabels.size())) return "";
  return symbol_->frameLabels[static_cast<std::size_t>(frame_)];
}

int Clip::resolve(const std::string& label) const {
  int f = symbol_ ? symbol_->frameOf(label) : 0;
  if (f == 0) {
    std::cerr << "wendlow: no frame labelled \"" << label << "\" in "
              << (symbol_ ? symbol_->name : std::string("a clip without artwork")) << "\n";
  }
  return f;
}

void Clip::gotoAndStop(int frame) {
  showFrame(frame, false);
}
void Clip::gotoAndPlay(int frame) {
  showFrame(frame, true);
}
void Clip::gotoAndStop(const std::string& label) {
  if (int f = resolve(label)) showFrame(f, false);
}
void Clip::gotoAndPlay(const std::string& label) {
  if (int f = resolve(label)) showFrame(f, true);
}
void Clip::nextFrame() {
  if (frame_ < totalFrames())
    showFrame(frame_ + 1, false);
  else
    stop();
}
void Clip::prevFrame() {
  if (frame_ > 1)
    showFrame(frame_ - 1, false);
  else
    stop();
}

void Clip::tick() {
  if (!playing_ || ended()) return;
  int total = totalFrames();
  if (total <= 1) return;
  showFrame(frame_ >= total ? 1 : frame_ + 1, true);
}

void Clip::showFrame(int frame, bool play) {
  playing_ = play;
  if (!symbol_ || ended()) return;
  frame = std::clamp(frame, 1, symbol_->frames);
  if (frame == frame_) return;  // showing the frame already shown runs nothing
  changeFrame(frame, false);
}

void Clip::reenterFrame() {
  if (!symbol_ || ended()) return;
  changeFrame(frame_, true);
}

void Clip::changeFrame(int frame, bool again) {
  auto self = shared_from_this();
  const std::uint64_t mine = ++changes_;
  frame_ = frame;
  const auto& pls = symbol_->children;
  auto inSpan = [frame](const Placement& pl) { return frame >= pl.first && frame <= pl.last; };
  // Entered again, the frame's own children (placed on it alone) leave and come back.
  auto leaves = [&](const Placement& pl) {
    return !inSpan(pl) || (again && pl.first == frame && pl.last == frame);
  };

  // 1. Children whose span the new frame leaves come off the list in one pass, then are
  // discarded; a placement left behind may be filled again when its span is re-entered.
  std::vector<std::shared_ptr<DisplayObject>> leaving;
  std::erase_if(children_, [&](const std::shared_ptr<DisplayObject>& c) {
    if (c->placementIndex < 0 || !leaves(pls[static_cast<std::size_t>(c->placementIndex)]))
      return false;
    c->parent_ = nullptr;
    leaving.push_back(c);
    return true;
  });
  for (std::size_t i = 0; i < pls.size(); ++i) {
    if (leaves(pls[i])) placed_[i] = 0;
  }
  for (auto& c : leaving) c->endTree();
  leaving.clear();
  // An end hook moved this clip: that change built its own frame.
  if (changes_ != mine || ended()) return;

  // 2. Children whose span the frame enters are created fresh, all of them, in depth order.
  std::vector<std::shared_ptr<DisplayObject>> entering;
  for (std::size_t i = 0; i < pls.size(); ++i) {
    if (!inSpan(pls[i]) || placed_[i]) continue;
    auto obj = runtime()->instantiate(*library_, pls[i]);
    obj->placementIndex = static_cast<int>(i);
    placed_[i] = 1;
    queueEnter(obj);
    entering.push_back(std::move(obj));
  }
  mergeEntering(entering);

  // 3. Their frame-1 scripts run (each child's own children first), with every sibling in
  // place; children a nested change left unentered are entered here too.
  enterChildren(mine);
  if (changes_ != mine || ended()) return;

  // 4. The frame's own script, after the class's own arming when frame 1 shows again.
  if (frame == 1) {
    firstFrameAgain();
    if (changes_ != mine || ended()) return;
  }
  runScript(frame);
}

void Clip::mergeEntering(std::vector<std::shared_ptr<DisplayObject>>& entering) {
  if (entering.empty()) return;
  for (auto& obj : entering) {
    obj->parent_ = this;
    if (!obj->rt_ && rt_) obj->setRuntime(rt_);
  }
  // Timeline children keep artwork order among themselves; every entering child goes below
  // the first code-added child it would pass, so code-added children stay on top.
  std::vector<std::shared_ptr<DisplayObject>> merged;
  merged.reserve(children_.size() + entering.size());
  std::size_t next = 0;
  for (auto& c : children_) {
    while (next < entering.size() &&
           (c->placementIndex < 0 || entering[next]->placementIndex < c->placementIndex)) {
      merged.push_back(entering[next++]);
    }
    merged.push_back(std::move(c));
  }
  while (next < entering.size()) merged.push_back(entering[next++]);
  children_.swap(merged);
}

void Clip::buildFrame() {
  if (!symbol_) return;
  const auto& pls = symbol_->children;
  placed_.assign(pls.size(), 0);
  for (std::size_t i = 0; i < pls.size(); ++i) {
    const Placement& pl = pls[i];
    if (frame_ < pl.first || frame_ > pl.last) continue;
    auto obj = runtime()->instantiate(*library_, pl);
    obj->placementIndex = static_cast<int>(i);
    placed_[i] = 1;
    obj->parent_ = this;
    queueEnter(obj);
    children_.push_back(std::move(obj));
  }
}

void Clip::queueEnter(const std::shared_ptr<DisplayObject>& obj) {
  if (Clip* c = obj->asClip())
    toEnter_.push_back(std::static_pointer_cast<Clip>(c->shared_from_this()));
}

void Clip::enterChildren(std::uint64_t mine) {
  // A nested frame change of this clip, started by one of these scripts, enters the rest of
  // the queue (with its own entering children after them) before control comes back here.
  while (toEnterAt_ < toEnter_.size()) {
    std::shared_ptr<Clip> c = std::move(toEnter_[toEnterAt_++]);
    if (!c->entered_ && !c->ended() && c->parent() == this) c->enter();
    if (changes_ != mine || ended()) break;
  }
  if (toEnterAt_ >= toEnter_.size() || ended()) {
    toEnter_.clear();
    toEnterAt_ = 0;
  }
}

void Clip::enter() {
  if (entered_) return;
  entered_ = true;
  auto self = shared_from_this();
  const std::uint64_t mine = changes_;
  enterChildren(mine);
  if (ended()) return;
  created();
  if (ended() || changes_ != mine) return;
  runScript(frame_);
}

void Clip::runScript(int frame) {
  if (frame < 0 || static_cast<std::size_t>(frame) >= scripts_.size()) return;
  auto fn = scripts_[static_cast<std::size_t>(frame)];  // held: the script may redefine classes
  if (!fn) return;
  auto self = shared_from_this();  // the script may discard this clip; it stays valid
  (*fn)(*this);
}

}  // namespace rt
