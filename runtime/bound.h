// Owner-bound callbacks, the one lifetime rule of every callback the runtime keeps (timers,
// intervals, tween completions, frame, stage, key and focus listeners): a callback runs only
// while it is not cancelled and its owner lives and has not ended, and it keeps its owner
// alive for the length of the call. A null owner lives for the run.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display.h"

namespace rt {

template <class... A>
class Bound {
 public:
  Bound() = default;
  Bound(const DisplayObject* owner, std::function<void(A...)> fn) : s_(std::make_shared<State>()) {
    if (owner) s_->owner = owner->weak_from_this();
    s_->owned = owner != nullptr;
    s_->fn = std::move(fn);
  }

  // Runs the callback unless it was cancelled or its owner has gone; returns whether it ran.
  bool operator()(A... args) const {
    std::shared_ptr<State> s = s_;  // keeps the function alive while it runs
    if (!s || s->cancelled || !s->fn) return false;
    std::shared_ptr<const DisplayObject> hold;
    if (s->owned) {
      hold = s->owner.lock();
      if (!hold || hold->ended()) return false;
    }
    s->fn(args...);
    return true;
  }
  bool live() const {
    if (!s_ || s_->cancelled || !s_->fn) return false;
    if (!s_->owned) return true;
    auto o = s_->owner.lock();
    return o && !o->ended();
  }
  // Cancels every copy of this callback, a copy taken for a dispatch under way included.
  void cancel() const {
    if (s_) s_->cancelled = true;
  }
  bool empty() const { return !s_ || !s_->fn; }
  bool same(const Bound& o) const { return s_ == o.s_; }

 private:
  struct State {
    std::weak_ptr<const DisplayObject> owner;
    bool owned = false;
    bool cancelled = false;
    std::function<void(A...)> fn;
  };
  std::shared_ptr<State> s_;
};

// Listeners, one per (owner, key), run in the order they were added. A run calls those
// present when it starts; one removed meanwhile, or whose owner ended meanwhile, does not
// run. Listeners of gone owners are dropped and never hold a place against new ones.
template <class... A>
class Listeners {
 public:
  using Key = std::pair<const DisplayObject*, std::string>;

  // Adds `fn` under (owner, key) unless a live listener holds that place; returns whether
  // it was added.
  bool add(const DisplayObject* owner, const std::string& key, std::function<void(A...)> fn) {
    if (owner && owner->ended()) return false;
    Key k{owner, key};
    auto it = index_.find(k);
    if (it != index_.end()) {
      if (it->second.live()) return false;
      // The owner at this address has gone since; its listener gives way.
      it->second.cancel();
      ++dead_;
      index_.erase(it);
    }
    Bound<A...> cb(owner, std::move(fn));
    index_.emplace(k, cb);
    order_.push_back({std::move(k), std::move(cb)});
    return true;
  }
  void remove(const DisplayObject* owner, const std::string& key) {
    auto it = index_.find(Key{owner, key});
    if (it == index_.end()) return;
    it->second.cancel();
    index_.erase(it);
    ++dead_;
    if (depth_ == 0 && dead_ * 2 > order_.size()) compact();
  }
  bool has(const DisplayObject* owner, const std::string& key) const {
    auto it = index_.find(Key{owner, key});
    return it != index_.end() && it->second.live();
  }
  // Live listeners.
  std::size_t size() const {
    std::size_t n = 0;
    for (auto& e : order_) n += e.cb.live() ? 1 : 0;
    return n;
  }

  void run(A... args) {
    struct Depth {
      int& d;
      ~Depth() { --d; }
    } guard{++depth_};
    const std::size_t n = order_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Bound<A...> cb = order_[i].cb;  // the table may grow during the call
      if (!cb(args...)) ++dead_;
    }
    if (depth_ == 1 && dead_ > 0) compact();
  }

 private:
  struct Entry {
    Key key;
    Bound<A...> cb;
  };
  void compact() {
    std::erase_if(order_, [this](const Entry& e) {
      if (e.cb.live()) return false;
      auto it = index_.find(e.key);
      if (it != index_.end() && it->second.same(e.cb)) index_.erase(it);
      return true;
    });
    dead_ = 0;
  }

  std::vector<Entry> order_;
  std::map<Key, Bound<A...>> index_;
  std::size_t dead_ = 0;
  int depth_ = 0;
};

}  // namespace rt
