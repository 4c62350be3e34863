// Benchmarks of the room engine on the virtual clock: a tap on a use target whose rule
// consumes an item from a bar of 28 (rule lookup and a 30-slot compaction), and a view
// change in a room of 40 views.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/room.h"
#include "engine/state_restore.h"
#include "fixture_rooms.h"
#include "runtime/fakes.h"
#include "runtime/runtime.h"

namespace {

struct World {
  // Declared before `rt`, whose services are built from a pointer to it: members are destroyed in
  // reverse order, so the runtime goes first.
  rt::FakeServices fakes{};
  std::unique_ptr<rt::Runtime> rt;
  std::shared_ptr<fixture::FakeShell> shell;
  World() {
    rt = std::make_unique<rt::Runtime>(rt::makeFakeServices(&fakes));
    shell = std::make_shared<fixture::FakeShell>();
    rt->stage().addChild(shell);
    shell->init();
  }
  // Puts a new clip of the class on the stage, then runs one frame and 150 more on the virtual
  // clock, so callers get a room that has already started.
  std::shared_ptr<rt::Clip> room(const std::string& cls) {
    auto r = rt->createClass(cls);
    rt->stage().addChild(r);
    rt->advanceFrames(1);
    rt->advance(150);
    return r;
  }
};

void BM_UseTapWithCompaction(benchmark::State& state) {
  World w;
  fixture::registerAll(*w.rt);
  std::shared_ptr<rt::Clip> clip;
  engine::Room* room = nullptr;
  rt::Point at;
  for (auto _ : state) {
    state.PauseTiming();
    // Ends the room of the previous iteration before the next one is built on the same stage.
    if (clip) clip->end();
    clip = w.room("fixture2");
    room = dynamic_cast<engine::Room*>(clip.get());
    room->pickUp(1, nullptr);  // slot 1: its removal moves the 27 items after it
    // Loops on the held count, not on `n`: with one item gained per call it picks up 2 to 28.
    for (int n = 2; room->heldCount() < 28; ++n) room->pickUp(n, nullptr);
    room->goView("s2");
    room->select(1);
    // Looked up after the view change and still untimed, so the measurement covers only the press,
    // the release and the count read.
    at = room->find("box.hitobj1")->boundsOnStage().centre();
    state.ResumeTiming();
    w.rt->pointerDown(at);
    w.rt->pointerUp(at);
    benchmark::DoNotOptimize(room->heldCount());
  }
  // Checks the last iteration only: item 1 must be consumed and 28 - 1 = 27 items left, otherwise
  // the timing did not measure a use.
  if (!room || !room->consumed(1) || room->heldCount() != 27) state.SkipWithError("no use");
}
// Each iteration builds a fresh room untimed, so the count is fixed.
BENCHMARK(BM_UseTapWithCompaction)->Unit(benchmark::kMicrosecond)->Iterations(400);

// A room of 40 views, each with its own hotspots and a restored clip, on the engine's bar.
class ManyViews : public engine::Room {
 public:
  ManyViews() : Room(config()) {}
  static engine::RoomConfig config() {
    engine::RoomConfig c = fixture::configA();
    c.hubs = {};
    c.panels = {};
    return c;
  }
  // One script shared by the labels v2 to v40.
  void view() {
    enterView("bg1");
    engine::restore(*this, "clip", {{"use1", 2}, {"use2", 3}});
  }
};

std::string manyViewsArtwork() {
  std::string labels, children;
  for (int v = 1; v <= 40; ++v) {
    // View v sits on frame v + 1: bg1 on 2, v40 on 41.
    std::string l = v == 1 ? "bg1" : "v" + std::to_string(v);
    labels += (v > 1 ? "," : "") + ("\"" + l + "\":" + std::to_string(v + 1));
    // The names h1 to h8 repeat in every view; `frames` ties each set to its own label, giving 40
    // * 8 = 320 hotspots.
    for (int k = 1; k <= 8; ++k) {
      children += "{\"name\":\"h" + std::to_string(k) +
                  "\",\"box\":[0,0,50,50],\"fill\":\"#334455\"," + "\"caption\":\"" + l +
                  "\",\"frames\":\"" + l + "\",\"at\":[" + std::to_string(k * 60) + ",100]},";
    }
    // Each entry ends in a comma because the bar is always appended after the last one.
    children += "{\"name\":\"clip\",\"symbol\":\"BenchClip\",\"frames\":\"" + l + "\"},";
  }
  std::string bar = "{\"name\":\"inventory\",\"at\":[0,600],\"children\":[";
  for (int k = 1; k <= 30; ++k) {
    bar += std::string(k > 1 ? "," : "") + "{\"name\":\"pos" + std::to_string(k) +
           "\",\"box\":[0,0,100,90],\"at\":[" + std::to_string(10 + (k - 1) * 110) + ",5]}";
  }
  for (int n = 1; n <= 27; ++n) {
    // The leading comma is valid because the pos entries come first.
    bar += ",{\"name\":\"obj" + std::to_string(n) + "\",\"box\":[0,0,100,90],\"at\":[10,-1000]}";
  }
  bar += "]}";
  children += bar + ",{\"name\":\"backbtn\",\"box\":[0,0,80,50],\"at\":[1100,10]}";
  return "{\"symbols\":{\"BenchClip\":{\"frames\":3,\"look\":[{\"rect\":[0,0,100,100],"
         "\"fill\":\"#112233\"}]},\"manyViews\":{\"class\":\"manyViews\",\"labels\":{" +
         labels + "},\"children\":[" + children + "]}}}";
}

void BM_ViewChangeIn40Views(benchmark::State& state) {
  World w;
  auto def = w.rt->classes().define<ManyViews>("manyViews");
  for (int v = 2; v <= 40; ++v) def.script("v" + std::to_string(v), &ManyViews::view);
  w.rt->library().loadText(manyViewsArtwork(), "bench.json");
  w.rt->library().validate(w.rt->classes());
  auto clip = w.room("manyViews");
  auto* room = dynamic_cast<engine::Room*>(clip.get());
  room->flags().set("use1", true);
  int i = 0;
  for (auto _ : state) {
    // Alternates v17, v33, v17, so no iteration asks for the view already shown.
    room->goView(++i % 2 ? "v17" : "v33");
    benchmark::DoNotOptimize(room->currentFrame());
  }
  if (room->backStack().empty()) state.SkipWithError("no view script ran");
}
BENCHMARK(BM_ViewChangeIn40Views)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
