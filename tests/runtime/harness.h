// A runtime on recording fakes, with helpers to load artwork text in tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/fakes.h"
#include "runtime/runtime.h"

namespace rttest {

struct Harness {
  rt::FakeServices fakes{};
  std::unique_ptr<rt::Runtime> rt;
  Harness() { rt = std::make_unique<rt::Runtime>(rt::makeFakeServices(&fakes)); }
  void load(const std::string& json) {
    rt->library().loadText(json, "test.json");
    rt->library().validate(rt->classes());
  }
  // A plain object with a rectangle of its own, added to `parent` (the stage by default).
  std::shared_ptr<rt::Clip> box(const std::string& name, rt::Rect r,
                                rt::DisplayObject* parent = nullptr);
};

// A clip whose own look is one rectangle.
class BoxClip : public rt::Clip {
 public:
  explicit BoxClip(rt::Rect r) {
    rt::Shape s;
    s.box = r;
    s.filled = true;
    look_.shapes.push_back(s);
  }
  const rt::Look* look() const override { return &look_; }

 private:
  rt::Look look_;
};

inline std::shared_ptr<rt::Clip> Harness::box(const std::string& name, rt::Rect r,
                                              rt::DisplayObject* parent) {
  auto c = std::make_shared<BoxClip>(r);
  c->name = name;
  (parent ? parent : &rt->stage())->addChild(c);
  return c;
}

}  // namespace rttest
