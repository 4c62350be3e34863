// DragKit: the drags of one drag puzzle. A press on a piece (or on its handle) starts a
// drag; from then on every pointer move and the release are taken from the whole stage.
// The piece follows the pointer with its origin under it, a trail line follows it, a wall
// it touches ends the drag at once, and the release drops it on the first target it
// touches (snapped there) or sends it home. The puzzle hears how each drag ended.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display.h"

namespace engine {

// The line drawn behind a dragged piece, on a clip of the puzzle; erased when the drag ends.
struct DragTrail {
  std::string surface;  // path below the puzzle of the clip the line is drawn on
  double width = 1;
  rt::Colour colour{0, 0, 0, 255};
};

// Where a released piece may come to rest. The piece is on the target when its box overlaps
// the box of `zone`, or, for a target without a zone, when its origin lies within
// `distance` of `snap`. A piece dropped on the target is put at `snap` (in the coordinates
// of the piece's parent), or sent home when the target has no snap position.
struct DragTarget {
  std::string zone;
  std::optional<rt::Point> snap;
  double distance = 0;

  static DragTarget onZone(std::string zone) { return {std::move(zone), std::nullopt, 0}; }
  static DragTarget snapsAt(std::string zone, rt::Point at) { return {std::move(zone), at, 0}; }
  static DragTarget near(rt::Point at, double distance) { return {"", at, distance}; }
};

// One drag: what is pressed, what moves, what it must not touch and where it may land.
// Every name is a path below the puzzle.
struct DragSpec {
  std::string piece;                // the clip that follows the pointer
  std::string handle;               // what a press starts the drag on; "" = the piece itself
  bool fromPress = true;            // the piece jumps under the pointer at the press (else at the
                                    // first move, so a press and release without a move leave it)
  std::optional<rt::Point> home;    // none: where the piece stands when first armed
  std::vector<std::string> walls;   // touching one ends the drag at once: home, trail erased
  std::vector<std::string> voids;   // touching one voids the drag: it goes on, lands nowhere
  std::vector<DragTarget> targets;  // tested on release in order; the first touched wins
  std::optional<DragTrail> trail;
};

enum class DropKind {
  Target,  // released on targets[target]
  Miss,    // released on no target: the piece went home
  Wall,    // a wall was touched during the drag: the piece went home at that move
  Void,    // released after touching a void zone: the piece went home
};

struct Drop {
  int drag = 0;  // index of the drag in the kit
  DropKind kind = DropKind::Miss;
  int target = -1;  // index in the drag's targets, for DropKind::Target
};

// The names prefix<from> .. prefix<to> ("line", 1, 51).
std::vector<std::string> numbered(const std::string& prefix, int from, int to);

class DragKit {
 public:
  using OnDrop = std::function<void(const Drop&)>;

  // `puzzle` owns the kit (a member of it): the kit's handlers and stage listeners end with
  // the puzzle, and hold it for the length of a call. `onDrop` runs once per drag, after the
  // piece has landed and the drag has been cleaned up, so it may disarm, score, move the
  // room or discard the puzzle.
  DragKit(rt::DisplayObject& puzzle, std::vector<DragSpec> drags, OnDrop onDrop,
          std::string key = "drag");
  DragKit(const DragKit&) = delete;
  DragKit& operator=(const DragKit&) = delete;

  // Makes the drags pressable (hand cursor and press handler); arming again keeps one.
  void arm();
  void arm(int drag);
  // Takes the press handler off (the hand cursor stays as it is); a drag under way goes on.
  void disarm();
  void disarm(int drag);

  // The names in the kit's drags that name nothing below the puzzle now, one line each
  // ("drag 1: wall \"line52\""). The first arm() prints them on stderr.
  std::vector<std::string> problems() const;

  bool dragging() const { return active_ >= 0; }
  int active() const { return active_; }  // the drag under way, -1 none
  bool voided() const { return voided_; }
  rt::Point home(int drag) const { return homes_.at(static_cast<std::size_t>(drag)); }
  int size() const { return static_cast<int>(drags_.size()); }

 private:
  void press(int drag, rt::PointerEvent& e);
  void move(rt::PointerEvent& e);
  void release(rt::PointerEvent& e);
  // Ends the drag under way: the piece stops following, the trail is erased, the stage
  // listeners go.
  void finish(rt::DisplayObject* piece);
  void follow(rt::DisplayObject& piece, rt::Point stage);
  void sendTo(rt::DisplayObject& piece, rt::Point at);
  bool touches(const rt::DisplayObject& piece, const std::string& zone) const;
  int landing(const DragSpec& spec, const rt::DisplayObject& piece) const;
  rt::DisplayObject* at(const std::string& path) const;
  rt::DisplayObject* handleOf(int drag) const;
  void report(const Drop& d);

  rt::DisplayObject& puzzle_;
  std::vector<DragSpec> drags_;
  OnDrop onDrop_;
  std::string key_;
  std::vector<rt::Point> homes_;
  std::vector<bool> homeKnown_;
  bool checked_ = false;
  int active_ = -1;
  bool voided_ = false;
  bool following_ = false;
};

}  // namespace engine
