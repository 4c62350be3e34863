/*
 * Turns the JSON document of a level package into the tap rules and check rules that Mainclass
 * runs, accepting only a small fixed vocabulary. parsePackageActions walks the two lists and has
 * rule() build each entry, which in turn hands its parts to condition() and action(). A breach of
 * the format at any depth throws ActionError, so the caller gets either a complete PackageActions
 * or none. Nothing but constant name sets is kept between calls.
 */
#include "shell/package_actions.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

namespace shell {

namespace {

using nlohmann::json;

// The path grows on the way down, so the message points at the exact value: where "/taps/0/on"
// gives "actions/taps/0/on: must be text".
[[noreturn]] void fail(const std::string& where, const std::string& why) {
  throw ActionError("actions" + where + ": " + why);
}

// Refusing unknown keys matters for misspelt ones: a "wen" in place of "when" would otherwise give
// a rule without conditions, which is due at every tap.
void onlyKeys(const json& j, const std::set<std::string>& keys, const std::string& where) {
  if (!j.is_object()) fail(where, "must be an object");
  for (auto& [k, v] : j.items()) {
    if (!keys.count(k)) fail(where + "/" + k, "unknown key");
  }
}

std::string text(const json& j, const std::string& where) {
  if (!j.is_string()) fail(where, "must be text");
  return j.get<std::string>();
}

int frameNumber(const json& j, const std::string& where) {
  // Numbers written as fractions, even 2.0, are refused. The lower bound keeps 0 free to mean "no
  // frame given" in conditions and actions, and the upper one makes the cast to int fit.
  if (!j.is_number_integer() || j.get<long long>() < 1 || j.get<long long>() > 100000) {
    fail(where, "must be a frame number from 1");
  }
  return static_cast<int>(j.get<long long>());
}

PkgCondition condition(const json& j, const std::string& where) {
  onlyKeys(j, {"clip", "frame", "label"}, where);
  PkgCondition c;
  // The object is const, and nlohmann's operator[] on a const object requires the key to exist, so
  // contains is asked first.
  if (j.contains("clip")) c.clip = text(j["clip"], where + "/clip");
  // The two answers are equal when both keys are present or both are missing.
  if (j.contains("frame") == j.contains("label")) fail(where, "needs exactly one of frame, label");
  if (j.contains("frame")) c.frame = frameNumber(j["frame"], where + "/frame");
  if (j.contains("label")) c.label = text(j["label"], where + "/label");
  return c;
}

PkgAction action(const json& j, const std::string& where) {
  // These names mirror the ones that runPackageRule and shellPart in Mainclass compare against. A
  // new one has to be added in both places, or it passes here and then does nothing.
  static const std::set<std::string> calls{"scoreFunc6", "scoreFunc7", "incFunc", "interAdFun"};
  static const std::set<std::string> screens{"escapepage", "levelpage", "scorepage"};
  static const std::set<std::string> shellClips{"options", "ophide"};
  if (!j.is_object()) fail(where, "must be an object");
  PkgAction a;
  // The first key found picks the kind, and onlyKeys then rejects a mixture: an object with both
  // "goto" and "next" fails on "next".
  if (j.contains("goto")) {
    onlyKeys(j, {"goto", "clip"}, where);
    a.kind = PkgAction::Kind::Goto;
    if (j.contains("clip")) a.clip = text(j["clip"], where + "/clip");
    const json& f = j["goto"];
    if (f.is_string())
      a.label = f.get<std::string>();
    else
      a.frame = frameNumber(f, where + "/goto");
  } else if (j.contains("next")) {
    onlyKeys(j, {"next"}, where);
    a.kind = PkgAction::Kind::Next;
    a.clip = text(j["next"], where + "/next");
  } else if (j.contains("call")) {
    onlyKeys(j, {"call"}, where);
    a.kind = PkgAction::Kind::Call;
    a.name = text(j["call"], where + "/call");
    if (!calls.count(a.name)) fail(where + "/call", "\"" + a.name + "\" is not a shell service");
  } else if (j.contains("screen")) {
    onlyKeys(j, {"screen", "after"}, where);
    a.kind = PkgAction::Kind::Screen;
    a.name = text(j["screen"], where + "/screen");
    if (!screens.count(a.name)) fail(where + "/screen", "\"" + a.name + "\" is not a screen");
    if (j.contains("after")) {
      const json& ms = j["after"];
      // The type is tested first because get on a text value would throw the library's own
      // exception, which onBytesComplete does not catch.
      if (!ms.is_number() || !std::isfinite(ms.get<double>()) || ms.get<double>() < 0 ||
          ms.get<double>() > 7000) {
        fail(where + "/after", "must be a delay from 0 to 7000 ms");
      }
      a.after = ms.get<double>();
    }
  } else if (j.contains("hide") || j.contains("show")) {
    const bool hide = j.contains("hide");
    onlyKeys(j, {hide ? "hide" : "show"}, where);
    a.kind = hide ? PkgAction::Kind::Hide : PkgAction::Kind::Show;
    a.name = text(j[hide ? "hide" : "show"], where + (hide ? "/hide" : "/show"));
    if (!shellClips.count(a.name)) fail(where, "\"" + a.name + "\" is not a shell clip");
  } else {
    fail(where, "unknown action");
  }
  return a;
}

PkgRule rule(const json& j, const std::string& where, bool isTap) {
  // "on" belongs to taps and "once" to checks; either in the other list is an unknown key.
  if (isTap)
    onlyKeys(j, {"on", "when", "do"}, where);
  else
    onlyKeys(j, {"when", "do", "once"}, where);
  PkgRule r;
  if (isTap) {
    if (!j.contains("on")) fail(where, "a tap needs \"on\"");
    r.on = text(j["on"], where + "/on");
    if (r.on.empty()) fail(where + "/on", "must name a part of the content");
  }
  // Without "when" the condition list stays empty and the rule counts as met.
  if (j.contains("when")) {
    if (!j["when"].is_array()) fail(where + "/when", "must be a list");
    for (std::size_t i = 0; i < j["when"].size(); ++i) {
      r.when.push_back(condition(j["when"][i], where + "/when/" + std::to_string(i)));
    }
  }
  // The list is required but may be empty. A tap rule with an empty one still stops the search at
  // its part, so the parent's rules do not run.
  if (!j.contains("do") || !j["do"].is_array()) fail(where + "/do", "must be a list");
  for (std::size_t i = 0; i < j["do"].size(); ++i) {
    r.actions.push_back(action(j["do"][i], where + "/do/" + std::to_string(i)));
  }
  if (j.contains("once")) {
    if (!j["once"].is_boolean()) fail(where + "/once", "must be true or false");
    r.once = j["once"].get<bool>();
  }
  return r;
}

}  // namespace

PackageActions parsePackageActions(const rt::Bytes& document) {
  // The final false turns parse exceptions off; broken text comes back as a discarded value
  // instead.
  json doc = json::parse(document.begin(), document.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) throw ActionError("the package is not a JSON object");
  PackageActions out;
  // A package without actions is valid and gets two empty lists.
  if (!doc.contains("actions")) return out;
  const json& a = doc["actions"];
  onlyKeys(a, {"taps", "checks"}, "");
  for (const char* list : {"taps", "checks"}) {
    if (!a.contains(list)) continue;
    const std::string where = std::string("/") + list;
    if (!a[list].is_array()) fail(where, "must be a list");
    const bool isTap = std::string(list) == "taps";
    // Document order is kept: rules run in it, and Mainclass remembers fired checks by their
    // position.
    for (std::size_t i = 0; i < a[list].size(); ++i) {
      (isTap ? out.taps : out.checks)
          .push_back(rule(a[list][i], where + "/" + std::to_string(i), isTap));
    }
  }
  return out;
}

}  // namespace shell
