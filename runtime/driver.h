// The script driver: plays the application headlessly on the virtual clock, from a script
// of commands (one a line) or through this API from tests.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/runtime.h"

namespace rt {

// A step that cannot be carried out (missing object, bad target): the script fails.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Driver {
 public:
  // Builds a runtime with its services and starts the application on it; called again by
  // restart() (the services must reach the same store).
  using Factory = std::function<std::unique_ptr<Runtime>()>;
  // Draws the stage of the running application as the window would and writes it to the
  // PNG file at the given absolute path; throws (any std::exception, saying why) when it
  // cannot.
  using Shooter = std::function<void(Runtime& rt, const std::string& file)>;
  explicit Driver(Factory factory, std::string storeName = "Wendlow");
  ~Driver();

  Runtime& runtime() { return *rt_; }

  void wait(double ms);
  void frames(int n);
  // Pointer down and up at a point of the object's own hit area (or a visible
  // descendant's) where real hit testing finds the object or something inside it. Throws
  // DriverError, saying what was hit or why nothing can be, when there is no such point.
  void tap(const std::string& path);
  void press(const std::string& path);
  void release(const std::string& path);
  void move(double x, double y);
  void tapAt(double x, double y);
  void drag(const std::string& path, double x, double y, int steps = 10);
  void dragTo(const std::string& path, const std::string& to, int steps = 10);
  void key(const std::string& name);
  void focus(bool gained);
  void restart();
  // A picture of the stage now, written to `file` (relative to the current directory) by
  // the shooter; throws DriverError when there is no shooter or the picture cannot be
  // written.
  void shot(const std::string& file);
  void setShooter(Shooter shooter) { shooter_ = std::move(shooter); }

  // Reads a TARGET: screen, view, shell.NAME, room.NAME, store.KEY, PATH.prop, links.count,
  // links.last, music.playing, ads.shown.
  FieldValue read(const std::string& target);
  // A list field of the shell or the room (shell.NAME, room.NAME), whole; none otherwise.
  std::optional<FieldList> readList(const std::string& target);
  // Finds an object by dotted path; a bare name must name exactly one object on the stage.
  DisplayObject* resolve(const std::string& path);
  // Where a tap on the object lands (see tap()); throws DriverError when nowhere.
  Point tapPoint(DisplayObject& obj);
  std::string dump(const std::string& path = "");

  // Runs a whole script. Returns 0 when every expectation held, 1 at the first failed one,
  // 2 for a bad script (an unknown command, a number out of its range).
  int run(std::istream& script, std::ostream& out, std::ostream& err);

  // The longest stretch of virtual time one wait, frames or until may cover: an hour.
  static constexpr double kMaxWaitMs = 3600000;
  static constexpr int kMaxSteps = 1000;  // drag steps

 private:
  // A point of the object's own graphics; with `mustHit`, one where a tap reaches it.
  Point aim(DisplayObject& obj, bool mustHit);
  // Moves the pointer to `p` and presses there, if the object is still what is hit.
  void pointerOn(DisplayObject& obj, Point p);

  Factory factory_;
  Shooter shooter_;
  std::string storeName_;
  std::unique_ptr<Runtime> rt_;
};

}  // namespace rt
