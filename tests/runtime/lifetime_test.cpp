// One lifetime rule for every callback: a callback holds its owner for the length of the
// call, and never runs once its owner ended or it was removed, an earlier callback of the
// same dispatch removing it included.
#include <gtest/gtest.h>

#include "harness.h"

namespace {

using rt::Ev;

// A clip that counts the calls of its callbacks in a member, so a call after the clip was
// freed is a use after free.
class Victim : public rt::Clip {
 public:
  int calls = 0;
  // Takes the clip off its parent and ends it, dropping the last reference the tree held,
  // then goes on using its own members.
  void discardSelf() {
    std::shared_ptr<DisplayObject> last = parent() ? parent()->removeChild(this) : nullptr;
    end();
    last.reset();
    calls++;
  }
};

struct Kind {
  const char* name;
  // Registers `fn` as a callback owned by `owner`.
  std::function<void(rt::Runtime&, rt::DisplayObject&, std::function<void()>)> add;
  // Makes the callback due.
  std::function<void(rt::Runtime&)> fire;
};

std::vector<Kind> kinds() {
  return {
      {"frame",
       [](rt::Runtime& r, rt::DisplayObject& o, std::function<void()> fn) {
         r.onFrame(&o, "k", std::move(fn));
       },
       [](rt::Runtime& r) { r.advanceFrames(1); }},
      {"stage",
       [](rt::Runtime& r, rt::DisplayObject& o, std::function<void()> fn) {
         r.onStage(Ev::Move, &o, "k", [fn](rt::PointerEvent&) { fn(); });
       },
       [](rt::Runtime& r) {
         r.pointerMove({900, 600});
       }},
      {"key",
       [](rt::Runtime& r, rt::DisplayObject& o, std::function<void()> fn) {
         r.onKey(&o, "k", [fn](rt::KeyEvent&) { fn(); });
       },
       [](rt::Runtime& r) { r.keyDown("menu"); }},
      {"focus",
       [](rt::Runtime& r, rt::DisplayObject& o, std::function<void()> fn) {
         r.onFocus(&o, "k", [fn](bool) { fn(); });
       },
       [](rt::Runtime& r) { r.focusChanged(false); }},
      {"timer",
       [](rt::Runtime&, rt::DisplayObject& o, std::function<void()> fn) {
         o.delay(10, std::move(fn));
       },
       [](rt::Runtime& r) { r.advance(20); }},
      {"interval",
       [](rt::Runtime&, rt::DisplayObject& o, std::function<void()> fn) {
         o.interval(10, std::move(fn));
       },
       [](rt::Runtime& r) { r.advance(10); }},
      {"later",
       [](rt::Runtime& r, rt::DisplayObject& o, std::function<void()> fn) {
         r.later(&o, std::move(fn));
       },
       [](rt::Runtime& r) { r.runDue(); }},
      {"tween completion",
       [](rt::Runtime& r, rt::DisplayObject& o, std::function<void()> fn) {
         // The tweened object lives on; the completion belongs to `o`.
         auto& target = *r.stage().children().front();
         r.tweens().to(target, {{rt::Prop::X, 5}}, 10, rt::Ease::Linear, &o, std::move(fn));
       },
       [](rt::Runtime& r) { r.advance(40); }},
  };
}

struct Scene {
  rttest::Harness h;
  std::shared_ptr<rt::Clip> base;
  Scene() { base = h.box("base", {0, 0, 10, 10}); }
  // A victim on the stage, held only by the tree.
  Victim* victim(const std::string& name) {
    auto v = std::make_shared<Victim>();
    v->name = name;
    h.rt->stage().addChild(v);
    return v.get();
  }
};

TEST(Lifetime, ACallbackThatDiscardsItsOwnerKeepsItAliveForTheCall) {
  for (const Kind& k : kinds()) {
    Scene s;
    Victim* v = s.victim("victim");
    std::weak_ptr<rt::DisplayObject> watch = v->weak_from_this();
    int after = -1;
    k.add(*s.h.rt, *v, [v, &after] {
      v->discardSelf();
      after = v->calls;  // still valid: the call holds its owner
    });
    k.fire(*s.h.rt);
    EXPECT_EQ(after, 1) << k.name;
    EXPECT_TRUE(watch.expired()) << k.name << ": the owner is freed once the call returns";
    k.fire(*s.h.rt);  // nothing of the gone owner runs again
    EXPECT_EQ(after, 1) << k.name;
  }
}

TEST(Lifetime, CallbacksOfAnEndedOwnerNeverRun) {
  for (const Kind& k : kinds()) {
    Scene s;
    Victim* v = s.victim("victim");
    int runs = 0;
    k.add(*s.h.rt, *v, [&runs] { runs++; });
    v->end();
    k.fire(*s.h.rt);
    EXPECT_EQ(runs, 0) << k.name;
  }
}

// Listeners that run in one dispatch: the first one removes the second, or ends its owner.
TEST(Lifetime, AListenerRemovedOrEndedEarlierInTheSameDispatchDoesNotRun) {
  struct Listener {
    const char* name;
    std::function<void(rt::Runtime&, rt::DisplayObject*, const std::string&, std::function<void()>)>
        add;
    std::function<void(rt::Runtime&, rt::DisplayObject*, const std::string&)> remove;
    std::function<void(rt::Runtime&)> fire;
  };
  const Listener listeners[] = {
      {"frame",
       [](rt::Runtime& r, rt::DisplayObject* o, const std::string& key, std::function<void()> fn) {
         r.onFrame(o, key, std::move(fn));
       },
       [](rt::Runtime& r, rt::DisplayObject* o, const std::string& key) { r.offFrame(o, key); },
       [](rt::Runtime& r) { r.advanceFrames(1); }},
      {"stage",
       [](rt::Runtime& r, rt::DisplayObject* o, const std::string& key, std::function<void()> fn) {
         r.onStage(Ev::Down, o, key, [fn](rt::PointerEvent&) { fn(); });
       },
       [](rt::Runtime& r, rt::DisplayObject* o, const std::string& key) {
         r.offStage(Ev::Down, o, key);
       },
       [](rt::Runtime& r) {
         r.pointerDown({900, 600});
       }},
      {"key",
       [](rt::Runtime& r, rt::DisplayObject* o, const std::string& key, std::function<void()> fn) {
         r.onKey(o, key, [fn](rt::KeyEvent&) { fn(); });
       },
       [](rt::Runtime& r, rt::DisplayObject* o, const std::string& key) { r.offKey(o, key); },
       [](rt::Runtime& r) { r.keyDown("back"); }},
      {"focus",
       [](rt::Runtime& r, rt::DisplayObject* o, const std::string& key, std::function<void()> fn) {
         r.onFocus(o, key, [fn](bool) { fn(); });
       },
       [](rt::Runtime& r, rt::DisplayObject* o, const std::string& key) { r.offFocus(o, key); },
       [](rt::Runtime& r) { r.focusChanged(true); }},
  };
  for (const Listener& l : listeners) {
    for (bool byEnding : {false, true}) {
      Scene s;
      Victim* v = s.victim("victim");
      int second = 0;
      // Names in reverse order: the first one added runs first whatever its name.
      l.add(*s.h.rt, nullptr, "z", [&] {
        if (byEnding)
          v->end();
        else
          l.remove(*s.h.rt, v, "a");
      });
      l.add(*s.h.rt, v, "a", [&] { second++; });
      l.fire(*s.h.rt);
      EXPECT_EQ(second, 0) << l.name << (byEnding ? " (owner ended)" : " (removed)");
    }
  }
}

TEST(Lifetime, KeyListenerRemovedByAnEarlierOneOfTheSamePressDoesNotRun) {
  rttest::Harness h;
  std::vector<std::string> log;
  h.rt->onKey("handleKeys", [&](rt::KeyEvent&) {
    log.push_back("handleKeys");
    h.rt->offKey("quitDialog");
  });
  h.rt->onKey("quitDialog", [&](rt::KeyEvent&) { log.push_back("quitDialog"); });
  h.rt->keyDown("back");
  EXPECT_EQ(log, (std::vector<std::string>{"handleKeys"}));
}

TEST(Lifetime, AnOutHandlerMayDiscardTheObjectThePointerMovesOnto) {
  rttest::Harness h;
  auto from = h.box("from", {0, 0, 100, 100});
  auto under = h.box("under", {200, 0, 100, 100});
  std::weak_ptr<rt::DisplayObject> onto;
  {
    auto o = h.box("onto", {200, 0, 100, 100});
    onto = o;
  }
  int overs = 0;
  onto.lock()->on(Ev::Over, "o", [&](rt::PointerEvent&) { overs++; });
  under->on(Ev::Over, "o", [&](rt::PointerEvent&) { overs += 10; });
  from->on(Ev::Out, "o", [&](rt::PointerEvent&) {
    if (auto o = onto.lock()) {
      h.rt->stage().removeChild(o.get());
      o->end();
    }
  });
  h.rt->pointerMove({50, 50});
  h.rt->pointerMove({250, 50});  // leaves `from` for `onto`, which its out handler discards
  EXPECT_TRUE(onto.expired());
  EXPECT_EQ(overs, 0) << "a discarded object gets no over";
  h.rt->pointerMove({251, 50});
  EXPECT_EQ(overs, 10) << "the next step finds what is under the pointer";
}

}  // namespace
