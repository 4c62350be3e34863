// Mainclass: the downloaded levels 6 and 7. The bytes are checked (size, SHA-256 against the
// setting) before anything parses them; only then are they loaded as a clip and their
// declarative actions wired.
#include <iostream>

#include "shell/mainclass.h"
#include "shell/sha256.h"

namespace shell {

namespace {
void say(int level, const std::string& why) {
  std::cerr << "wendlow: level " << level << " package not loaded: " << why << "\n";
}
}  // namespace

// The common end of a failed download, check, parse or load: it logs the reason, switches the
// level's clock off and puts the saved time back.
void Mainclass::refuse(int level, const std::string& why) {
  say(level, why);
  // The level has no content now, as one without an address: no clock counts for it, not
  // even one that closing the panel started while the download was pending.
  levelHasClock_ = false;
  stopClock(level);
  restoreVisitTime();
}

// A visitLevel_ of 0 means there is nothing to put back. It is cleared at the end, so a second
// call cannot overwrite a time counted since.
void Mainclass::restoreVisitTime() {
  if (visitLevel_ >= 1 && visitLevel_ <= kClockLevels) {
    timeCount[static_cast<std::size_t>(visitLevel_)] = visitTime_;
  }
  visitLevel_ = 0;
}

void Mainclass::onBytesComplete(std::uint64_t start, int level, rt::HttpResult result) {
  request_ = 0;
  // An answer that belongs to an earlier start, or that arrives after the player left the level,
  // is dropped without refuse, which would disturb the clock and time of what is running now. For
  // example, start 3 is ignored once starts_ is 4.
  if (start != starts_ || currentLabel() != "addlevel") return;
  if (!result.ok) {
    refuse(level,
           "download failed (" +
               (result.error.empty() ? "status " + std::to_string(result.status) : result.error) +
               ")");
    return;
  }
  // Comes before the digest, so an oversized body is not hashed.
  if (result.body.size() > settings_.packageMaxBytes) {
    refuse(level, std::to_string(result.body.size()) + " bytes is more than the " +
                      std::to_string(settings_.packageMaxBytes) + " allowed");
    return;
  }
  const std::size_t idx = static_cast<std::size_t>(level);
  // A level without an entry in the digest list is refused like one whose digest differs; the
  // bound is tested first so that the list is not read past its end.
  if (idx >= settings_.sha256.size() || !digestMatches(result.body, settings_.sha256[idx])) {
    refuse(level, "its SHA-256 does not match the one this build expects");
    return;
  }
  std::shared_ptr<PackageActions> actions;
  try {
    // Must happen before the body is moved into the loader below. The result is shared because the
    // load callback holds it until onChildComplete takes it over.
    actions = std::make_shared<PackageActions>(parsePackageActions(result.body));
  } catch (const ActionError& e) {
    refuse(level, e.what());
    return;
  }
  // The load can finish after this object is gone. The callbacks hold only a weak reference and
  // lock it before they touch any member.
  std::weak_ptr<rt::DisplayObject> self = weak_from_this();
  load_ = runtime()->loader().load(
      std::move(result.body),
      [this, self, start, level, actions](std::shared_ptr<rt::Clip> content) {
        if (auto keep = self.lock(); keep && !ended()) {
          onChildComplete(start, level, std::move(content), actions);
        }
      },
      [this, self, start, level](const std::string& why) {
        if (auto keep = self.lock(); !keep || ended()) return;
        // Tested before load_ is cleared, so the failure of an older load does not wipe the id of
        // the current one.
        if (start != starts_) return;
        load_ = 0;
        refuse(level, why);
      });
}

void Mainclass::onChildComplete(std::uint64_t start, int level, std::shared_ptr<rt::Clip> content,
                                std::shared_ptr<PackageActions> actions) {
  load_ = 0;
  if (start != starts_ || currentLabel() != "addlevel" || !content) return;
  rt::DisplayObject* cont = child("cont_mc");
  if (!cont) return;
  if (auto* l = child("loader_mc")) l->visible = false;
  ldr = std::make_shared<rt::Clip>();
  ldr->setRuntime(runtime());
  ldr->name = "ldr";
  // packagePart and runPackageTap find the package by this name under ldr.
  content->name = "content";
  ldr->addChild(content);
  actions_ = std::move(actions);
  // The set holds positions in the checks list. Those left from a former package would block
  // "once" rules of this one.
  firedChecks_.clear();
  // One handler on the wrapper serves the whole package; runPackageTap works out the tapped part
  // from the event's target.
  ldr->on(rt::Ev::Down, "package", [this](rt::PointerEvent& e) { runPackageTap(e); });
  cont->addChild(ldr);
  visitLevel_ = 0;  // the package shows: time counts from here on
  startClock(level);
}

// An empty path means the content itself. The result is null when no package is shown, the path is
// not found or the part is not a clip.
rt::Clip* Mainclass::packagePart(const std::string& path) const {
  rt::DisplayObject* content = ldr ? ldr->child("content") : nullptr;
  if (!content) return nullptr;
  if (path.empty()) return content->asClip();
  rt::DisplayObject* o = content->find(path);
  return o ? o->asClip() : nullptr;
}

rt::DisplayObject* Mainclass::shellPart(const std::string& name) {
  if (name == "options") return options();
  if (name == "ophide") return ophide();
  return nullptr;
}

bool Mainclass::packageCondition(const PkgCondition& c) const {
  rt::Clip* clip = packagePart(c.clip);
  if (!clip) return false;
  // Frame 0 means the condition names a label; the parser accepts frames only from 1.
  return c.frame ? clip->currentFrame() == c.frame : clip->currentLabel() == c.label;
}

void Mainclass::runPackageRule(const PkgRule& rule) {
  std::shared_ptr<rt::Clip> keep = ldr;  // the rule may leave the game screen
  for (const PkgAction& a : rule.actions) {
    // Checked before each action, since an earlier one may have ended the package clip; the rest
    // of the rule is then dropped.
    if (!keep || keep->ended()) return;
    switch (a.kind) {
      case PkgAction::Kind::Goto:
        if (rt::Clip* c = packagePart(a.clip)) {
          if (a.frame)
            c->gotoAndStop(a.frame);
          else if (c->hasLabel(a.label))
            c->gotoAndStop(a.label);
        }
        break;
      case PkgAction::Kind::Next:
        if (rt::Clip* c = packagePart(a.clip)) {
          // Wraps round: in a clip of 5 frames, frame 4 goes to 5 and frame 5 goes to 1.
          if (c->currentFrame() >= c->totalFrames())
            c->gotoAndStop(1);
          else
            c->nextFrame();
        }
        break;
      case PkgAction::Kind::Call:
        if (a.name == "scoreFunc6")
          scoreFunc(6);
        else if (a.name == "scoreFunc7")
          scoreFunc(7);
        else if (a.name == "incFunc")
          incFunc();
        else if (a.name == "interAdFun")
          interAdFun();
        break;
      case PkgAction::Kind::Screen:
        if (a.after > 0) {
          // Copied, because the rule may be gone by the time the delay runs out.
          const std::string label = a.name;
          keep->delay(a.after, [this, label] { gotoScreen(label); });
        } else {
          gotoScreen(a.name);
        }
        break;
      case PkgAction::Kind::Hide:
      case PkgAction::Kind::Show:
        if (auto* o = shellPart(a.name)) o->visible = a.kind == PkgAction::Kind::Show;
        break;
    }
  }
}

void Mainclass::runPackageTap(rt::PointerEvent& e) {
  // Local owners keep the rules and the clip alive to the end of the tap, even if a rule leaves
  // the screen and the members are replaced.
  std::shared_ptr<PackageActions> actions = actions_;
  std::shared_ptr<rt::Clip> keep = ldr;
  rt::DisplayObject* content = ldr ? ldr->child("content") : nullptr;
  if (!actions || !content) return;
  // The deepest tapped part that has rules decides.
  for (rt::DisplayObject* o = e.target; o && o != content; o = o->parent()) {
    std::string path;
    // Builds the dotted path from the content's child down to this part: c inside b inside a gives
    // "a.b.c".
    for (rt::DisplayObject* p = o; p && p != content; p = p->parent()) {
      path = path.empty() ? p->name : p->name + "." + path;
    }
    // Conditions are all tested before any rule runs. With one rule for frame 1 going to 2 and
    // another for frame 2 going to 1, testing in turn would run both and undo the tap.
    std::vector<const PkgRule*> due;
    bool named = false;
    for (const PkgRule& r : actions->taps) {
      if (r.on != path) continue;
      named = true;
      bool ok = true;
      for (const PkgCondition& c : r.when) ok = ok && packageCondition(c);
      if (ok) due.push_back(&r);
    }
    // Only a part without rules passes the tap to its parent. One whose rules are all unmet still
    // ends the search.
    if (!named) continue;
    for (const PkgRule* r : due) runPackageRule(*r);
    break;
  }
  // Checks follow the tap rules, even when no tap rule matched. Unlike those, they are tested one
  // by one, so each sees what the one before it changed.
  for (std::size_t i = 0; i < actions->checks.size(); ++i) {
    if (!keep || keep->ended()) return;
    const PkgRule& r = actions->checks[i];
    if (r.once && firedChecks_.count(i)) continue;
    bool ok = true;
    for (const PkgCondition& c : r.when) ok = ok && packageCondition(c);
    if (!ok) continue;
    firedChecks_.insert(i);
    runPackageRule(r);
  }
}

}  // namespace shell
