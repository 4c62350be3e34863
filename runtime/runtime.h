// The runtime: one display tree, one virtual clock, tweens, input dispatch, host events,
// the artwork library, the class registry and the platform services.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/artwork.h"
#include "runtime/bound.h"
#include "runtime/clock.h"
#include "runtime/display.h"
#include "runtime/fields.h"
#include "runtime/registry.h"
#include "runtime/services.h"
#include "runtime/tween.h"

namespace rt {

using LoadId = std::uint64_t;

// Loads verified content packages (artwork documents, data only) as clips. Completion and
// failure arrive from a later clock step, never inside load().
class Runtime;

class PackageLoader {
 public:
  virtual ~PackageLoader() = default;
  virtual LoadId load(Bytes bytes, std::function<void(std::shared_ptr<Clip>)> done,
                      std::function<void(const std::string&)> failed) = 0;
  virtual void cancel(LoadId id) = 0;
  // Delivers finished loads (called by the runtime between events).
  virtual void poll() = 0;
  // Called once by the runtime that owns the loader.
  virtual void attach(Runtime& /*rt*/) {}
};

struct Services {
  std::unique_ptr<Sound> sound;
  std::unique_ptr<StoreService> stores;
  std::unique_ptr<Http> http;
  std::unique_ptr<Links> links;
  std::unique_ptr<Host> host;
  std::unique_ptr<Adverts> adverts;
  std::unique_ptr<Random> random;
  std::unique_ptr<PackageLoader> loader;
};

struct KeyEvent {
  std::string key;  // "back" for the device's back key
  bool cancelled = false;
  void preventDefault() { cancelled = true; }
};

class Runtime {
 public:
  static constexpr int kFps = 30;

  explicit Runtime(Services services);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Stage& stage() { return *stage_; }
  Clock& clock() { return clock_; }
  Tweens& tweens() { return tweens_; }
  Library& library() { return *library_; }
  // The artwork library can be shared: a runtime started again on the same artwork (a
  // restart) takes over the one already read instead of parsing the files once more.
  std::shared_ptr<Library> sharedLibrary() const { return library_; }
  void useLibrary(std::shared_ptr<Library> lib) { library_ = std::move(lib); }
  ClassRegistry& classes() { return classes_; }
  Services& services() { return services_; }
  Sound& sound() { return *services_.sound; }
  StoreService& stores() { return *services_.stores; }
  Http& http() { return *services_.http; }
  Links& links() { return *services_.links; }
  Host& host() { return *services_.host; }
  Adverts& adverts() { return *services_.adverts; }
  Random& random() { return *services_.random; }
  PackageLoader& loader() { return *services_.loader; }

  // Creates a clip by registered class name, else by symbol name; nullptr when neither
  // exists. Its frame-1 scripts have run when it returns.
  std::shared_ptr<Clip> create(const std::string& name);
  // Creates a clip of only a registered class (rooms are made so); nullptr otherwise. The
  // first creation of a class whose artwork is deferred reads that artwork (and throws
  // LoadError when it is bad; see Library::prepare).
  std::shared_ptr<Clip> createClass(const std::string& className);
  // Runs when the artwork deferred for a class has been read and validated, before the
  // class's first clip is made; may throw LoadError (the game checks a room there).
  void onArtworkRead(std::function<void(const std::string& className)> check) {
    artworkRead_ = std::move(check);
  }
  // Creates a clip of a symbol of a given library (used for packages).
  std::shared_ptr<Clip> createFrom(const Library& lib, const Symbol& sym);

  // Time. advance() runs, in time order, due timers, frame ticks (playing clips advance,
  // tweens step, frame listeners run) and service completions.
  void advance(double ms);
  void advanceFrames(int n);
  // Runs timers due now (0 ms delays) and delivers service completions.
  void runDue();
  std::int64_t frameCount() const { return frames_; }
  void setServicePollWait(int ms) { pollWaitMs_ = ms; }

  // Listeners below are owner-bound (bound.h): one per (owner, key); they never run once
  // removed or once their owner ended, and hold the owner for the length of a call. A null
  // owner lives for the run.

  // Runs `fn` on every displayed frame until removed or its owner ends.
  void onFrame(const DisplayObject* owner, const std::string& key, std::function<void()> fn);
  void offFrame(const DisplayObject* owner, const std::string& key);
  // Clips below `root` play on while it is off the stage, held in no container (a room the
  // player left, whose exit animation must still reach its last frame): one such root at a
  // time, held weakly; an ended root, or one put back in a container, plays as usual.
  void playOffStage(const std::shared_ptr<Clip>& root) { offStage_ = root; }

  // Pointer input in stage coordinates.
  void pointerDown(Point p);
  void pointerUp(Point p);
  void pointerMove(Point p);
  Point pointer() const { return pointer_; }
  bool pointerIsDown() const { return down_; }
  // The topmost visible, tap-enabled object under a stage point, or the stage.
  DisplayObject* hitTest(Point p);
  DisplayObject* handTarget() const { return over_.lock().get(); }

  // Drag: the object follows pointer moves in its parent's coordinates.
  void startDrag(DisplayObject& obj, bool lockCentre = false);
  void stopDrag();
  DisplayObject* dragging() const;

  // Stage-wide pointer listeners (every event of that kind, whatever was hit), one per
  // (event, owner, key); they end with their owner.
  void onStage(Ev ev, const DisplayObject* owner, const std::string& key, Handler h);
  void offStage(Ev ev, const DisplayObject* owner, const std::string& key);

  // Host events. The forms without an owner live for the run.
  void onKey(const DisplayObject* owner, const std::string& key, std::function<void(KeyEvent&)> fn);
  void offKey(const DisplayObject* owner, const std::string& key);
  void onKey(const std::string& key, std::function<void(KeyEvent&)> fn) {
    onKey(nullptr, key, std::move(fn));
  }
  void offKey(const std::string& key) { offKey(nullptr, key); }
  // A key press; an uncancelled back key ends the application.
  void keyDown(const std::string& key);
  void onFocus(const DisplayObject* owner, const std::string& key,
               std::function<void(bool gained)> fn);
  void offFocus(const DisplayObject* owner, const std::string& key);
  bool hasFocusListener(const DisplayObject* owner, const std::string& key) const {
    return focus_.has(owner, key);
  }
  void onFocus(const std::string& key, std::function<void(bool gained)> fn) {
    onFocus(nullptr, key, std::move(fn));
  }
  void offFocus(const std::string& key) { offFocus(nullptr, key); }
  bool hasFocusListener(const std::string& key) const { return hasFocusListener(nullptr, key); }
  void focusChanged(bool gained);

  // Named field scopes for the script driver ("shell", "room").
  void exposeFields(const std::string& scope, std::function<Fields*()> get);
  Fields* fields(const std::string& scope) const;

  // Calls `fn` after the running handler or script returns (a 0 ms delay), unless `owner`
  // has ended by then.
  void later(const DisplayObject* owner, std::function<void()> fn);
  void later(std::function<void()> fn) { later(nullptr, std::move(fn)); }

 private:
  friend class Clip;
  std::shared_ptr<DisplayObject> instantiate(const Library& lib, const Placement& pl);
  std::shared_ptr<Clip> build(const Library& lib, const Symbol& sym, const ClassDef* def);
  void tickFrame();
  void pollServices();
  void dispatch(Ev ev, DisplayObject* target, Point p);
  void updateOver(Point p);
  void movePointer(Point p);
  // The object a press on `down` and a release on `up` clicks, or nullptr.
  DisplayObject* clickTarget(DisplayObject* down, DisplayObject* up);

  Clock clock_;
  Tweens tweens_{clock_};
  std::shared_ptr<Library> library_ = std::make_shared<Library>();
  std::function<void(const std::string&)> artworkRead_;
  ClassRegistry classes_;
  Services services_;
  std::shared_ptr<Stage> stage_;
  std::int64_t frames_ = 0;
  int pollWaitMs_ = 0;
  std::vector<std::shared_ptr<Clip>> playingBuf_;
  std::weak_ptr<Clip> offStage_;
  std::vector<std::shared_ptr<DisplayObject>> pathBuf_;

  Listeners<> frameListeners_;
  std::array<Listeners<PointerEvent&>, 6> stageListeners_;  // by Ev

  Point pointer_;
  bool down_ = false;
  std::weak_ptr<DisplayObject> downTarget_;
  std::weak_ptr<DisplayObject> over_;
  std::weak_ptr<DisplayObject> drag_;
  Point dragOffset_;

  Listeners<KeyEvent&> keys_;
  Listeners<bool> focus_;
  std::map<std::string, std::function<Fields*()>> scopes_;
};

}  // namespace rt
