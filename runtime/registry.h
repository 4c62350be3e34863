// The class registry: binds C++ clip classes to artwork symbols with their frame scripts,
// and creates clips by class name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display.h"

namespace rt {

// A frame given by number or by label.
struct FrameKey {
  int number = 0;
  std::string label;
  FrameKey(int n) : number(n) {}  // NOLINT: frames are written as plain numbers
  FrameKey(const char* l) : label(l) {}
  FrameKey(std::string l) : label(std::move(l)) {}
  std::string text() const { return label.empty() ? std::to_string(number) : label; }
};

// A frame script. Clips share them with the registry, so a script stays valid for a clip
// whatever the registry does after the clip was made.
using FrameScript = std::shared_ptr<const std::function<void(Clip&)>>;

struct ClassDef {
  std::string name;
  std::string symbol;  // the symbol created for the class; empty: found by the class name
  std::function<std::shared_ptr<Clip>()> make;
  std::vector<std::pair<FrameKey, FrameScript>> scripts;
};

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassDef& def) : def_(def) {}
  // Binds the class to a symbol of another name.
  ClassBuilder& symbol(std::string name) {
    def_.symbol = std::move(name);
    return *this;
  }
  // Binds a member function as the script of a frame (number or label).
  ClassBuilder& script(FrameKey frame, void (T::*method)()) {
    add(std::move(frame), [method](Clip& c) { (static_cast<T&>(c).*method)(); });
    return *this;
  }
  ClassBuilder& script(FrameKey frame, std::function<void(T&)> fn) {
    add(std::move(frame), [fn = std::move(fn)](Clip& c) { fn(static_cast<T&>(c)); });
    return *this;
  }

 private:
  void add(FrameKey frame, std::function<void(Clip&)> fn) {
    def_.scripts.emplace_back(std::move(frame),
                              std::make_shared<const std::function<void(Clip&)>>(std::move(fn)));
  }
  ClassDef& def_;
};

class ClassRegistry {
 public:
  template <class T>
  ClassBuilder<T> define(const std::string& name) {
    ClassDef& def = defs_[name];
    def.name = name;
    def.make = [] { return std::make_shared<T>(); };
    def.scripts.clear();
    def.symbol.clear();
    return ClassBuilder<T>(def);
  }
  const ClassDef* find(const std::string& name) const {
    auto it = defs_.find(name);
    return it == defs_.end() ? nullptr : &it->second;
  }
  const std::map<std::string, ClassDef>& all() const { return defs_; }

 private:
  std::map<std::string, ClassDef> defs_;
};

}  // namespace rt
