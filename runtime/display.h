// The display tree: objects with position, scale, alpha, visibility, glow, clipping, own
// graphics and pointer handlers; clips with timelines; text fields; the stage.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/look.h"
#include "runtime/symbol.h"

namespace rt {

class Runtime;
class DisplayObject;
class Clip;
class TextField;
class Library;
struct ClassDef;

enum class Ev { Down, Up, Move, Over, Out, Click };
const char* evName(Ev ev);

struct PointerEvent {
  Ev type = Ev::Down;
  Point stage;                       // pointer position on the stage
  DisplayObject* target = nullptr;   // the object that was hit
  DisplayObject* current = nullptr;  // the object whose handler runs
};
using Handler = std::function<void(PointerEvent&)>;

// Properties a tween can animate.
enum class Prop { X = 0, Y, Alpha, ScaleX, ScaleY };
constexpr int kPropCount = 5;

using TimerId = std::uint32_t;
using TweenId = std::uint64_t;

class Stage;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  virtual ~DisplayObject();

  // Properties, stored exactly as set (alpha is clamped only when drawn).
  std::string name;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
  bool visible = true;
  bool hand = false;        // hand cursor over the object
  bool tapEnabled = true;   // the object itself can be the target of a tap
  bool tapChildren = true;  // its children can be targets; if false, hits on them are its own
  std::optional<Glow> glow;
  std::optional<Rect> clipRect;  // local rectangle clipping drawing and hits of the children
  std::optional<Rect> hitArea;   // replaces the own graphics for hit testing

  double get(Prop p) const;
  void set(Prop p, double v);

  // Tree.
  DisplayObject* parent() const { return parent_; }
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
  // Adds (or moves) a child on top of every other child; it is never removed by timeline
  // frame changes of this object.
  DisplayObject* addChild(std::shared_ptr<DisplayObject> child);
  // Takes a child off the tree without ending it (it can be added again).
  std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
  // The first direct child of that name that has not ended, or nullptr.
  DisplayObject* child(const std::string& childName) const;
  // A dotted path of names below this object ("panel2_mc.lockbox"), or nullptr; ended
  // objects are skipped.
  DisplayObject* find(const std::string& path) const;
  template <class T>
  T* childAs(const std::string& childName) const {
    return dynamic_cast<T*>(child(childName));
  }
  int childIndex(const DisplayObject* c) const;
  // Whether the object and all its ancestors are visible, up to a stage.
  bool onStage() const;
  bool shownOnStage() const;
  std::string path() const;

  // Lifetime. discard() takes the object off its parent and ends it, for good: its
  // handlers, timers, tweens, listeners and drag never run again, lookups do not find it
  // and nothing draws it. Ending reaches every descendant. A timeline child discarded or
  // taken away by code does not come back while its parent stays inside its span. end() is
  // the same operation.
  bool ended() const { return ended_; }
  void discard();
  void end() { discard(); }

  // Pointer handlers, one per (event, key); wiring the same key again keeps one.
  bool on(Ev ev, const std::string& key, Handler h);
  void off(Ev ev, const std::string& key);
  bool has(Ev ev, const std::string& key) const;
  bool hasAny(Ev ev) const;
  void clearHandlers();

  // Geometry.
  Point localToStage(Point p) const;
  Point stageToLocal(Point p) const;
  // Union of the own graphics of the object and its descendants, on the stage, whether
  // visible or not.
  Rect boundsOnStage() const;
  bool overlaps(const DisplayObject& other) const;
  // Pointer position in this object's coordinates.
  Point pointer() const;

  // Own graphics: the look shown now and lines drawn by code. A line style applies to the
  // segments drawn after it; moveTo only moves the pen; clearLines also resets the pen.
  virtual const Look* look() const { return nullptr; }
  const std::vector<DrawnLine>& lines() const { return lines_; }
  void lineStyle(double width, Colour colour);
  void moveTo(double px, double py);
  void lineTo(double px, double py);
  void clearLines();
  // Whether a local point hits the object's own graphics (hit area, shapes, lines).
  virtual bool hitsOwn(Point local) const;
  // Bounds of the own graphics in local coordinates; false when there are none.
  virtual bool ownBounds(Rect& out) const;

  // Timers and tweens owned by this object: they end with it.
  TimerId delay(double ms, std::function<void()> fn);
  TimerId interval(double ms, std::function<void()> fn);
  void stopTimer(TimerId id);

  virtual Clip* asClip() { return nullptr; }
  virtual TextField* asText() { return nullptr; }

  Runtime* runtime() const { return rt_; }
  void setRuntime(Runtime* r);

  // Index of the placement that created the object on its parent's timeline; -1 for
  // objects added by code.
  int placementIndex = -1;

  // Running tween of each property, used by the tweens to replace one another.
  std::array<TweenId, kPropCount> tweenOf{};

 protected:
  virtual void onEnd() {}

 private:
  friend class Runtime;
  friend class Clip;
  friend class Stage;
  struct HandlerSlot {
    Handler fn;
    bool removed = false;  // a dispatch under way skips it
  };
  struct HandlerEntry {
    Ev ev;
    std::string key;
    std::shared_ptr<HandlerSlot> slot;
  };
  void insertChild(std::shared_ptr<DisplayObject> child, std::size_t at);
  void detach();
  void endTree();
  bool boundsInto(Rect& acc, bool& empty) const;

  DisplayObject* parent_ = nullptr;
  Runtime* rt_ = nullptr;
  bool isStage_ = false;  // the root of a display tree
  std::vector<std::shared_ptr<DisplayObject>> children_;
  std::vector<HandlerEntry> handlers_;
  std::vector<DrawnLine> lines_;
  DrawnLine pen_;         // the line style; its points are unused
  Point penAt_;           // where the next segment starts
  bool penOpen_ = false;  // the last line ends at the pen, in the pen's style
  bool ended_ = false;
};

class TextField : public DisplayObject {
 public:
  TextField() = default;
  explicit TextField(const TextSpec& s) : spec(s) {}
  TextSpec spec;
  const std::string& text() const { return spec.text; }
  void setText(std::string t) { spec.text = std::move(t); }
  bool hitsOwn(Point local) const override;
  bool ownBounds(Rect& out) const override;
  TextField* asText() override { return this; }
};

// A clip: a timeline of frames with labels, a script per frame, children on frame spans
// and a look per frame.
class Clip : public DisplayObject {
 public:
  Clip() = default;

  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void stop() { playing_ = false; }
  void play() { playing_ = true; }
  void nextFrame();
  void prevFrame();
  int currentFrame() const { return frame_; }
  int totalFrames() const { return symbol_ ? symbol_->frames : 1; }
  // Label of the current frame, or "".
  std::string currentLabel() const;
  bool playing() const { return playing_; }
  bool hasLabel(const std::string& label) const { return symbol_ && symbol_->frameOf(label); }
  // Enters the frame shown once more (showing it again runs nothing): the children placed
  // on that frame alone are made afresh and entered, then the frame's script runs again;
  // children whose span reaches other frames stay as they are.
  void reenterFrame();

  const Symbol* symbol() const { return symbol_; }
  const Library* library() const { return library_; }
  const Look* look() const override;
  Clip* asClip() override { return this; }

  // Advances a playing clip by one frame (called once per displayed frame).
  void tick();

 protected:
  // Runs when the clip has been created and placed, after its children's frame-1 scripts
  // and before its own frame-1 script: the place to wire a class's own controls.
  virtual void created() {}
  // Runs when the clip shows frame 1 again after another frame, once frame 1's children
  // are in place and before frame 1's script: children made afresh there need arming again.
  virtual void firstFrameAgain() {}

 private:
  friend class Runtime;
  void showFrame(int frame, bool play);
  // Moves to `frame` (or, `again`, enters the frame shown anew) and runs its scripts.
  void changeFrame(int frame, bool again);
  void buildFrame();  // creates the children of the current frame, runs no script
  void enter();       // runs frame-1 scripts of the subtree: children first, then this
  // Enters the new timeline children in the order they were queued (depth order); stops
  // when a nested frame change (counted from `mine`) took over.
  void enterChildren(std::uint64_t mine);
  void queueEnter(const std::shared_ptr<DisplayObject>& obj);
  // Puts freshly created timeline children, in artwork order, into the child list.
  void mergeEntering(std::vector<std::shared_ptr<DisplayObject>>& entering);
  void runScript(int frame);
  int resolve(const std::string& label) const;

  const Symbol* symbol_ = nullptr;
  const Library* library_ = nullptr;
  const ClassDef* classDef_ = nullptr;
  std::vector<std::shared_ptr<const std::function<void(Clip&)>>> scripts_;  // by frame number
  std::vector<char> placed_;  // by placement: its instance was made for the current stint
  int frame_ = 1;
  bool playing_ = false;
  bool entered_ = false;                        // frame-1 scripts of the subtree have run
  std::vector<std::shared_ptr<Clip>> toEnter_;  // new timeline children, frame-1 scripts due
  std::size_t toEnterAt_ = 0;
  std::uint64_t changes_ = 0;  // counts frame changes, to spot nested ones
};

// The root of the display tree.
class Stage : public DisplayObject {
 public:
  static constexpr double kWidth = 1200;
  static constexpr double kHeight = 700;
  Stage() { isStage_ = true; }
  bool hitsOwn(Point) const override { return false; }
};

}  // namespace rt
