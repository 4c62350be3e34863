// Mainclass: level clocks, scores, the progress store "Wendlow" and the end screens.
#include <cmath>
#include <iostream>
#include <limits>

#include "shell/buttons.h"
#include "shell/mainclass.h"
namespace shell {

namespace {
// Each clocked level gathers seconds in timeCount through a one-second interval until scoreFunc
// stops the clock and turns them into gameScore. incFunc carries the level count, scores and times
// into the store, while loadStore and final_refresh bring stored values back over the live ones.
// Reads of the store here pass through storedInt or storedSelectCnt, which drop unusable values;
// if the store cannot be opened, the live values stand alone. Level numbers index the arrays
// directly, so hasClock has to pass before a level is used as an index.
bool hasClock(int level) {
  return level >= 1 && level <= Mainclass::kClockLevels;
}
std::string key(const char* base, int n) {
  return base + std::to_string(n);
}
}  // namespace

// --- Clocks ---

void Mainclass::startClock(int level) {
  if (!hasClock(level)) return;
  // The panel is paused: closing it starts the clock.
  if (panelOpen_) return;
  // No clock counts off the game screen, not even one a room left behind starts at its
  // delayed first start.
  if (currentLabel() != "addlevel") return;
  // An interval already running for this level would otherwise go on beside the new one, and
  // timeCount would rise by two each second.
  stopClock(level);
  tId[static_cast<std::size_t>(level)] = interval(1000, [this, level] { timerFunc(level); });
}

void Mainclass::stopClock(int level) {
  if (!hasClock(level)) return;
  auto& id = tId[static_cast<std::size_t>(level)];
  if (rt::Runtime* rt = runtime()) rt->clock().stop(id);
}

void Mainclass::timerFunc(int level) {
  if (!hasClock(level)) return;
  int& t = timeCount[static_cast<std::size_t>(level)];
  // The count stays at the largest int, because adding one more would be signed overflow, which is
  // undefined.
  if (t < std::numeric_limits<int>::max()) t += 1;
}

// Less time gives a higher score: 125 seconds give 40000, and 300 give 16666 because the division
// drops the fraction. Zero is caught before it can be a divisor, and times above 5000000 seconds
// also score 0.
int Mainclass::scoreOf(std::int64_t seconds) {
  if (seconds <= 0) return 0;
  return static_cast<int>(5000000 / seconds);
}

void Mainclass::scoreFunc(int level) {
  if (!hasClock(level)) return;
  const auto n = static_cast<std::size_t>(level);
  if (level != 7) incFunc();
  stopClock(level);
  // The level is over: closing an options panel still open from before its end must not
  // start its clock again.
  if (level == lev) levelHasClock_ = false;
  gameScore[n] = scoreOf(timeCount[n]);
}

// --- Store ---

std::optional<int> Mainclass::storedInt(const std::string& k) const {
  if (!sharedObj) return std::nullopt;
  std::optional<double> v = sharedObj->get(k);
  if (!v) return std::nullopt;
  // Scores and times are counts: a negative one would make every later score 0.
  if (!std::isfinite(*v) || std::floor(*v) != *v || *v < 0 ||
      *v > std::numeric_limits<int>::max()) {
    std::cerr << "wendlow: store \"Wendlow\": " << k << " = " << *v
              << " is not a whole number from 0 to " << std::numeric_limits<int>::max()
              << "; ignored\n";
    return std::nullopt;
  }
  // The checks above make this cast exact: 40000.0 becomes 40000, while 12.5, -1 and infinity have
  // already been turned away.
  return static_cast<int>(*v);
}

std::optional<double> Mainclass::storedSelectCnt() const {
  if (!sharedObj) return std::nullopt;
  std::optional<double> v = sharedObj->get("selectCnt");
  if (!v) return std::nullopt;
  // The finite test is needed for NaN, which compares false with both limits and would otherwise
  // pass as a count.
  if (!std::isfinite(*v) || *v < 1 || *v > kLevelButtons) {
    std::cerr << "wendlow: store \"Wendlow\": selectCnt = " << *v
              << " is not a level count from 1 to " << kLevelButtons << "; ignored\n";
    return std::nullopt;
  }
  return *v;
}

void Mainclass::loadStore() {
  sharedObj = runtime()->stores().open("Wendlow");
  if (!sharedObj) {
    std::cerr << "wendlow: the progress store \"Wendlow\" cannot be opened; playing without it\n";
    return;
  }
  if (auto v = storedSelectCnt()) selectCnt = *v;
  for (int n = 1; n <= kClockLevels; ++n) {
    const auto i = static_cast<std::size_t>(n);
    if (auto v = storedInt(key("gameScore", n))) gameScore[i] = *v;
    if (auto v = storedInt(key("timeCount", n))) timeCount[i] = *v;
  }
}

void Mainclass::incFunc() {
  if (!sharedObj) return;
  if (selectCnt < 8) {
    // The stored count is taken before the comparison, so replaying an early level cannot lower
    // it: with 6 stored and lev 2 it stays 6, with 3 stored and lev 3 it becomes 4.
    if (auto v = storedSelectCnt()) selectCnt = *v;
    if (selectCnt < lev + 1) selectCnt = lev + 1;
    sharedObj->set("selectCnt", selectCnt);
  }
  // A level's first stored score and time win over the live ones.
  for (const char* base : {"gameScore", "timeCount"}) {
    auto& field = std::string(base) == "gameScore" ? gameScore : timeCount;
    for (int n = 1; n <= kClockLevels; ++n) {
      int& f = field[static_cast<std::size_t>(n)];
      // Zero means no result yet, and storing it would make it the level's first result, which
      // then wins over later ones.
      if (f <= 0) continue;
      // A usable stored value replaces the live one and is written back unchanged; an unusable one
      // gives way to the live value.
      if (auto v = storedInt(key(base, n))) f = *v;
      sharedObj->set(key(base, n), f);
    }
  }
  sharedObj->flush();
}

void Mainclass::final_refresh() {
  for (int n = 1; n <= kClockLevels; ++n) {
    const auto i = static_cast<std::size_t>(n);
    if (auto v = storedInt(key("gameScore", n))) gameScore[i] = *v;
    if (auto v = storedInt(key("timeCount", n))) timeCount[i] = *v;
  }
}

void Mainclass::totalScrCalculation() {
  overallScore = 0;
  overallTime = 0;
  for (int n = 1; n <= kClockLevels; ++n) {
    overallScore += gameScore[static_cast<std::size_t>(n)];
    overallTime += timeCount[static_cast<std::size_t>(n)];
  }
}

std::string Mainclass::timeText(std::int64_t seconds) {
  auto two = [](std::string s) { return s.size() < 2 ? "0" + s : s; };
  // Minutes are not carried into hours: 125 seconds read 02:05 and 6000 seconds read 100:00.
  return two(std::to_string(seconds / 60)) + ":" + two(std::to_string(seconds % 60));
}

// --- End screens ---

void Mainclass::escapepage() {
  stop();
  leaveGame();
  wireButton(child("nextbtnn"), rt::Ev::Down, "nextfunc", [this] { nextfunc(); });
  if (auto* t = child("levelscore_txt"); t && t->asText()) {
    // lev may lie outside the clocked levels, so hasClock is asked before the array is indexed,
    // and 0 is shown instead.
    const int score = hasClock(lev) ? gameScore[static_cast<std::size_t>(lev)] : 0;
    t->asText()->setText(std::to_string(score));
  }
  wireButton(child("Rate_mc"), rt::Ev::Click, "ratefun2", [this] { rateFun(); });
  wireButton(child("more_btn"), rt::Ev::Click, "decorefun", [this] { decorefun(); });
}

void Mainclass::scorepage() {
  stop();
  leaveGame();
  // Has to come before the texts below, which print the two totals it computes.
  totalScrCalculation();
  if (auto* t = child("totaltime_mc"); t && t->asText())
    t->asText()->setText(timeText(overallTime));
  if (auto* t = child("totalscore_mc"); t && t->asText()) {
    t->asText()->setText(std::to_string(overallScore));
  }
  wireButton(child("Again_btn"), rt::Ev::Down, "againfunc", [this] { againfunc(); });
  removeEventFun();
  wireButton(child("Rate_mc"), rt::Ev::Click, "ratefun2", [this] { rateFun(); });
  wireButton(child("more_btn"), rt::Ev::Click, "decorefun", [this] { decorefun(); });
}

void Mainclass::nextfunc() {
  gotoScreen("levelpage");
}

void Mainclass::againfunc() {
  selvar = true;
  final_refresh();
  gotoScreen("playPage");
}

void Mainclass::removeEventFun() {
  runtime()->offFocus(this, "onActivate");
  runtime()->offFocus(this, "onDeactivate");
  rateFun();
}

}  // namespace shell
