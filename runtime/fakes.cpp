#include "runtime/fakes.h"

namespace rt {

int FakeSound::play(const std::string& name, double startMs, int loops) {
  // Channel numbers start at 1 and are not reused, even after stopAll(). A sound does not end by
  // itself, whatever its loop count: it counts as playing until stopAll().
  int ch = next_++;
  plays.push_back({name, startMs, loops, ch});
  live_[ch] = name;
  return ch;
}

bool FakeSound::isPlaying(int channel) const {
  return live_.count(channel) != 0;
}

void FakeSound::stopAll() {
  stopAllCalls++;
  live_.clear();
}

bool FakeSound::playing(const std::string& name) const {
  for (auto& [ch, n] : live_) {
    if (n == name) return true;
  }
  return false;
}

int FakeSound::playingCount() const {
  return static_cast<int>(live_.size());
}

namespace {
class FakeStore : public Store {
 public:
  // Holds a reference to the service, which therefore has to outlive the store.
  FakeStore(FakeStoreService& svc, std::string name) : svc_(svc), name_(std::move(name)) {}
  std::optional<double> get(const std::string& key) const override {
    // Pending sets come first, so a store sees its own changes before flush() while other stores
    // of the same name do not.
    if (auto it = pending_.find(key); it != pending_.end()) return it->second;
    auto& d = svc_.data[name_];
    if (auto it = d.find(key); it != d.end()) return it->second;
    return std::nullopt;
  }
  void set(const std::string& key, double value) override { pending_[key] = value; }
  bool flush() override {
    // Only keys set since the last flush are written, so other keys in the shared data stay as
    // they are.
    for (auto& [k, v] : pending_) svc_.data[name_][k] = v;
    pending_.clear();
    svc_.flushes++;
    return true;
  }

 private:
  FakeStoreService& svc_;
  std::string name_;
  std::map<std::string, double> pending_;
};
}  // namespace

std::unique_ptr<Store> FakeStoreService::open(const std::string& name) {
  opened.push_back(name);
  return std::make_unique<FakeStore>(*this, name);
}

RequestId FakeHttp::get(const std::string& url, std::function<void(HttpResult)> done) {
  RequestId id = next_++;
  requests.push_back({id, url});
  // For a served address the answer is queued already here, but the callback still waits for
  // poll(), as with respond().
  if (auto it = served_.find(url); it != served_.end()) {
    ready_.emplace_back(id, it->second);
    waiting_[id] = std::move(done);
  } else {
    waiting_[id] = std::move(done);
  }
  return id;
}

void FakeHttp::cancel(RequestId id) {
  // Dropping the callback is what stops delivery: an answer already queued finds nobody waiting
  // and poll() skips it. A request that is done is not marked as cancelled.
  waiting_.erase(id);
  for (auto& r : requests) {
    if (r.id == id && !r.done) r.cancelled = true;
  }
}

void FakeHttp::respond(RequestId id, HttpResult result) {
  ready_.emplace_back(id, std::move(result));
}

void FakeHttp::poll(int) {
  // The queue is taken out first, so an answer queued by a callback waits for the next poll() and
  // cannot prolong this loop.
  auto ready = std::move(ready_);
  ready_.clear();
  for (auto& [id, result] : ready) {
    auto it = waiting_.find(id);
    if (it == waiting_.end()) continue;
    auto fn = std::move(it->second);
    // The entry is removed and the request marked done before the callback runs, so the callback
    // can start or cancel requests freely.
    waiting_.erase(it);
    for (auto& r : requests) {
      if (r.id == id) r.done = true;
    }
    fn(std::move(result));
  }
}

bool FakeHttp::pending() const {
  // Counts only answers ready for delivery; a request still without an answer does not make this
  // true.
  return !ready_.empty();
}

bool FakeAdverts::interstitialReady() const {
  const_cast<FakeAdverts*>(this)->readyChecks++;
  switch (mode_) {
    case Mode::Never:
      return false;
    case Mode::Ready:
      return true;
    case Mode::After:
      return readyAt_ && now_() >= *readyAt_;
  }
  return false;
}

void FakeAdverts::showInterstitial() {
  // This check also adds to readyChecks. An advert that is not ready is not shown or counted.
  if (!interstitialReady()) return;
  shown++;
  readyAt_.reset();
}

void FakeAdverts::loadInterstitial(const std::string& unitId) {
  loads++;
  loadedUnit = unitId;
  // A second load does not postpone the first: with a delay of 1000, loads at 0 and 500 leave it
  // ready at 1000. Showing clears the time, so the next load starts a new delay.
  if (!readyAt_) readyAt_ = now_() + afterMs_;
}

double ScriptedRandom::next() {
  calls++;
  if (values_.empty()) return 0;
  double v = values_[std::min(at_, values_.size() - 1)];
  // The index stops at the end of the list, so the last value repeats, yet a value pushed later is
  // returned next.
  if (at_ < values_.size()) at_++;
  return v;
}

LoadId FakeLoader::load(Bytes bytes, std::function<void(std::shared_ptr<Clip>)> done,
                        std::function<void(const std::string&)> failed) {
  // Ids are positions plus one, so 0 never names a load and loads must not be removed from the
  // list.
  LoadId id = loads.size() + 1;
  loads.push_back({id, std::move(bytes), std::move(done), std::move(failed)});
  return id;
}

void FakeLoader::cancel(LoadId id) {
  if (id >= 1 && id <= loads.size()) loads[id - 1].cancelled = true;
}

void FakeLoader::complete(LoadId id, std::shared_ptr<Clip> clip) {
  ready_.push_back([this, id, clip] {
    // Cancellation is checked when poll() runs this, so a cancel() made after complete() still
    // suppresses the callback.
    if (id >= 1 && id <= loads.size() && !loads[id - 1].cancelled) loads[id - 1].done(clip);
  });
}

void FakeLoader::fail(LoadId id, const std::string& why) {
  ready_.push_back([this, id, why] {
    if (id >= 1 && id <= loads.size() && !loads[id - 1].cancelled) loads[id - 1].failed(why);
  });
}

void FakeLoader::poll() {
  auto ready = std::move(ready_);
  ready_.clear();
  for (auto& fn : ready) fn();
}

Services makeFakeServices(FakeServices* out) {
  Services s;
  auto sound = std::make_unique<FakeSound>();
  auto stores = std::make_unique<FakeStoreService>();
  auto http = std::make_unique<FakeHttp>();
  auto links = std::make_unique<FakeLinks>();
  auto host = std::make_unique<FakeHost>();
  auto adverts = std::make_unique<FakeAdverts>();
  auto random = std::make_unique<ScriptedRandom>();
  auto loader = std::make_unique<FakeLoader>();
  // The pointers are taken before ownership moves into the result; moving a unique_ptr leaves the
  // object where it is, so they remain valid.
  if (out)
    *out = {sound.get(), stores.get(),  http.get(),   links.get(),
            host.get(),  adverts.get(), random.get(), loader.get()};
  s.sound = std::move(sound);
  s.stores = std::move(stores);
  s.http = std::move(http);
  s.links = std::move(links);
  s.host = std::move(host);
  s.adverts = std::move(adverts);
  s.random = std::move(random);
  s.loader = std::move(loader);
  return s;
}

}  // namespace rt
