// The drag kit on the fixture maze and ball board: following the pointer, the trail, walls,
// targets with snap positions or a snap distance, return home, and a solving release that
// moves the view (and so discards the puzzle) inside its own handler.
#include <gtest/gtest.h>

#include <sstream>

#include "kit_fixtures.h"
#include "runtime/driver.h"

namespace kit {
namespace {

using engine::DropKind;

// Maze coordinates: the maze stands at (300, 100) on the stage.
rt::Point maze(double x, double y) {
  return {300 + x, 100 + y};
}
// Board coordinates: the board stands at (200, 50).
rt::Point board(double x, double y) {
  return {200 + x, 50 + y};
}

// Start, along the top corridor, down to the end.
void walkToEnd(Harness& h) {
  // Ends with the pointer still down on the end zone. The caller releases it, since the release is
  // what solves the maze.
  h.pressAndMove(maze(20, 20), maze(300, 20));
  h.moveTo(maze(300, 20), maze(300, 200), 6);
}

TEST(DragMaze, FollowsThePointerDrawsATrailAndTheSolvingReleaseMovesTheView) {
  Harness h;
  DkDragHost& host = h.host("maze");
  auto* ball = h.obj("maze.ball_mc");
  auto* mc = h.obj("maze.mc");
  // A weak pointer, so the test does not keep the maze alive itself. The raw ball and mc pointers
  // lead into the same maze and must not be used after the solving release.
  std::weak_ptr<rt::DisplayObject> mazeClip = h.obj("maze")->weak_from_this();
  h.pressAndMove(maze(20, 20), maze(200, 20), 4);
  EXPECT_EQ(ball->x, 200);
  EXPECT_EQ(ball->y, 20);
  EXPECT_EQ(h.rt->dragging(), ball);
  ASSERT_EQ(mc->lines().size(), 1u);
  const auto& trail = mc->lines()[0];
  EXPECT_EQ(trail.width, 8);
  EXPECT_EQ(trail.colour, (rt::Colour{0, 0, 255, 255}));
  ASSERT_EQ(trail.points.size(), 5u) << "the press point and one point per move";
  EXPECT_EQ(trail.points.front().x, 20) << "the trail starts where the handle was pressed";
  EXPECT_EQ(trail.points.front().y, 20);
  EXPECT_EQ(trail.points.back().x, 200);
  EXPECT_TRUE(host.drops.empty()) << "passing over nothing reports nothing";

  h.moveTo(maze(200, 20), maze(300, 20), 2);
  h.moveTo(maze(300, 20), maze(300, 200), 6);
  // With only the stage under the pointer, the release has to reach the drag without hitting any
  // part of the maze.
  EXPECT_EQ(h.rt->hitTest(maze(300, 200))->path(), "stage") << "nothing of the maze under it";
  h.rt->pointerUp(maze(300, 200));
  EXPECT_EQ(host.currentLabel(), "done") << "the release moved the view";
  EXPECT_TRUE(host.mazeSolved);
  ASSERT_EQ(host.drops.size(), 1u);
  EXPECT_EQ(host.drops[0].kind, DropKind::Target);
  EXPECT_TRUE(mazeClip.expired()) << "the maze was discarded inside its own release";
  EXPECT_EQ(h.rt->dragging(), nullptr);
  // Pointer events after the puzzle is gone reach nothing of it.
  h.pressAndMove(maze(20, 20), maze(300, 200));
  h.rt->pointerUp(maze(300, 200));
  EXPECT_EQ(host.drops.size(), 1u);
}

TEST(DragMaze, WallsEndTheAttemptAtOnceAndMissesGoHome) {
  struct Case {
    const char* what;
    std::vector<rt::Point> path;  // press, moves ..., release at the last point
    DropKind kind;
  };
  // The third case ends on the very spot that solves the maze, which shows that a wall touched
  // earlier still decides. The last has a single point, so the loop of moves does not run and the
  // press is released where it began.
  const Case cases[] = {
      {"a release one step before the end",
       {maze(20, 20), maze(300, 20), maze(300, 150)},
       DropKind::Miss},
      {"a diagonal through the middle wall", {maze(20, 20), maze(160, 150)}, DropKind::Wall},
      {"a wall touched on the way, released on the end",
       {maze(20, 20), maze(300, 20), maze(350, 100), maze(300, 200)},
       DropKind::Wall},
      {"a release on the handle without a move", {maze(20, 20)}, DropKind::Miss},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    DkDragHost& host = h.host("maze");
    auto* ball = h.obj("maze.ball_mc");
    auto* mc = h.obj("maze.mc");
    h.rt->pointerDown(c.path[0]);
    for (std::size_t i = 1; i < c.path.size(); ++i) h.moveTo(c.path[i - 1], c.path[i], 8);
    if (c.kind == DropKind::Wall) {
      // At the wall the attempt is over while the pointer is still down.
      EXPECT_EQ(ball->x, -400);
      // Home is (-400, -50), far from the press at (20, 20): the drag starts on a separate handle
      // and brings the ball in from outside.
      EXPECT_EQ(ball->y, -50);
      EXPECT_TRUE(mc->lines().empty());
      EXPECT_EQ(h.rt->dragging(), nullptr);
      ASSERT_EQ(host.drops.size(), 1u);
      EXPECT_EQ(host.drops[0].kind, DropKind::Wall);
      h.rt->pointerMove(maze(250, 20));
      EXPECT_EQ(ball->x, -400) << "further moves drag nothing";
      EXPECT_TRUE(mc->lines().empty()) << "further moves draw nothing";
    }
    h.rt->pointerUp(c.path.back());
    EXPECT_EQ(host.currentLabel(), "maze");
    EXPECT_FALSE(host.mazeSolved);
    // For the wall cases the report came before the release, so the release must not add a second
    // one.
    ASSERT_EQ(host.drops.size(), 1u) << "one report per drag";
    EXPECT_EQ(host.drops[0].kind, c.kind);
    EXPECT_EQ(ball->x, -400);
    EXPECT_EQ(ball->y, -50);
    EXPECT_TRUE(mc->lines().empty());
    // The handle can be pressed again, and the next clean drag solves.
    walkToEnd(h);
    h.rt->pointerUp(maze(300, 200));
    EXPECT_TRUE(host.mazeSolved);
  }
}

TEST(DragMaze, ArmedOnlyAfterItsFirstTurnAndNotOnceSolved) {
  Harness h;
  // The host is made by hand to look at the maze before its first due work has run. Until then the
  // handle shows no hand.
  auto hostClip = h.rt->create("DkDragHost");
  h.rt->stage().addChild(hostClip);
  auto& host = *dynamic_cast<DkDragHost*>(hostClip.get());
  h.hostClip = hostClip;
  EXPECT_FALSE(h.obj("maze.y1")->hand);
  h.rt->runDue();
  EXPECT_TRUE(h.obj("maze.y1")->hand);
  walkToEnd(h);
  h.rt->pointerUp(maze(300, 200));
  // Goes back to the maze after the first solve has moved the view on. The same walk must now
  // leave the label alone and the ball at home.
  host.gotoAndStop("maze");
  h.rt->runDue();
  walkToEnd(h);
  h.rt->pointerUp(maze(300, 200));
  EXPECT_EQ(host.currentLabel(), "maze") << "a solved maze is not armed again";
  EXPECT_EQ(h.obj("maze.ball_mc")->x, -400);
}

TEST(DragMaze, LeavingTheViewMidDragEndsItWithoutAReport) {
  Harness h;
  DkDragHost& host = h.host("maze");
  h.pressAndMove(maze(20, 20), maze(200, 20));
  host.gotoAndStop("board");  // a timer of the room moves it while the pointer is down
  h.moveTo(maze(200, 20), maze(300, 200));
  // The release falls on the end of the maze, where a live drag would have solved it.
  h.rt->pointerUp(maze(300, 200));
  EXPECT_TRUE(host.drops.empty());
  EXPECT_EQ(h.rt->dragging(), nullptr);
  EXPECT_FALSE(host.mazeSolved);
}

TEST(DragBoard, DropsSnapToTheFirstZoneTouchedOrGoHome) {
  // The target is an index into the ball's own list of targets, with -1 for none. The rest point
  // is where the ball must finish, in board coordinates, and can differ from the release point
  // because of the snap.
  struct Case {
    const char* what;
    const char* ball;
    rt::Point release;  // board coordinates
    DropKind kind;
    int target;
    rt::Point rest;
  };
  // The point (415, 122) touches two zones and the earlier target wins. For ball2, whose target is
  // at (415, 400), a release at (440, 410) is about 26.9 away and lands, while (446, 400) is 31
  // away and misses.
  const Case cases[] = {
      {"its target", "ball1", {410, 95}, DropKind::Target, 0, {415, 100}},
      {"its first hole", "ball1", {120, 260}, DropKind::Target, 1, {115, 265}},
      {"its target and a hole at once", "ball1", {415, 122}, DropKind::Target, 0, {415, 100}},
      {"another ball's hole", "ball1", {120, 560}, DropKind::Miss, -1, {100, 100}},
      {"nowhere", "ball1", {500, 300}, DropKind::Miss, -1, {100, 100}},
      {"within the snap distance", "ball2", {440, 410}, DropKind::Target, 0, {415, 400}},
      {"just outside the snap distance", "ball2", {446, 400}, DropKind::Miss, -1, {100, 400}},
      {"another ball's target", "ball2", {415, 100}, DropKind::Miss, -1, {100, 400}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    DkDragHost& host = h.host("board");
    auto* ball = h.obj(std::string("board.") + c.ball);
    rt::Point from = h.centre(std::string("board.") + c.ball);
    // Out to the right of the walls, along to the drop point's row, then to the point.
    const double row = ball->y;
    h.pressAndMove(from, board(500, row));
    h.moveTo(board(500, row), board(500, c.release.y));
    h.moveTo(board(500, c.release.y), board(c.release.x, c.release.y));
    h.rt->pointerUp(board(c.release.x, c.release.y));
    ASSERT_EQ(host.drops.size(), 1u);
    EXPECT_EQ(host.drops[0].kind, c.kind);
    EXPECT_EQ(host.drops[0].target, c.target);
    EXPECT_EQ(ball->x, c.rest.x);
    EXPECT_EQ(ball->y, c.rest.y);
    EXPECT_EQ(h.rt->dragging(), nullptr);
  }
}

TEST(DragBoard, APressDoesNotMoveTheBallAndAWallSendsItHomeAtThatMove) {
  Harness h;
  DkDragHost& host = h.host("board");
  auto* ball = h.obj("board.ball1");
  // The press is 8 right and 4 below the ball's origin. That offset is not kept: the first move
  // puts the origin itself under the pointer.
  h.rt->pointerDown(board(108, 104));
  EXPECT_EQ(ball->x, 100) << "the ball moves from the first move on";
  h.rt->pointerMove(board(110, 104));
  EXPECT_EQ(ball->x, 110) << "the origin is under the pointer";
  EXPECT_EQ(ball->y, 104);
  // Down onto its own wall.
  h.moveTo(board(110, 104), board(300, 140), 10);
  EXPECT_EQ(ball->x, 100);
  EXPECT_EQ(ball->y, 100);
  ASSERT_EQ(host.drops.size(), 1u);
  EXPECT_EQ(host.drops[0].kind, DropKind::Wall);
  h.rt->pointerMove(board(400, 100));
  EXPECT_EQ(ball->x, 100) << "no drag until pressed again";
  h.rt->pointerUp(board(400, 100));
  EXPECT_EQ(host.drops.size(), 1u);
  // Another ball's wall is nothing to it.
  h.pressAndMove(board(100, 100), board(300, 455), 20);
  h.rt->pointerUp(board(300, 455));
  EXPECT_EQ(host.drops.back().kind, DropKind::Miss);
}

TEST(DragBoard, AVoidZoneLetsTheDragGoOnButItLandsNowhere) {
  Harness h;
  DkDragHost& host = h.host("board");
  auto* ball = h.obj("board.ball1");
  h.pressAndMove(board(100, 100), board(265, 35));
  EXPECT_TRUE(dynamic_cast<DkBoard*>(h.obj("board"))->kit.voided());
  h.moveTo(board(265, 35), board(500, 35));
  // The point (410, 100) would land ball1 on its target in a clean drag, so only the void zone
  // touched on the way can turn the result.
  h.moveTo(board(500, 35), board(410, 100));
  EXPECT_EQ(ball->x, 410) << "a voided drag still follows the pointer";
  EXPECT_TRUE(host.drops.empty());
  h.rt->pointerUp(board(410, 100));
  ASSERT_EQ(host.drops.size(), 1u);
  EXPECT_EQ(host.drops[0].kind, DropKind::Void) << "released on its target, but void";
  EXPECT_EQ(ball->x, 100);
  EXPECT_EQ(ball->y, 100);
  // The next drag starts clean.
  h.pressAndMove(board(100, 100), board(500, 100));
  h.moveTo(board(500, 100), board(410, 100));
  h.rt->pointerUp(board(410, 100));
  // The same release now lands, so the void mark lasted for one drag only.
  EXPECT_EQ(host.drops.back().kind, DropKind::Target);
}

TEST(DragBoard, SolvedOnlyWithTheGateAndTheSolvingReleaseMovesTheView) {
  Harness h;
  DkDragHost& host = h.host("board");
  std::weak_ptr<rt::DisplayObject> boardClip = h.obj("board")->weak_from_this();
  auto& b = *dynamic_cast<DkBoard*>(h.obj("board"));
  // Each drag goes out to x = 500 first, to stay clear of the walls, then straight to the drop
  // point. The piece is looked up again on each call.
  auto drop = [&](const char* ball, rt::Point at) {
    rt::Point from = h.centre(std::string("board.") + ball);
    auto* piece = h.obj(std::string("board.") + ball);
    h.pressAndMove(from, board(500, piece->y), 6);
    h.moveTo(board(500, piece->y), at, 6);
    h.rt->pointerUp(at);
  };
  drop("ball1", board(410, 100));
  drop("ball2", board(415, 400));
  EXPECT_TRUE(b.on[0] && b.on[1]);
  EXPECT_EQ(host.boardSolved, 0) << "the gate is closed";
  // Setting the clue solves nothing by itself. The board looks at its state on a release, so one
  // more is needed.
  host.clue = true;
  // A press and release without a move tests the resting ball again. The ball takes no
  // taps once pressed, so the release hits the stage and nothing keeps the board alive
  // through it but the drag itself.
  rt::Point onTarget = h.centre("board.ball2");
  h.rt->pointerDown(onTarget);
  h.obj("board.ball2")->tapEnabled = false;
  EXPECT_EQ(h.rt->hitTest(onTarget), &h.rt->stage());
  h.rt->pointerUp(onTarget);
  EXPECT_EQ(host.boardSolved, 1);
  EXPECT_EQ(host.currentLabel(), "done");
  // From here on b refers to a board that no longer exists; only the host may still be read.
  EXPECT_TRUE(boardClip.expired()) << "the board was discarded inside its own release";
  EXPECT_EQ(h.rt->dragging(), nullptr);
}

TEST(DragBoard, ABallTakenOffItsTargetNoLongerCounts) {
  Harness h;
  DkDragHost& host = h.host("board");
  // The gate is open from the start, so a board left unsolved can only be due to the balls.
  host.clue = true;
  auto drop = [&](const char* ball, rt::Point to) {
    auto* piece = h.obj(std::string("board.") + ball);
    rt::Point from = h.centre(std::string("board.") + ball);
    h.pressAndMove(from, board(500, piece->y), 6);
    h.moveTo(board(500, piece->y), to, 6);
    h.rt->pointerUp(to);
  };
  drop("ball1", board(410, 100));
  // The miss has to clear the mark that ball1 earned on its target. If it stayed set, landing
  // ball2 would complete the pair and solve the board.
  drop("ball1", board(500, 250));  // back home
  EXPECT_EQ(h.obj("board.ball1")->x, 100);
  drop("ball2", board(415, 400));
  EXPECT_EQ(host.boardSolved, 0);
  EXPECT_EQ(host.currentLabel(), "board");
}

TEST(DragBoard, PlaysThroughTheScriptDriversDrags) {
  Harness h;
  h.host("board").clue = true;
  // The script addresses the board as "host.board", so the clip needs this name.
  h.hostClip->name = "host";
  h.hostClip.reset();  // the stage holds it
  // The factory moves the runtime out of the harness, so it can supply it just once, and h must
  // not be used for the runtime afterwards.
  rt::Driver driver([&h] { return std::move(h.rt); });
  // The drag command takes stage coordinates: 615, 450 less the board's 200, 50 is (415, 400), the
  // target of ball2. The gate was opened above, so this second landing moves the view to "done".
  std::istringstream script(
      "dragto ball1 shit1 5\n"
      "expect host.board.ball1.x == 415\n"
      "drag ball2 615 450 5\n"
      "expect host.label == \"done\"\n");
  std::ostringstream out, err;
  EXPECT_EQ(driver.run(script, out, err), 0) << out.str() << err.str();
}

TEST(DragKit, ListsTheNamesThatNameNothing) {
  Harness h;
  h.host("board");
  EXPECT_TRUE(dynamic_cast<DkBoard*>(h.obj("board"))->kit.problems().empty());
  engine::DragSpec bad;
  bad.piece = "ball1";
  bad.handle = "ball9";
  bad.walls = {"hit1", "hti2"};
  // A target given by position and distance names no clip, so it cannot be reported.
  bad.targets = {engine::DragTarget::onZone("shit9"), engine::DragTarget::near({0, 0}, 5)};
  bad.trail = engine::DragTrail{"mcc"};
  engine::DragKit kit(*h.obj("board"), {bad}, {});
  // The list follows the spec: handle, walls, targets, trail. The valid names "ball1" and "hit1"
  // do not appear, and "drag 0" is the index of the spec.
  EXPECT_EQ(kit.problems(),
            (std::vector<std::string>{"drag 0: handle \"ball9\"", "drag 0: wall \"hti2\"",
                                      "drag 0: target \"shit9\"", "drag 0: trail \"mcc\""}));
  h.host("maze");
  h.rt->runDue();
  EXPECT_TRUE(dynamic_cast<DkMaze*>(h.obj("maze"))->kit.problems().empty());
}

}  // namespace
}  // namespace kit
