// Interfaces of the platform services the game uses: sound, store, HTTP, links, host,
// adverts and random numbers. Real implementations live in backends/, recording fakes in
// fakes.h. Game code sees only these interfaces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

using Bytes = std::vector<std::uint8_t>;

// Plays library sounds. `loops` of 2147483647 means for ever.
class Sound {
 public:
  virtual ~Sound() = default;
  // Starts the library sound `name` at `startMs` into it, looped `loops` times.
  // Returns a channel (nonzero), or 0 when the sound could not be started.
  virtual int play(const std::string& name, double startMs, int loops) = 0;
  virtual bool isPlaying(int channel) const = 0;
  // Stops every sound of the application at once.
  virtual void stopAll() = 0;
};

// One named key-value store of numbers. set() keeps the value in memory; flush() writes
// every value set so far to the device in one step.
class Store {
 public:
  virtual ~Store() = default;
  // Absent for a key never written (or holding a value of the wrong kind).
  virtual std::optional<double> get(const std::string& key) const = 0;
  virtual void set(const std::string& key, double value) = 0;
  // Returns false when the write failed; callers may ignore it.
  virtual bool flush() = 0;
};

class StoreService {
 public:
  virtual ~StoreService() = default;
  virtual std::unique_ptr<Store> open(const std::string& name) = 0;
};

struct HttpResult {
  bool ok = false;    // true: a complete 2xx body arrived
  int status = 0;     // HTTP status, 0 when no response
  Bytes body;         // the whole body as raw bytes (only when ok)
  std::string error;  // why it failed (when !ok)
};

using RequestId = std::uint64_t;

// Downloads whole bodies. Completions are delivered only from poll(), on the caller's thread.
class Http {
 public:
  virtual ~Http() = default;
  // Starts a GET; `done` runs exactly once from a later poll() unless cancelled. Returns a
  // nonzero id.
  virtual RequestId get(const std::string& url, std::function<void(HttpResult)> done) = 0;
  // Like get(), but a body that passes `maxBytes` is a failure, and a service that can
  // stops the download as soon as it does. This one only checks the finished body.
  virtual RequestId getAtMost(const std::string& url, std::size_t maxBytes,
                              std::function<void(HttpResult)> done) {
    return get(url, [maxBytes, done = std::move(done)](HttpResult r) {
      if (r.ok && r.body.size() > maxBytes) {
        r = HttpResult{
            false, r.status, {}, "body larger than " + std::to_string(maxBytes) + " bytes"};
      }
      done(std::move(r));
    });
  }
  // Cancels a pending request: its callback never runs. Unknown ids are ignored.
  virtual void cancel(RequestId id) = 0;
  // Moves transfers on and delivers finished ones. Waits up to `waitMs` for activity.
  virtual void poll(int waitMs) = 0;
  virtual bool pending() const = 0;
};

// Opens an address in the device's browser or store; the application stays.
class Links {
 public:
  virtual ~Links() = default;
  virtual void open(const std::string& url) = 0;
};

enum class StageAlign { TopLeft };
enum class StageScale { ExactFit };
enum class DisplayState { Normal, FullScreenInteractive };

// Outgoing calls to the application host. Incoming host events (focus, keys) reach the
// runtime through rt::Runtime::focusChanged and rt::Runtime::keyDown.
class Host {
 public:
  virtual ~Host() = default;
  virtual void setStage(StageAlign align, StageScale scale, DisplayState state) = 0;
  virtual void setKeepAwake(bool on) = 0;
  // Ends the application after the current call returns.
  virtual void exit() = 0;
  // Bytes of the application loaded so far and in all (the preloader's progress).
  virtual double bytesLoaded() const = 0;
  virtual double bytesTotal() const = 0;
};

// The advertising service: one banner for the whole run and interstitials.
class Adverts {
 public:
  virtual ~Adverts() = default;
  virtual void init(const std::string& appId) = 0;
  // Shows the banner `unitId`, `w`×`h`, at the bottom centre; it is never hidden.
  virtual void showBanner(const std::string& unitId, int w, int h) = 0;
  virtual bool interstitialReady() const = 0;
  virtual void showInterstitial() = 0;
  virtual void loadInterstitial(const std::string& unitId) = 0;
};

// Uniform reals in [0, 1).
class Random {
 public:
  virtual ~Random() = default;
  virtual double next() = 0;
};

}  // namespace rt
