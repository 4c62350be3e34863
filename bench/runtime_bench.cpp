// Runtime costs on a fixture of 1,000 clips in 50 views: a frame tick, a tap dispatch, a
// view change that discards and creates 30 clips, and loading a 1 MB artwork file.
#include <benchmark/benchmark.h>

#include <sstream>

#include "runtime/fakes.h"
#include "runtime/runtime.h"

namespace {

// A room of `views` labelled views; `perView` clips live on each view, `shared` on all.
std::string roomArtwork(int views, int perView, int shared, int padShapes = 0) {
  std::ostringstream os;
  os << R"({"styles": {"hot": {"fill": "#ffcc0080", "stroke": "#000000", "caption": "spot"}},)";
  os << R"("symbols": {"Item": {"frames": 3, "labels": {"idle": 1, "used": 3}, "look": [{"rect": [0,0,40,40], "fill": "#3366cc", "caption": "item"})";
  for (int i = 0; i < padShapes; ++i)
    os << R"(, {"rect": [1,2,3,4], "fill": "#102030", "caption": "padding text"})";
  os << R"(]}, "Room": {"labels": {)";
  for (int v = 1; v <= views; ++v) os << (v > 1 ? "," : "") << "\"v" << v << "\": " << v;
  os << R"(}, "children": [)";
  bool first = true;
  for (int s = 0; s < shared; ++s) {
    os << (first ? "" : ",") << R"({"name": "shared)" << s << R"(", "symbol": "Item", "at": [)"
       << (s * 7 % 1100) << "," << (s * 13 % 600) << "]}";
    first = false;
  }
  for (int v = 1; v <= views; ++v) {
    for (int c = 0; c < perView; ++c) {
      os << ","
         << R"({"name": "hit)" << c << R"(", "box": [)" << (c * 37 % 1100) << "," << (c * 53 % 600)
         << R"(, 60, 40], "style": "hot", "frames": "v)" << v << "\"}";
    }
  }
  os << "]}}}";
  return os.str();
}

struct Fixture {
  std::unique_ptr<rt::Runtime> rt;
  std::shared_ptr<rt::Clip> room;
  Fixture() {
    rt = std::make_unique<rt::Runtime>(rt::makeFakeServices(nullptr));
    // 50 views x 30 clips, 500 shared clips: 1,000 clips on the stage at any time.
    rt->library().loadText(roomArtwork(50, 30, 970), "bench.json");
    rt->library().validate(rt->classes());
    room = rt->create("Room");
    rt->stage().addChild(room);
    int n = 0;
    for (auto& c : room->children()) {
      c->on(rt::Ev::Down, "h", [&n](rt::PointerEvent&) { n++; });
      if (auto* clip = c->asClip(); clip && (n++ % 3 == 0)) clip->play();
    }
  }
};

void BM_FrameTick(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) f.rt->advanceFrames(1);
}
BENCHMARK(BM_FrameTick);

void BM_TapDispatch(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    f.rt->pointerDown({611, 333});
    f.rt->pointerUp({611, 333});
  }
}
BENCHMARK(BM_TapDispatch);

void BM_ViewChange30Clips(benchmark::State& state) {
  Fixture f;
  int v = 1;
  for (auto _ : state) {
    v = v % 50 + 1;
    f.room->gotoAndStop(v);
  }
}
BENCHMARK(BM_ViewChange30Clips);

void BM_LoadOneMegabyte(benchmark::State& state) {
  std::string text = roomArtwork(50, 30, 970, 12000);
  state.counters["bytes"] = static_cast<double>(text.size());
  for (auto _ : state) {
    rt::Library lib;
    lib.loadText(text, "big.json");
    benchmark::DoNotOptimize(lib.find("Room"));
  }
}
BENCHMARK(BM_LoadOneMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
