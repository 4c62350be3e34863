// Runtime costs on a fixture of 1,000 clips in 50 views: a frame tick, a tap dispatch, a
// view change that discards and creates 30 clips, and loading a 1 MB artwork file; and how
// frame changes, frame ticks and pointer events grow with children and listeners.
#include <benchmark/benchmark.h>

#include <sstream>
#include <vector>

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

// Scaling: each cost at 1x and 10x of its work. A linear cost takes about 10x the time.

// A symbol of `n` children: half of them on frame 1 only, half on frame 2 only,
// interleaved, so every frame change discards n/2 clips and creates n/2.
std::string wideArtwork(int n) {
  std::ostringstream os;
  os << R"({"symbols": {"Dot": {"look": [{"rect": [0,0,4,4], "fill": "#3366cc"}]},)";
  os << R"("Wide": {"frames": 2, "children": [)";
  for (int i = 0; i < n; ++i) {
    os << (i ? "," : "") << R"({"name": "d)" << i << R"(", "symbol": "Dot", "frames": )"
       << (i % 2 + 1) << R"(, "at": [)" << (i % 1000) << "," << (i / 1000) << "]}";
  }
  os << "]}}}";
  return os.str();
}

void BM_FrameChangeChildren(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto rt = std::make_unique<rt::Runtime>(rt::makeFakeServices(nullptr));
  rt->library().loadText(wideArtwork(n), "wide.json");
  rt->library().validate(rt->classes());
  auto wide = rt->create("Wide");
  rt->stage().addChild(wide);
  int frame = 1;
  for (auto _ : state) {
    frame = 3 - frame;
    wide->gotoAndStop(frame);
  }
  state.counters["children"] = n;
}
BENCHMARK(BM_FrameChangeChildren)->Arg(4000)->Arg(8000)->Arg(16000)->Arg(40000)->Unit(benchmark::kMillisecond);

// `n` clips on the stage, each with a frame listener, a third of them playing.
struct Listening {
  std::unique_ptr<rt::Runtime> rt;
  std::vector<std::shared_ptr<rt::Clip>> clips;
  long calls = 0;
  explicit Listening(int n, bool frame) {
    rt = std::make_unique<rt::Runtime>(rt::makeFakeServices(nullptr));
    rt->library().loadText(
        R"({"symbols": {"Spin": {"frames": 3, "look": [{"rect": [0,0,4,4], "fill": "#3366cc"}]}}})",
        "spin.json");
    auto holder = std::make_shared<rt::Clip>();
    rt->stage().addChild(holder);
    for (int i = 0; i < n; ++i) {
      auto c = rt->create("Spin");
      c->x = i % 1000;
      c->y = i / 1000;
      holder->addChild(c);
      if (i % 3 == 0) c->play();
      if (frame)
        rt->onFrame(c.get(), "step", [this] { calls++; });
      else
        rt->onStage(rt::Ev::Move, c.get(), "drag", [this](rt::PointerEvent&) { calls++; });
      clips.push_back(c);
    }
  }
};

void BM_FrameTickListeners(benchmark::State& state) {
  Listening l(static_cast<int>(state.range(0)), true);
  for (auto _ : state) l.rt->advanceFrames(1);
  state.counters["listeners"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameTickListeners)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_PointerMoveStageListeners(benchmark::State& state) {
  Listening l(static_cast<int>(state.range(0)), false);
  double x = 0;
  for (auto _ : state) {
    x = x < 1000 ? x + 1 : 0;
    l.rt->pointerMove({x, 650});
  }
  state.counters["listeners"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PointerMoveStageListeners)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
