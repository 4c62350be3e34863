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
  auto self = shared_from_this();
  const std::uint64_t mine = ++changes_;
  frame_ = frame;

  // 1. Children whose span the new frame leaves are discarded.
  auto kids = children_;
  for (auto& c : kids) {
    if (c->placementIndex < 0) continue;
    const Placement& pl = symbol_->children[static_cast<std::size_t>(c->placementIndex)];
    if (frame < pl.first || frame > pl.last) {
      c->detach();
      c->end();
    }
  }

  // 2. Children whose span the frame enters are created fresh, in depth order, and run
  // their frame-1 scripts.
  const auto& pls = symbol_->children;
  std::vector<char> present(pls.size(), 0);
  for (auto& c : children_) {
    if (c->placementIndex >= 0) present[static_cast<std::size_t>(c->placementIndex)] = 1;
  }
  std::size_t at = 0;  // insertion point, moving forward with the placements
  for (std::size_t i = 0; i < pls.size(); ++i) {
    const Placement& pl = pls[i];
    if (frame < pl.first || frame > pl.last || present[i]) continue;
    auto obj = runtime()->instantiate(*library_, pl);
    obj->placementIndex = static_cast<int>(i);
    if (at > children_.size()) at = children_.size();
    while (at < children_.size() && children_[at]->placementIndex >= 0 &&
           children_[at]->placementIndex < static_cast<int>(i)) {
      ++at;
    }
    insertChild(obj, at);
    if (Clip* c = obj->asClip()) c->enter();
    int where = childIndex(obj.get());
    at = where >= 0 ? static_cast<std::size_t>(where) + 1 : 0;
    // A nested frame change of this clip overtook the rest of this one.
    if (changes_ != mine || ended()) return;
  }

  // 3. The frame's own script.
  runScript(frame);
}

void Clip::buildFrame() {
  if (!symbol_) return;
  const auto& pls = symbol_->children;
  for (std::size_t i = 0; i < pls.size(); ++i) {
    const Placement& pl = pls[i];
    if (frame_ < pl.first || frame_ > pl.last) continue;
    auto obj = runtime()->instantiate(*library_, pl);
    obj->placementIndex = static_cast<int>(i);
    insertChild(obj, children_.size());
  }
}

void Clip::enter() {
  auto self = shared_from_this();
  const std::uint64_t mine = changes_;
  auto kids = children_;
  for (auto& c : kids) {
    if (c->ended() || c->parent() != this) continue;
    if (Clip* cc = c->asClip()) cc->enter();
    if (ended()) return;
  }
  created();
  if (ended() || changes_ != mine) return;
  runScript(frame_);
}

void Clip::runScript(int frame) {
  if (frame < 0 || static_cast<std::size_t>(frame) >= scripts_.size()) return;
  const auto* fn = scripts_[static_cast<std::size_t>(frame)];
  if (!fn) return;
  auto self = shared_from_this();  // the script may discard this clip; it stays valid
  (*fn)(*this);
}

}  // namespace rt
