// Mainclass: the options panel, the quit dialog, music and focus, adverts and links, and
// the fields readable by name.
#include "shell/buttons.h"
#include "shell/mainclass.h"
#include "shell/preloader.h"

namespace shell {

namespace {
// Handlers here tie the options panel, the quit dialog and the sound toggles to the shell's state.
// Opening the panel stops the current level's clock and raises panelOpen_; closing it lowers the
// flag and restarts the clock if the level still has one. Both mute buttons end in muteToggle,
// whose pauseSoundVar the focus handler consults before it brings the music back. Link buttons
// pass addresses from settings_ to openLink. registerFields publishes this state by name, through
// direct pointers or through functions that compute a value.
rt::DisplayObject* panelPart(rt::DisplayObject* panel, const char* name) {
  return panel ? panel->child(name) : nullptr;
}
}  // namespace

// --- Options panel ---

void Mainclass::optionsFunc() {
  interAdFun();
  const std::string shown = currentLabel();
  if (auto* s = child("stopPanel")) s->visible = true;
  rt::DisplayObject* panel = child("optionsPanel");
  if (panel) runtime()->tweens().to(*panel, {{rt::Prop::X, 600}, {rt::Prop::Y, 350}}, 500);
  wireButton(panelPart(panel, "closeOp"), rt::Ev::Click, "closeOptionsPanel",
             [this] { closeOptionsPanel(); });
  // Stopping leaves timeCount as it is, so a level paused at 40 seconds goes on from 40 when the
  // panel closes.
  stopClock(lev);
  panelOpen_ = true;
  if (shown == "addlevel") {
    wireButton(panelPart(panel, "menuBtn"), rt::Ev::Click, "menuFunc", [this] { menuFunc(); });
  }
  wireButton(panelPart(panel, "sound"), rt::Ev::Click, "muteFunc", [this] { muteFunc(); });
  wireButton(panelPart(panel, "walk_mc"), rt::Ev::Click, "walkFun", [this] { walkFun(); });
  wireButton(panelPart(panel, "levelSelectBtn"), rt::Ev::Click, "optionsLevSel",
             [this] { optionsLevSel(); });
  // muteToggle goes by the frame it finds, so the picture is first brought in line with soundVar;
  // after a mute made on sound1, a stale frame 1 here would make the next tap mute again.
  if (auto* s = panelPart(panel, "sound"); s && s->asClip())
    s->asClip()->gotoAndStop(soundVar ? 2 : 1);
  // Only a level whose clock runs, or runs once the panel closes, has one to pause.
  if (auto* note = panelPart(panel, "clockNote"); note && note->asText()) {
    note->asText()->setText(levelHasClock_ ? "The level's clock is paused" : "");
  }
}

void Mainclass::closeOptionsPanel() {
  // Must be cleared before startClock, which returns at once while the flag is set and would leave
  // the level's clock stopped.
  panelOpen_ = false;
  if (levelHasClock_) startClock(lev);
  if (auto* s = child("stopPanel")) s->visible = false;
  if (auto* panel = child("optionsPanel")) {
    runtime()->tweens().to(*panel, {{rt::Prop::X, 600}, {rt::Prop::Y, -350}}, 500);
  }
}

void Mainclass::menuFunc() {
  if (auto* s = child("stopPanel"); s && s->visible) s->visible = false;
  stopAllSound();
  gotoScreen("playPage");
}

void Mainclass::optionsLevSel() {
  if (auto* s = child("stopPanel"); s && s->visible) s->visible = false;
  gotoScreen("levelpage");
}

// --- Music and focus ---

void Mainclass::startMusic() {
  bgSoundChannel = runtime()->sound().play(bgmObj, 0, kLoopForever);
}

void Mainclass::stopAllSound() {
  runtime()->sound().stopAll();
}

// The toggle's frame decides the direction, not soundVar: on frame 1 a tap mutes and moves to
// frame 2, on any other frame it unmutes and returns to frame 1. A null toggle changes nothing.
void Mainclass::muteToggle(rt::Clip* toggle) {
  if (!toggle) return;
  if (toggle->currentFrame() == 1) {
    // This flag outlasts the tap and keeps onActivate from restarting the music when focus returns
    // to a muted game.
    pauseSoundVar = true;
    toggle->gotoAndStop(2);
    stopAllSound();
    soundVar = true;
  } else {
    pauseSoundVar = false;
    toggle->gotoAndStop(1);
    if (!runtime()->sound().isPlaying(bgSoundChannel)) startMusic();
    soundVar = false;
  }
}

void Mainclass::muteFunc() {
  rt::DisplayObject* s = panelPart(child("optionsPanel"), "sound");
  muteToggle(s ? s->asClip() : nullptr);
}

void Mainclass::muteFunc1() {
  rt::DisplayObject* s = child("sound1");
  muteToggle(s ? s->asClip() : nullptr);
}

// Leaves pauseSoundVar alone, so that onActivate can tell a loss of focus from a mute chosen by
// the player.
void Mainclass::onDeactivate() {
  stopAllSound();
}

void Mainclass::onActivate() {
  // A gain without a loss before it must not start a second copy.
  if (!pauseSoundVar && !runtime()->sound().isPlaying(bgSoundChannel)) startMusic();
}

// --- Quit dialog ---

void Mainclass::handleKeys(rt::KeyEvent& key) {
  if (key.key != "back") return;
  rt::DisplayObject* dialog = child("gamesClose_mc");
  // noFunclose1 leaves the dialog transparent, hidden and at y 1500, so alpha, visibility and
  // position all have to be restored.
  if (dialog) {
    // A fade still running is left to finish: it hides the dialog again when it ends.
    dialog->alpha = 1;
    dialog->visible = true;
    dialog->x = 717.85;
    dialog->y = 380.35;
    wireButton(dialog->child("yes_btn"), rt::Ev::Down, "yesFunclose1", [this] { yesFunclose1(); });
    wireButton(dialog->child("no_btn"), rt::Ev::Down, "noFunclose1", [this] { noFunclose1(); });
  }
  // Reached with or without a dialog, so the back key's default action is suppressed in both
  // cases.
  key.preventDefault();
}

void Mainclass::yesFunclose1() {
  stopAllSound();
  runtime()->host().exit();
}

void Mainclass::noFunclose1() {
  rt::DisplayObject* dialog = child("gamesClose_mc");
  if (!dialog) return;
  runtime()->tweens().to(*dialog, {{rt::Prop::Alpha, 0}}, 700, rt::Ease::Linear, [dialog] {
    dialog->visible = false;
    dialog->y = 1500;
  });
}

// --- Adverts and links ---

void Mainclass::interAdFun() {
  interAdFunMain();
}

void Mainclass::interAdFunMain() {
  rt::Adverts& ads = runtime()->adverts();
  // Nothing waits for an advert: a call that finds none ready only requests one, which a later
  // call may show.
  if (ads.interstitialReady())
    ads.showInterstitial();
  else
    ads.loadInterstitial(fullID);
}

void Mainclass::openLink(const std::string& url) {
  if (!url.empty()) runtime()->links().open(url);
}

void Mainclass::rateFun() {
  openLink(settings_.rateUrl);
}
void Mainclass::decorefun() {
  openLink(settings_.moreGamesUrl);
}

void Mainclass::walkFun() {
  // lev is the index itself, so level 3 opens walkthrough[3]. The range test keeps values such as
  // 0 or 8 away from the array, and openLink drops an empty address.
  if (lev >= 1 && lev <= 7) openLink(settings_.walkthrough[static_cast<std::size_t>(lev)]);
}

// --- Fields ---

void Mainclass::registerFields() {
  field("lev", &lev);
  field("selectCnt", &selectCnt);
  for (int n = 1; n <= kClockLevels; ++n) {
    const auto i = static_cast<std::size_t>(n);
    field("gameScore" + std::to_string(n), &gameScore[i]);
    field("timeCount" + std::to_string(n), &timeCount[i]);
    field("tId" + std::to_string(n),
          [this, i] { return rt::FieldValue(static_cast<double>(tId[i])); });
    field("clockRunning" + std::to_string(n),
          [this, i] { return rt::FieldValue(runtime() && runtime()->clock().running(tId[i])); });
  }
  field("bgClip", [this] {
    if (!bgClip || !bgClip->symbol()) return rt::FieldValue(std::string());
    return rt::FieldValue(bgClip->symbol()->className.empty() ? bgClip->symbol()->name
                                                              : bgClip->symbol()->className);
  });
  field("URLArray", [this] {
    std::string all;
    for (std::size_t n = 0; n < URLArray.size(); ++n) {
      // Empty slots are left out but the indices are kept: with only slots 6 and 7 set, to a and
      // b, the text is "6=a 7=b".
      if (URLArray[n].empty()) continue;
      all += (all.empty() ? "" : " ") + std::to_string(n) + "=" + URLArray[n];
    }
    return rt::FieldValue(all);
  });
  field("URLArray6", &URLArray[6]);
  field("URLArray7", &URLArray[7]);
  field("sharedObj", [this] { return rt::FieldValue(sharedObj != nullptr); });
  field("pauseSoundVar", &pauseSoundVar);
  field("soundVar", &soundVar);
  field("selvar", &selvar);
  field("overallScore", [this] { return rt::FieldValue(static_cast<double>(overallScore)); });
  field("overallTime", [this] { return rt::FieldValue(static_cast<double>(overallTime)); });
  field("bgmObj", &bgmObj);
  field("bgSoundChannel", &bgSoundChannel);
  field("appID", &appID);
  field("bannerID", &bannerID);
  field("fullID", &fullID);
  field("ldr", [this] { return rt::FieldValue(ldr && !ldr->ended()); });
  field("panelOpen", [this] { return rt::FieldValue(panelOpen_); });
  field("downloadPending", [this] { return rt::FieldValue(downloadPending()); });
  field("loadedval", [this] { return rt::FieldValue(preloader ? preloader->loadedval : 0.0); });
  field("txtPerct", [this] { return rt::FieldValue(preloader ? preloader->txtPerct : 0.0); });
  field("loadingVar", [this] { return rt::FieldValue(preloader && preloader->loadingVar); });

  std::vector<std::string> keys{"selectCnt"};
  for (int n = 1; n <= kClockLevels; ++n) {
    keys.push_back("gameScore" + std::to_string(n));
    keys.push_back("timeCount" + std::to_string(n));
  }
  // These ask the store at the time of the call, not the live members, so the two can differ. k is
  // copied because keys ends with this function; "absent" covers a missing store as well as a
  // missing key.
  for (const std::string& k : keys) {
    storeFields_.field(k, [this, k] {
      std::optional<double> v = sharedObj ? sharedObj->get(k) : std::nullopt;
      return v ? rt::FieldValue(*v) : rt::FieldValue(std::string("absent"));
    });
  }
}

}  // namespace shell
