// Mainclass: construction, the screens' entry routines, level select and level start.
#include "shell/mainclass.h"

#include <functional>
#include <iostream>

#include "settings.h"
#include "shell/buttons.h"
#include "shell/preloader.h"

namespace shell {

namespace {

std::optional<ShellSettings>& chosenSettings() {
  static std::optional<ShellSettings> s;
  return s;
}

rt::Clip* clipOf(rt::DisplayObject* o) {
  return o ? o->asClip() : nullptr;
}

void setVisible(rt::DisplayObject* o, bool v) {
  if (o) o->visible = v;
}

}  // namespace

ShellSettings ShellSettings::fromBuild() {
  ShellSettings s;
  s.appID = settings::kAdAppId;
  s.bannerID = settings::kAdBannerId;
  s.fullID = settings::kAdInterstitialId;
  s.rateUrl = settings::kRateUrl;
  s.moreGamesUrl = settings::kMoreGamesUrl;
  s.siblingUrl = settings::kSiblingUrl;
  s.socialUrl = settings::kSocialUrl;
  for (int n = 1; n <= 7; ++n)
    s.walkthrough[static_cast<std::size_t>(n)] = settings::kWalkthroughUrl[n];
  s.url[6] = settings::kLevel6Url;
  s.url[7] = settings::kLevel7Url;
  s.sha256[6] = settings::kLevel6Sha256;
  s.sha256[7] = settings::kLevel7Sha256;
  s.packageMaxBytes = settings::kPackageMaxBytes;
  return s;
}

void Mainclass::useSettings(const ShellSettings& s) {
  chosenSettings() = s;
}
void Mainclass::useBuildSettings() {
  chosenSettings().reset();
}

Mainclass::Mainclass() {
  settings_ = chosenSettings() ? *chosenSettings() : ShellSettings::fromBuild();
  registerFields();
}

void Mainclass::created() {
  // The frames' entry routines are bound by the class registry (registerClasses).
  bgClip = std::make_shared<rt::Clip>();
  bgClip->setRuntime(runtime());
  rt::Runtime& rt = *runtime();

  // Adverts: the service is set up once and the banner stays for the run.
  appID = settings_.appID;
  bannerID = settings_.bannerID;
  fullID = settings_.fullID;
  rt.adverts().init(appID);
  rt.adverts().showBanner(bannerID, 320, 50);

  if (onStage()) addedToStage();
  rt.host().setKeepAwake(true);
  rt.onKey(this, "handleKeys", [this](rt::KeyEvent& k) { handleKeys(k); });
  setVisible(child("stopPanel"), false);
  URLArray[6] = settings_.url[6];
  URLArray[7] = settings_.url[7];
  loadStore();
}

void Mainclass::onEnd() {
  if (rt::Runtime* rt = runtime()) {
    rt->offKey(this, "handleKeys");
    rt->offFocus(this, "onActivate");
    rt->offFocus(this, "onDeactivate");
    if (request_) rt->http().cancel(request_);
    if (load_) rt->loader().cancel(load_);
  }
  request_ = 0;
  load_ = 0;
  // The room off the display ends with the shell.
  if (bgClip) bgClip->end();
}

void Mainclass::addedToStage() {
  if (stageSet_) return;
  stageSet_ = true;
  runtime()->host().setStage(rt::StageAlign::TopLeft, rt::StageScale::ExactFit,
                             rt::DisplayState::FullScreenInteractive);
}

void Mainclass::gotoScreen(const std::string& label) {
  // The room leaves the display with the game screen but lives on in bgClip until the game
  // screen is shown again: an exit still running must score, save and hand off. Taken out
  // of the container first, it does not end with the screen's children.
  if (label != currentLabel() && currentLabel() == "addlevel" && bgClip) {
    if (rt::DisplayObject* holder = bgClip->parent()) holder->removeChild(bgClip.get());
    // Off the display the runtime plays none of its clips unless told to.
    if (rt::Runtime* rt = runtime()) rt->playOffStage(bgClip);
  }
  gotoAndStop(label);
}

void Mainclass::frame1() {
  stop();
}

void Mainclass::leaveGame() {
  // The visit ends with the game screen, whatever shows the next screen (a package's
  // action included): no clock of the level runs on.
  stopClock(lev);
  if (downloadPending()) restoreVisitTime();
  ++starts_;
  if (rt::Runtime* rt = runtime()) {
    if (request_) rt->http().cancel(request_);
    if (load_) rt->loader().cancel(load_);
  }
  request_ = 0;
  load_ = 0;
  panelOpen_ = false;
  levelHasClock_ = false;
  // The options panel left with the game screen; its backdrop must not stay over the next
  // screen (a level may end, or a delayed move may land, while the panel is open).
  setVisible(child("stopPanel"), false);
  // A package's content ends with its visit; the room lives on off the display (gotoScreen).
  if (ldr) ldr->end();
}

// --- Title screen ---

void Mainclass::playPage() {
  stop();
  leaveGame();
  wireButton(child("play_btn"), rt::Ev::Down, "playfun", [this] { playfun(); });
  setVisible(child("stopPanel"), false);
  if (!pauseSoundVar) {
    stopAllSound();
    startMusic();
  } else {
    stopAllSound();
  }
  runtime()->onFocus(this, "onActivate", [this](bool gained) {
    if (gained) onActivate();
  });
  runtime()->onFocus(this, "onDeactivate", [this](bool gained) {
    if (!gained) onDeactivate();
  });
  wireButton(child("Rate_mc"), rt::Ev::Click, "ratefun2", [this] { rateFun(); });
  wireButton(child("sound1"), rt::Ev::Click, "muteFunc1", [this] { muteFunc1(); });
}

void Mainclass::playfun() {
  gotoScreen("levelpage");
}

// --- Level select ---

namespace {
constexpr double kStripY = -24.9;
}

void Mainclass::levelpage() {
  stop();
  leaveGame();
  rt::DisplayObject* coml = child("coml");
  if (!coml) return;
  rt::DisplayObject* strip = coml->child("comlevel");
  rt::DisplayObject* next = coml->child("nextlevel");
  rt::DisplayObject* prev = coml->child("prevlevel");
  wireButton(coml->child("more_btn"), rt::Ev::Click, "decorefun", [this] { decorefun(); });
  if (!selvar && strip) {
    const double c = selectCnt;
    auto place = [&](double x, bool prevShown) {
      strip->x = x;
      strip->y = kStripY;
      setVisible(next, true);
      setVisible(prev, prevShown);
    };
    if (c == 2)
      setVisible(next, false);
    else if (c == 3 || c == 4)
      place(-1000, true);
    else if (c == 5 || c == 6)
      place(-2000, true);
    else if (c == 7 || c == 8)
      place(-3000, false);
    else if (c == 9 || c == 10)
      place(-4000, false);
  }
  wireButton(next, rt::Ev::Down, "nextfunction", [this] { nextfunction(); });
  wireButton(prev, rt::Ev::Down, "prevlevelfun", [this] { prevlevelfun(); });
  if (!strip) return;
  auto open = [&](int n) {
    rt::Clip* b = clipOf(strip->child("levl" + std::to_string(n)));
    if (!b) return;
    b->gotoAndStop(2);
    wireButton(b, rt::Ev::Down, "levelSelected", [this, b] { levelSelected(*b); });
  };
  if (selectCnt == 1) {
    setVisible(next, false);
    open(1);
  } else {
    for (int n = 1; n <= kLevelButtons && n <= selectCnt; ++n) open(n);
  }
}

void Mainclass::nextfunction() {
  rt::DisplayObject* coml = child("coml");
  rt::DisplayObject* strip = coml ? coml->child("comlevel") : nullptr;
  if (!strip) return;
  double to;
  bool nextShown = true;
  if (strip->x == -1000) {
    to = 60;
    nextShown = false;
  } else if (strip->x == -2000) {
    to = -1000;
  } else if (strip->x == -3000) {
    to = -2000;
  } else if (strip->x == -4000) {
    to = -3000;
  } else {
    return;
  }
  setVisible(coml->child("nextlevel"), nextShown);
  setVisible(coml->child("prevlevel"), true);
  runtime()->tweens().to(*strip, {{rt::Prop::X, to}, {rt::Prop::Y, kStripY}}, 1000);
}

void Mainclass::prevlevelfun() {
  rt::DisplayObject* coml = child("coml");
  rt::DisplayObject* strip = coml ? coml->child("comlevel") : nullptr;
  if (!strip) return;
  double to;
  bool prevShown = true;
  if (strip->x == 60) {
    to = -1000;
  } else if (strip->x == -1000) {
    to = -2000;
  } else if (strip->x == -2000) {
    to = -3000;
    prevShown = false;
  } else {
    return;
  }
  setVisible(coml->child("nextlevel"), true);
  setVisible(coml->child("prevlevel"), prevShown);
  runtime()->tweens().to(*strip, {{rt::Prop::X, to}, {rt::Prop::Y, kStripY}}, 1000);
}

void Mainclass::levelSelected(rt::DisplayObject& button) {
  // "levl<N>": the number follows the first four characters.
  const std::string digits = button.name.size() > 4 ? button.name.substr(4) : "";
  if (digits.empty() || digits.size() > 2 ||
      digits.find_first_not_of("0123456789") != std::string::npos) {
    return;
  }
  lev = std::stoi(digits);
  gotoScreen("addlevel");
}

// --- Game screen and level start ---

void Mainclass::addlevel() {
  stop();
  // A new visit of the game screen: nothing of the room played before runs on it. The
  // reference stays until a built-in level's start replaces it.
  if (bgClip) bgClip->end();
  panelOpen_ = false;
  levelHasClock_ = lev >= 1 && lev <= kClockLevels;
  // The start belongs to this visit of the game screen: it dies with the level container.
  rt::DisplayObject* owner = child("cont_mc");
  (owner ? owner : this)->delay(10, [this] { startFunc(); });
  setVisible(child("options"), true);
  wireButton(child("options"), rt::Ev::Click, "optionsFunc", [this] { optionsFunc(); });
  setVisible(child("stopPanel"), false);
}

void Mainclass::startFunc() {
  setVisible(child("stopPanel"), false);
  setVisible(child("ophide"), false);
  rt::DisplayObject* cont = child("cont_mc");
  rt::DisplayObject* loader = child("loader_mc");
  rt::Runtime& rt = *runtime();
  // A start replaces whatever an earlier start still had pending.
  ++starts_;
  if (request_) rt.http().cancel(request_);
  if (load_) rt.loader().cancel(load_);
  request_ = 0;
  load_ = 0;

  if (lev < 6) {
    setVisible(loader, false);
    const std::string name = "level" + std::to_string(lev);
    std::shared_ptr<rt::Clip> room = rt.createClass(name);
    if (!room) {
      // Not built into this application yet: nothing loads, as for a level without content.
      if (missingRooms_.insert(name).second) {
        std::cerr << "wendlow: level " << lev << " has no room class \"" << name
                  << "\" in this build; nothing to play\n";
      }
      setVisible(loader, true);
      levelHasClock_ = false;
      return;
    }
    room->name = name;  // scripts reach the room's clips by a path from it: level2.panel3_mc
    bgClip = room;
    if (cont) cont->addChild(room);
    return;
  }

  setVisible(loader, true);
  visitLevel_ = lev;
  visitTime_ = lev <= kClockLevels ? timeCount[static_cast<std::size_t>(lev)] : 0;
  const std::string url = lev <= 10 ? URLArray[static_cast<std::size_t>(lev)] : std::string();
  if (url.empty()) {  // no content for this level
    levelHasClock_ = false;
    return;
  }
  const std::uint64_t start = starts_;
  const int level = lev;
  std::weak_ptr<rt::DisplayObject> self = weak_from_this();
  request_ = rt.http().getAtMost(url, settings_.packageMaxBytes,
                                 [this, self, start, level](rt::HttpResult r) {
                                   if (auto keep = self.lock(); keep && !ended())
                                     onBytesComplete(start, level, std::move(r));
                                 });
}

}  // namespace shell
