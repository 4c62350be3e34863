// Mainclass: the game shell, root of the display tree. Its seven-frame timeline holds the
// preloader and the screens; it owns the level clocks, scores and progress store, the
// options panel, quit dialog, music, adverts and links, and starts every level.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "common/shell_api.h"
#include "runtime/runtime.h"
#include "shell/package_actions.h"

namespace shell {

class PreloaderClass;

// Addresses, digests and ids the shell is built with (the build's settings by default).
struct ShellSettings {
  std::string appID, bannerID, fullID;
  std::string rateUrl, moreGamesUrl, siblingUrl, socialUrl;
  std::array<std::string, 8> walkthrough;  // by level, index 0 unused
  std::array<std::string, 8> url;          // download address by level (6 and 7)
  std::array<std::string, 8> sha256;       // reference digest by level (6 and 7)
  std::size_t packageMaxBytes = 0;
  static ShellSettings fromBuild();
};

class Mainclass : public rt::Clip, public rt::Fields, public common::ShellApi {
 public:
  static constexpr int kClockLevels = 7;  // levels with a clock, score and time
  static constexpr int kLevelButtons = 10;
  static constexpr int kLoopForever = 2147483647;

  Mainclass();
  // Settings used from the next construction step on (tests replace the build's).
  static void useSettings(const ShellSettings& s);
  static void useBuildSettings();

  // --- Fields ---
  int lev = 6;
  double selectCnt = 6;
  std::array<int, 8> gameScore{};  // by level, index 0 unused
  std::array<int, 8> timeCount{};
  std::array<rt::TimerId, 8> tId{};
  std::shared_ptr<rt::Clip> bgClip;
  std::array<std::string, 11> URLArray;  // by level; only 6 and 7 are set
  std::unique_ptr<rt::Store> sharedObj;
  bool pauseSoundVar = false;
  bool soundVar = false;
  bool selvar = false;
  std::int64_t overallScore = 0;
  std::int64_t overallTime = 0;
  std::string bgmObj = "bgSound";
  int bgSoundChannel = 0;
  std::string appID, bannerID, fullID;
  std::shared_ptr<rt::Clip> ldr;              // the container of the latest loaded package
  std::shared_ptr<PreloaderClass> preloader;  // kept for its fields after frame 1

  // --- common::ShellApi ---
  void interAdFun() override;
  void startClock(int level) override;
  void stopClock(int level) override;
  void scoreFunc(int level) override;
  void incFunc() override;
  rt::DisplayObject* options() override { return child("options"); }
  rt::DisplayObject* ophide() override { return child("ophide"); }
  void gotoScreen(const std::string& label) override;
  int currentLevel() const override { return lev; }

  // --- Construction and screens ---
  // The stage set-up, once the shell is on the stage.
  void addedToStage();
  void frame1();
  void playPage();
  void levelpage();
  void addlevel();
  void escapepage();
  void scorepage();
  void playfun();

  // --- Level select ---
  void nextfunction();
  void prevlevelfun();
  void levelSelected(rt::DisplayObject& button);

  // --- Level start and downloaded levels ---
  void startFunc();
  void onBytesComplete(std::uint64_t start, int level, rt::HttpResult result);
  void onChildComplete(std::uint64_t start, int level, std::shared_ptr<rt::Clip> content,
                       std::shared_ptr<PackageActions> actions);
  bool downloadPending() const { return request_ != 0 || load_ != 0; }

  // --- Clocks, scores, store ---
  void timerFunc(int level);
  static int scoreOf(std::int64_t seconds);
  void final_refresh();
  void totalScrCalculation();
  static std::string timeText(std::int64_t seconds);

  // --- End screens ---
  void nextfunc();
  void againfunc();
  void removeEventFun();

  // --- Options panel, quit dialog, music, focus ---
  void optionsFunc();
  void closeOptionsPanel();
  void menuFunc();
  void optionsLevSel();
  void muteFunc();
  void muteFunc1();
  void walkFun();
  void onActivate();
  void onDeactivate();
  void handleKeys(rt::KeyEvent& key);
  void yesFunclose1();
  void noFunclose1();
  bool panelOpen() const { return panelOpen_; }
  void startMusic();
  void stopAllSound();

  // --- Adverts and links ---
  void interAdFunMain();
  void rateFun();
  void decorefun();
  void openLink(const std::string& url);
  const ShellSettings& settings() const { return settings_; }
  // The progress store's keys as the open store holds them ("absent" when never written).
  rt::Fields& storeFields() { return storeFields_; }

 protected:
  void created() override;
  void onEnd() override;

 private:
  void registerFields();
  void loadStore();
  // A stored value accepted by the load checks, or none (said on stderr).
  std::optional<int> storedInt(const std::string& key) const;
  std::optional<double> storedSelectCnt() const;
  void muteToggle(rt::Clip* toggle);
  // Ends what belongs to the game screen: a pending download or load and the room's
  // timers, tweens and listeners.
  void leaveGame();
  // A downloaded level whose package failed: said on stderr; the level counts no time.
  void refuse(int level, const std::string& why);
  // Puts back the time the downloaded level had when its visit began (the package never
  // showed, so the visit counts no time).
  void restoreVisitTime();
  void runPackageTap(rt::PointerEvent& e);
  void runPackageRule(const PkgRule& rule);
  bool packageCondition(const PkgCondition& c) const;
  rt::Clip* packagePart(const std::string& path) const;
  rt::DisplayObject* shellPart(const std::string& name);

  ShellSettings settings_;
  rt::Fields storeFields_;
  bool panelOpen_ = false;
  bool levelHasClock_ = false;  // whether the level shown has a clock to pause and resume
  bool stageSet_ = false;
  std::uint64_t starts_ = 0;  // counts level starts, so that late completions are dropped
  rt::RequestId request_ = 0;
  rt::LoadId load_ = 0;
  int visitLevel_ = 0;  // the downloaded level whose package is awaited, or 0
  int visitTime_ = 0;   // its time when the visit began
  std::shared_ptr<PackageActions> actions_;
  std::set<std::size_t> firedChecks_;
  std::set<std::string> missingRooms_;
};

}  // namespace shell
