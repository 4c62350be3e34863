// Every room: a view entered again, a panel closed and opened again, and every frame of
// every clip shown, left and shown again arm the same controls as the first time. Each
// showing makes the children of a view or a frame afresh, without handlers, so whatever
// armed them must arm them again on every showing.
#include <algorithm>
#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "level1/harness.h"
#include "level2/harness.h"
#include "level3/harness.h"
#include "level4/harness.h"
#include "level5/harness.h"

namespace {

using roomtest::pressable;

std::vector<std::string> viewLabels(const rt::Clip& room) {
  std::vector<std::string> out;
  const auto& labels = room.symbol()->frameLabels;
  for (std::size_t f = 1; f < labels.size(); ++f) {
    if (!labels[f].empty()) out.push_back(labels[f]);
  }
  return out;
}

// The frame of `c` other than `f` that keeps the fewest of frame f's timeline children:
// leaving f for it and coming back makes the most of them afresh.
int farthestFrom(const rt::Clip& c, int f) {
  int best = 0;
  int kept = INT_MAX;
  for (int g = 1; g <= c.totalFrames(); ++g) {
    if (g == f) continue;
    int k = 0;
    for (const rt::Placement& pl : c.symbol()->children) {
      k += pl.first <= std::min(f, g) && std::max(f, g) <= pl.last ? 1 : 0;
    }
    if (k < kept) {
      kept = k;
      best = g;
    }
  }
  return best;
}

// Paths from `root` of the clips with more than one frame below it, outside the direct
// children named in `skip`.
std::vector<std::string> clipsBelow(const rt::DisplayObject& root,
                                    const std::set<std::string>& skip = {}) {
  std::vector<std::string> out;
  std::function<void(const rt::DisplayObject&, const std::string&)> walk =
      [&](const rt::DisplayObject& o, const std::string& path) {
        for (const auto& c : o.children()) {
          if (path.empty() && skip.count(c->name)) continue;
          if (c->name.empty()) continue;  // pictures: nothing finds them by name
          const std::string p = path.empty() ? c->name : path + "." + c->name;
          if (rt::Clip* clip = c->asClip(); clip && clip->symbol() && clip->totalFrames() > 1) {
            out.push_back(p);
          }
          walk(*c, p);
        }
      };
  walk(root, "");
  return out;
}

// A clip shown at a frame before the clip swept, when that frame brings it.
struct Setup {
  std::string path;
  int frame;
};

struct Work {
  std::vector<Setup> setup;
  std::string path;
};

// The controls below the children that frame `f` of `c` brings itself (those whose span
// starts there, and any added by code): a child that comes down from an earlier frame of
// its span is armed there, and play reaches the later frame only through it.
std::vector<std::string> ownPressable(const rt::Clip& c, int f) {
  std::set<std::string> own;
  for (const auto& child : c.children()) {
    const int at = child->placementIndex;
    if (at < 0 || c.symbol()->children[static_cast<std::size_t>(at)].first == f)
      own.insert(child->name);
  }
  std::vector<std::string> out;
  for (const std::string& p : pressable(c)) {
    if (own.count(p.substr(0, p.find('.')))) out.push_back(p);
  }
  return out;
}

// Sweeps every clip below a root: each frame shown, left for the frame that keeps the
// fewest of its children and shown again (then `again` runs: a panel is closed and opened
// again), the controls of the frame's own children compared. `enter` brings the root up
// afresh (null when it cannot be); `intact` says whether it still stands as entered: a
// frame that moves the room away ends the clip's sweep there, and the next frame starts
// from a fresh entry. Returns how many frames were held against their first showing.
template <class Enter, class Intact, class Again>
int sweepClips(const std::string& where, Enter enter, Intact intact, Again again,
               const std::set<std::string>& skip) {
  int compared = 0;
  rt::DisplayObject* root = enter();
  if (!root) return compared;
  std::vector<Work> queue;
  std::set<std::string> seen;
  for (const std::string& p : clipsBelow(*root, skip)) {
    queue.push_back({{}, p});
    seen.insert(p);
  }
  for (std::size_t i = 0; i < queue.size(); ++i) {
    const Work w = queue[i];  // the queue grows below
    auto setUp = [&]() -> std::shared_ptr<rt::Clip> {
      rt::DisplayObject* r = enter();
      if (!r) return nullptr;
      for (const Setup& s : w.setup) {
        rt::DisplayObject* o = r->find(s.path);
        if (!o || !o->asClip()) return nullptr;
        o->asClip()->gotoAndStop(s.frame);
        if (!intact()) return nullptr;
      }
      rt::DisplayObject* o = r->find(w.path);
      if (!o || !o->asClip()) return nullptr;
      return std::static_pointer_cast<rt::Clip>(o->asClip()->shared_from_this());
    };
    std::shared_ptr<rt::Clip> c = setUp();
    if (!c) continue;
    const int frames = c->totalFrames();
    auto standing = [&](int f) { return c && !c->ended() && intact() && c->currentFrame() == f; };
    for (int f = 1; f <= frames; ++f) {
      if (!standing(c ? c->currentFrame() : 0) && !(c = setUp())) break;
      c->gotoAndStop(f);
      if (!standing(f)) continue;
      const std::vector<std::string> first = ownPressable(*c, f);
      for (const std::string& p : clipsBelow(*c)) {
        const std::string full = w.path + "." + p;
        if (!seen.insert(full).second) continue;
        std::vector<Setup> setup = w.setup;
        setup.push_back({w.path, f});
        queue.push_back({setup, full});
      }
      const int g = farthestFrom(*c, f);
      c->gotoAndStop(g);
      if (!standing(g)) continue;
      c->gotoAndStop(f);
      if (!standing(f)) continue;
      again();
      if (!standing(f)) continue;
      ++compared;
      const std::vector<std::string> later = ownPressable(*c, f);
      EXPECT_TRUE(std::includes(later.begin(), later.end(), first.begin(), first.end()))
          << "first " << ::testing::PrintToString(first) << ", again "
          << ::testing::PrintToString(later) << "\n"
          << where << ": " << w.path << " at frame " << f << " again, after frame " << g;
    }
  }
  return compared;
}

template <class H>
class EveryRoom : public ::testing::Test {
 protected:
  // The room's own children that are swept on their own: the bar and the panels.
  static std::set<std::string> barAndPanels(const engine::Room& room) {
    std::set<std::string> out = {room.config().names.bar};
    for (const engine::PanelSpec& p : room.config().panels) out.insert(p.panel.get());
    return out;
  }
  // The view shown before `label` when it is entered again.
  static std::string other(const std::vector<std::string>& views, const std::string& label) {
    return label == views.front() ? views.back() : views.front();
  }
};

using Rooms = ::testing::Types<level1test::Harness, level2test::Level2, level3test::Level3,
                               level4test::Level4, level5test::Level5>;
TYPED_TEST_SUITE(EveryRoom, Rooms);

TYPED_TEST(EveryRoom, AViewEnteredAgainArmsTheSameControls) {
  TypeParam h;
  const std::vector<std::string> views = viewLabels(*h.room);
  ASSERT_GT(views.size(), 1u);
  for (const std::string& v : views) {
    h.room->goView(this->other(views, v));
    h.room->goView(v);
    if (h.view() != v) continue;  // it moves on at once
    const std::vector<std::string> first = pressable(*h.room);
    h.room->goView(this->other(views, v));
    h.room->goView(v);
    ASSERT_EQ(h.view(), v);
    EXPECT_EQ(pressable(*h.room), first) << "view " << v;
  }
}

TYPED_TEST(EveryRoom, EveryFrameOfEveryViewClipShownAgainArmsTheSameControls) {
  TypeParam probe;
  const std::vector<std::string> views = viewLabels(*probe.room);
  const std::set<std::string> skip = this->barAndPanels(*probe.room);
  int compared = 0;
  for (const std::string& v : views) {
    TypeParam h;  // a fresh room for each view: what one view's frames set stays there
    const std::string back = this->other(views, v);
    auto enter = [&]() -> rt::DisplayObject* {
      h.room->goView(back);
      h.room->goView(v);
      return h.view() == v ? h.room : nullptr;
    };
    compared += sweepClips(
        "view " + v, enter, [&] { return h.view() == v; }, [] {}, skip);
  }
  EXPECT_GT(compared, 0) << "the sweep reached no clip frame";
}

TYPED_TEST(EveryRoom, APanelReopenedAndItsClipsFramesArmTheSameControls) {
  TypeParam probe;
  const std::size_t panels = probe.room->config().panels.size();
  ASSERT_GT(panels, 0u);
  int compared = 0;  // some panels hold only pictures, every room some clip with frames
  for (std::size_t k = 0; k < panels; ++k) {
    TypeParam h;
    const engine::PanelSpec& spec = h.room->config().panels[k];
    const std::string panel = spec.panel.get();
    const std::string close = spec.close.get();
    const double settle = spec.moveMs.get() + 100;
    const int open = static_cast<int>(k) + 1;
    h.give(spec.item.get());
    // Closed and opened through their buttons while they can be reached; a blocker that a
    // swept frame raised and no resting frame lowers may cover them, and then the room's
    // own handlers do it.
    const std::string closeButton = panel + "." + close;
    const std::string barItem = h.barItemPath(spec.item.get());
    auto reopen = [&]() -> rt::DisplayObject* {
      if (h.room->openPanel() == open && !close.empty()) {
        if (h.reaches(closeButton))
          h.tap(closeButton);
        else
          h.room->closePanel(k);
        h.wait(settle);
      }
      if (h.room->openPanel() == 0) {
        if (h.reaches(barItem))
          h.tap(barItem);
        else
          h.room->select(spec.item.get());
        h.wait(settle);
      }
      return h.room->openPanel() == open ? h.obj(panel) : nullptr;
    };
    ASSERT_NE(reopen(), nullptr) << panel << " does not open";
    const std::vector<std::string> first = pressable(*h.obj(panel));
    if (!close.empty()) {
      ASSERT_NE(reopen(), nullptr) << panel << " does not open again";
      EXPECT_EQ(pressable(*h.obj(panel)), first) << panel << " opened again";
    }
    compared += sweepClips(
        panel, reopen, [&] { return h.room->openPanel() == open; }, [&] { reopen(); }, {});
  }
  EXPECT_GT(compared, 0) << "the sweep reached no clip frame in a panel";
}

}  // namespace
