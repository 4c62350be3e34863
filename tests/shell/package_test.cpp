// Levels 6 and 7 on the fake HTTP service with the real package loader: verification before
// parsing, loading, the declarative actions, and what must never land.
#include "harness.h"
#include "shell/sha256.h"

namespace shelltest {
namespace {

const char* kUrl6 = "https://content.example.com/level6.json";
const char* kUrl7 = "https://content.example.com/level7.json";

// Takes the bytes by value and moves them into the result, so a caller can pass a named package
// and still use it afterwards.
rt::HttpResult okBody(rt::Bytes b) {
  rt::HttpResult r;
  r.ok = true;
  r.status = 200;
  r.body = std::move(b);
  return r;
}

struct PackageGame : Game {
  // The comma operator runs useSettings before the base Game is built. A call in the constructor
  // body would come only after the Game had been constructed.
  explicit PackageGame(const shell::ShellSettings& s, Game::Options o = {})
      : Game((shell::Mainclass::useSettings(s), std::move(o))) {}
};

// The digests are computed from the sample bytes themselves, so both packages pass verification
// and a changed sample needs no new constant here.
shell::ShellSettings sampleSettings() {
  return packageSettings(kUrl6, shell::sha256Hex(samplePackage(6)), kUrl7,
                         shell::sha256Hex(samplePackage(7)));
}

// Advances the game by three seconds itself, long enough for a clock started by mistake to count.
// It expects a level whose time was 0 before the visit.
void expectNothingLanded(Game& g, int level, const std::string& why) {
  EXPECT_TRUE(g.find("loader_mc")->visible) << why;
  EXPECT_TRUE(g.find("cont_mc")->children().empty()) << why;
  g.rt().advance(3000);
  EXPECT_EQ(g.sh().timeCount[static_cast<std::size_t>(level)], 0) << why;
  EXPECT_FALSE(g.rt().clock().running(g.sh().tId[static_cast<std::size_t>(level)])) << why;
}

TEST(Packages, SamplesPlayToTheirEndAndScore) {
  for (int level : {6, 7}) {
    PackageGame g(sampleSettings());
    g.fx().http->serve(level == 6 ? kUrl6 : kUrl7, okBody(samplePackage(level)));
    g.toTitle();
    g.startLevel(level);
    g.rt().advance(1);
    ASSERT_FALSE(g.find("loader_mc")->visible) << level;
    EXPECT_EQ(g.fx().http->requests.size(), 1u);
    // Eight seconds of play give 5000000 / 8 = 625000 points, the score expected in the field, in
    // the store and on the end screen.
    playSample(g, level, 8);
    const std::string n = std::to_string(level);
    EXPECT_EQ(g.sh().timeCount[static_cast<std::size_t>(level)], 8);
    EXPECT_EQ(g.sh().gameScore[static_cast<std::size_t>(level)], 625000);
    EXPECT_EQ(g.stored()["timeCount" + n], 8);
    EXPECT_EQ(g.stored()["gameScore" + n], 625000);
    // A new game starts with a count of 6, so finishing level 6 stores 7 and finishing level 7
    // stores 8.
    EXPECT_EQ(g.stored()["selectCnt"], level + 1);
    EXPECT_EQ(g.find("levelscore_txt")->asText()->text(), "625000");
    EXPECT_GE(g.fx().adverts->loads, 1);  // the solved lock asks for an advert
  }
}

TEST(Packages, BadBytesAndFailuresLeaveTheLoaderAndStartNothing) {
  const rt::Bytes good = samplePackage(6);
  rt::Bytes tampered = good;
  // One flipped bit keeps the length unchanged, so only the digest can tell this package from the
  // good one.
  tampered[tampered.size() / 2] ^= 0x01;
  const rt::Bytes truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  rt::Bytes oversized = good;
  // Trailing spaces are legal in JSON, so the content stays readable and the size limit is what
  // has to refuse it.
  oversized.insert(oversized.end(), 200, ' ');
  const std::string broken = R"({"symbols": {"r": {"children": [{"name": "x"}]}}, "root": "r"})";
  const rt::Bytes brokenArt(broken.begin(), broken.end());
  const std::string badAct =
      R"({"symbols": {"r": {}}, "root": "r", "actions": {"taps": [{"on": "r", "do": [{"call": "yesFunclose1"}]}]}})";
  const rt::Bytes badActions(badAct.begin(), badAct.end());
  rt::HttpResult failed;
  failed.status = 404;
  failed.error = "not found";

  struct Case {
    const char* why;
    rt::HttpResult answer;
    std::string digest;  // the setting's digest
  };
  const std::string goodSha = shell::sha256Hex(good);
  // Where the digest matches the bytes sent, the refusal has to come from a later or separate
  // check; the other cases pair bad bytes, a failed answer or a malformed setting with a digest
  // that cannot match.
  const Case cases[] = {
      {"tampered", okBody(tampered), goodSha},
      {"truncated", okBody(truncated), goodSha},
      // Its digest matches, but it is larger than the build allows.
      {"oversized", okBody(oversized), shell::sha256Hex(oversized)},
      {"failed download", failed, goodSha},
      {"content that fails to load", okBody(brokenArt), shell::sha256Hex(brokenArt)},
      {"actions outside the whitelist", okBody(badActions), shell::sha256Hex(badActions)},
      {"a setting that is no digest", okBody(good), "abc"},
  };
  for (const Case& c : cases) {
    auto s = packageSettings(kUrl6, c.digest, kUrl7, "");
    // Leaves room for the good package but not for the oversized one, which is 200 bytes longer
    // and so 100 over the limit.
    s.packageMaxBytes = good.size() + 100;
    PackageGame g(s);
    g.fx().http->serve(kUrl6, c.answer);
    g.toTitle();
    g.startLevel(6);
    g.rt().advance(1);
    expectNothingLanded(g, 6, c.why);
    // A refused package must not touch progress either: the count stays at its starting value and
    // nothing is written to the store.
    EXPECT_EQ(g.sh().selectCnt, 6) << c.why;
    EXPECT_TRUE(g.stored().empty()) << c.why;
  }
}

TEST(Packages, PendingDownloadOrLoadNeverLandsAfterTheGameScreenIsLeft) {
  Game::Options o;
  o.realLoader = false;  // loads finish only when the test says so
  PackageGame g(sampleSettings(), o);
  g.toTitle();
  // A download left pending.
  g.startLevel(6);
  ASSERT_EQ(g.fx().http->requests.size(), 1u);
  g.tap("options");
  g.rt().advance(600);
  g.tap("levelSelectBtn");
  EXPECT_TRUE(g.fx().http->requests[0].cancelled);
  // Answers the cancelled request anyway, as a late reply would. Its bytes are valid, so only the
  // cancellation keeps them from reaching the loader.
  g.fx().http->respond(g.fx().http->requests[0].id, okBody(samplePackage(6)));
  g.rt().advance(10);
  EXPECT_TRUE(g.fx().loader->loads.empty());
  // A load left pending, then another downloaded level started.
  g.fx().http->serve(kUrl6, okBody(samplePackage(6)));
  g.startLevel(6);
  g.rt().advance(1);
  ASSERT_EQ(g.fx().loader->loads.size(), 1u);
  g.sh().gotoScreen("levelpage");
  EXPECT_TRUE(g.fx().loader->loads[0].cancelled);
  auto stale = std::make_shared<rt::Clip>();
  // Finishes the cancelled load with a clip the test holds on to. If it ever landed, even in the
  // next level's visit, the clip would have a parent.
  g.fx().loader->complete(1, stale);
  g.startLevel(7);
  g.rt().advance(10);
  EXPECT_EQ(stale->parent(), nullptr);
  EXPECT_EQ(g.sh().timeCount[6], 0);
  // Level 7 has no answer served, so it must still be waiting; a hidden loader would mean that
  // level 6's late result was taken for its own.
  EXPECT_TRUE(g.find("loader_mc")->visible);
}

TEST(Packages, LoadFinishingWhileThePanelIsOpenStartsTheClockOnlyWhenItCloses) {
  PackageGame g(sampleSettings());
  g.toTitle();
  g.startLevel(7);
  g.tap("options");
  g.rt().advance(600);
  // The download is answered only now, with the panel open. The content must be attached at once
  // while the clock stays at 0 for the three seconds that follow.
  g.fx().http->respond(g.fx().http->requests[0].id, okBody(samplePackage(7)));
  g.rt().advance(3000);
  EXPECT_NE(g.find("cont_mc.ldr.content"), nullptr);
  EXPECT_EQ(g.sh().timeCount[7], 0);
  g.tap("closeOp");
  // The second close must not start a second clock, so two seconds count as exactly 2.
  g.tap("closeOp");
  g.rt().advance(2000);
  EXPECT_EQ(g.sh().timeCount[7], 2);
}

TEST(Packages, APackageThatNeverShowsLeavesTheLevelsTimeAsBeforeTheVisit) {
  for (bool refused : {true, false}) {
    auto s = packageSettings(kUrl6, shell::sha256Hex(samplePackage(6)), kUrl7, "");
    PackageGame g(s);
    g.stored()["timeCount6"] = 40;  // an earlier visit's time
    g.restart();
    g.toTitle();
    g.startLevel(6);
    // Closed while the download is pending: the clock runs while the package is awaited.
    g.tap("options");
    g.rt().advance(600);
    g.tap("closeOp");
    g.rt().advance(2000);
    // The stored 40 plus two seconds of waiting after the panel closed.
    EXPECT_EQ(g.sh().timeCount[6], 42);
    if (refused) {
      rt::Bytes tampered = samplePackage(6);
      tampered[10] ^= 0x01;
      g.fx().http->respond(g.fx().http->requests[0].id, okBody(tampered));
      g.rt().advance(1);
      // The refusal takes back the seconds spent waiting, from 42 to the 40 the visit began with.
      EXPECT_EQ(g.sh().timeCount[6], 40);
      // From the refusal on, neither the running clock nor a later close of the panel counts.
      g.tap("options");
      g.rt().advance(600);
      g.tap("closeOp");
      g.rt().advance(3000);
      EXPECT_TRUE(g.find("loader_mc")->visible);
    } else {
      // Left while still pending.
      g.tap("options");
      g.rt().advance(600);
      g.tap("levelSelectBtn");
      g.rt().advance(3000);
    }
    // Both ways out must end at the earlier time with the clock stopped, or waiting for a package
    // that never showed would worsen the level's score.
    EXPECT_EQ(g.sh().timeCount[6], 40) << (refused ? "refused" : "left while pending");
    EXPECT_FALSE(g.rt().clock().running(g.sh().tId[6]));
  }
}

TEST(Packages, AScreenShownByAPackageEndsTheLevelsVisit) {
  const std::string doc =
      R"({"symbols": {"r": {"children": [{"name": "quit", "box": [100, 100, 300, 200], "fill": "#884422"}]}},)"
      R"( "root": "r", "actions": {"taps": [{"on": "quit", "do": [{"screen": "levelpage"}]}]}})";
  const rt::Bytes pkg(doc.begin(), doc.end());
  PackageGame g(packageSettings(kUrl6, shell::sha256Hex(pkg), kUrl7, ""));
  g.fx().http->serve(kUrl6, okBody(pkg));
  g.toTitle();
  g.startLevel(6);
  // The clock counts whole seconds, so 2500 ms give 2.
  g.rt().advance(2500);
  ASSERT_EQ(g.sh().timeCount[6], 2);
  g.tap("quit");
  EXPECT_EQ(g.screen(), "levelpage");
  // The package's own tap action changed the screen, not a shell button. A clock left running
  // would have reached 7 by now.
  g.rt().advance(5000);
  EXPECT_EQ(g.sh().timeCount[6], 2);
  EXPECT_FALSE(g.rt().clock().running(g.sh().tId[6]));
}

TEST(Packages, ActionParserRejectsWhatIsNotWhitelisted) {
  // Each entry breaks one rule: a call, screen or hide target that is not allowed, a frame number
  // of 0, a huge delay, a tap without its target, an unknown key, a condition without a label, a
  // top level that is no object, and text that is no JSON. Even the last must surface as
  // ActionError, not as a parser's own error.
  const char* bad[] = {
      R"({"actions": {"taps": [{"on": "a", "do": [{"call": "startFunc"}]}]}})",
      R"({"actions": {"taps": [{"on": "a", "do": [{"screen": "addlevel"}]}]}})",
      R"({"actions": {"taps": [{"on": "a", "do": [{"hide": "stopPanel"}]}]}})",
      R"({"actions": {"taps": [{"on": "a", "do": [{"goto": 0}]}]}})",
      R"({"actions": {"taps": [{"on": "a", "do": [{"screen": "levelpage", "after": 1e9}]}]}})",
      R"({"actions": {"taps": [{"do": []}]}})",
      R"({"actions": {"script": "x"}})",
      R"({"actions": {"checks": [{"when": [{"clip": "a"}], "do": []}]}})",
      R"([1, 2])",
      R"(not json)",
  };
  for (const char* doc : bad) {
    const std::string s(doc);
    EXPECT_THROW(shell::parsePackageActions(rt::Bytes(s.begin(), s.end())), shell::ActionError)
        << doc;
  }
  // Uses each accepted kind of action once, goto, next, call, show and a delayed screen, so the
  // one tap must yield five actions.
  const std::string ok =
      R"({"actions": {"taps": [{"on": "a.b", "when": [{"clip": "", "label": "v"}], "do": [{"goto": "w", "clip": "a"}, {"next": "a"}, {"call": "incFunc"}, {"show": "ophide"}, {"screen": "scorepage", "after": 500}]}]}})";
  auto acts = shell::parsePackageActions(rt::Bytes(ok.begin(), ok.end()));
  ASSERT_EQ(acts.taps.size(), 1u);
  EXPECT_EQ(acts.taps[0].actions.size(), 5u);
}

}  // namespace
}  // namespace shelltest
