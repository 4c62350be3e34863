// Headless fakes of the platform services. Each records every call and lets tests drive
// the outcomes.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "runtime/runtime.h"
#include "runtime/services.h"

namespace rt {

class FakeSound : public Sound {
 public:
  struct Play {
    std::string name;
    double startMs;
    int loops;
    int channel;
  };
  int play(const std::string& name, double startMs, int loops) override;
  bool isPlaying(int channel) const override;
  void stopAll() override;
  // Whether any channel of that sound plays.
  bool playing(const std::string& name) const;
  int playingCount() const;
  std::vector<Play> plays;
  int stopAllCalls = 0;

 private:
  std::map<int, std::string> live_;
  int next_ = 1;
};

// Stores of the fake service share their data per name, like files on a device: `data`
// holds what was flushed, each store's pending sets stay in the store until flush().
class FakeStoreService : public StoreService {
 public:
  std::unique_ptr<Store> open(const std::string& name) override;
  std::map<std::string, std::map<std::string, double>> data;
  std::vector<std::string> opened;
  int flushes = 0;
};

class FakeHttp : public Http {
 public:
  struct Request {
    RequestId id;
    std::string url;
    bool cancelled = false;
    bool done = false;
  };
  RequestId get(const std::string& url, std::function<void(HttpResult)> done) override;
  void cancel(RequestId id) override;
  void poll(int waitMs) override;
  bool pending() const override;
  // Answers a pending request; its callback runs at the next poll().
  void respond(RequestId id, HttpResult result);
  // Answers every later request of this address at once (at the next poll()).
  void serve(const std::string& url, HttpResult result) { served_[url] = std::move(result); }
  std::vector<Request> requests;

 private:
  std::map<RequestId, std::function<void(HttpResult)>> waiting_;
  std::deque<std::pair<RequestId, HttpResult>> ready_;
  std::map<std::string, HttpResult> served_;
  RequestId next_ = 1;
};

class FakeLinks : public Links {
 public:
  void open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

class FakeHost : public Host {
 public:
  void setStage(StageAlign a, StageScale s, DisplayState d) override {
    stageSets++;
    align = a;
    scale = s;
    state = d;
  }
  void setKeepAwake(bool on) override { keepAwake = on; }
  void exit() override { exits++; }
  double bytesLoaded() const override { return loaded; }
  double bytesTotal() const override { return total; }
  int stageSets = 0;
  StageAlign align{};
  StageScale scale{};
  DisplayState state{};
  bool keepAwake = false;
  int exits = 0;
  double loaded = 1;
  double total = 1;
};

// Interstitials: never ready, always ready, or ready a set time after each load.
class FakeAdverts : public Adverts {
 public:
  enum class Mode { Never, Ready, After };
  FakeAdverts(
      Mode mode = Mode::Never, double afterMs = 0, std::function<double()> now = [] { return 0.0; })
      : mode_(mode), afterMs_(afterMs), now_(std::move(now)) {}
  void init(const std::string& id) override { appId = id; }
  void showBanner(const std::string& unitId, int w, int h) override {
    bannerUnit = unitId;
    bannerW = w;
    bannerH = h;
    bannerShows++;
  }
  bool interstitialReady() const override;
  void showInterstitial() override;
  void loadInterstitial(const std::string& unitId) override;
  void setMode(Mode m) { mode_ = m; }

  std::string appId, bannerUnit, loadedUnit;
  int bannerW = 0, bannerH = 0, bannerShows = 0;
  int shown = 0, loads = 0, readyChecks = 0;

 private:
  Mode mode_;
  double afterMs_;
  std::function<double()> now_;
  std::optional<double> readyAt_;
};

// Plays back a fixed sequence of values, then repeats its last one (0 when empty).
class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(std::vector<double> values = {}) : values_(std::move(values)) {}
  double next() override;
  void push(double v) { values_.push_back(v); }
  int calls = 0;

 private:
  std::vector<double> values_;
  std::size_t at_ = 0;
};

class SeededRandom : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed = 1) : gen_(seed) {}
  double next() override { return dist_(gen_); }

 private:
  std::mt19937_64 gen_;
  std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

// Records loads; tests finish them with complete() or fail().
class FakeLoader : public PackageLoader {
 public:
  LoadId load(Bytes bytes, std::function<void(std::shared_ptr<Clip>)> done,
              std::function<void(const std::string&)> failed) override;
  void cancel(LoadId id) override;
  void poll() override;
  void complete(LoadId id, std::shared_ptr<Clip> clip);
  void fail(LoadId id, const std::string& why);
  struct Load {
    LoadId id;
    Bytes bytes;
    std::function<void(std::shared_ptr<Clip>)> done;
    std::function<void(const std::string&)> failed;
    bool cancelled = false;
  };
  std::vector<Load> loads;

 private:
  std::deque<std::function<void()>> ready_;
};

// Every service a fake; the pointers stay valid while the runtime lives.
struct FakeServices {
  FakeSound* sound;
  FakeStoreService* stores;
  FakeHttp* http;
  FakeLinks* links;
  FakeHost* host;
  FakeAdverts* adverts;
  ScriptedRandom* random;
  FakeLoader* loader;
};
Services makeFakeServices(FakeServices* out);

}  // namespace rt
