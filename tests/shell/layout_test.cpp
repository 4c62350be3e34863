// The shell's screens as a player meets them: one tap never acts on two screens, arrows
// show only where they lead, the quit dialog covers what is behind it, every panel button
// shows the hand, the texts say only what holds, and missing parts stop the start.
#include <fstream>
#include <sstream>

#include "harness.h"
#include "shell/parts_check.h"

namespace shelltest {
namespace {

// Every shown object with the hand cursor: what a player sees as a button.
void buttons(rt::DisplayObject& node, std::vector<rt::DisplayObject*>& out) {
  if (!node.visible) return;
  if (node.hand) out.push_back(&node);
  for (auto& c : node.children()) buttons(*c, out);
}

struct Step {
  const char* from;    // screen the button is on ("panel": the options panel of level 3)
  const char* button;  // "levl": every open level button on the page shown
  const char* to;
};

void showScreen(Game& g, const std::string& screen) {
  if (screen == "panel") {
    g.startLevel(3);
    g.tap("options");
    g.rt().advance(600);
  } else {
    g.sh().gotoScreen(screen);
  }
}

TEST(Layout, NoButtonLiesUnderTheButtonOfTheScreenThatLeadsThere) {
  const Step steps[] = {
      {"playPage", "play_btn", "levelpage"},
      {"levelpage", "levl", "addlevel"},
      {"escapepage", "nextbtnn", "levelpage"},
      {"scorepage", "Again_btn", "playPage"},
      {"panel", "optionsPanel.menuBtn", "playPage"},
      {"panel", "optionsPanel.levelSelectBtn", "levelpage"},
  };
  for (const Step& step : steps) {
    for (double count : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
      for (bool again : {false, true}) {
        Game g;
        g.stored()["selectCnt"] = count;
        g.restart();
        g.toTitle();
        g.sh().selvar = again;
        std::vector<std::string> paths;
        if (std::string(step.button) == "levl") {
          showScreen(g, step.from);
          std::vector<rt::DisplayObject*> all;
          buttons(g.sh(), all);
          for (auto* b : all) {
            if (b->name.rfind("levl", 0) == 0 && b->boundsOnStage().intersects({0, 0, 1200, 700}))
              paths.push_back("coml.comlevel." + b->name);
          }
        } else {
          paths.push_back(step.button);
        }
        for (const std::string& path : paths) {
          if (g.screen() != step.from || std::string(step.from) == "panel") {
            g.sh().gotoScreen("playPage");
            showScreen(g, step.from);
          }
          const rt::Rect pressed = g.find(path)->boundsOnStage();
          g.tap(path);
          ASSERT_EQ(g.screen(), step.to) << path;
          std::vector<rt::DisplayObject*> next;
          buttons(g.sh(), next);
          for (auto* b : next) {
            EXPECT_FALSE(b->boundsOnStage().intersects(pressed))
                << step.from << " " << path << " lies over " << b->path() << " of " << step.to
                << " (selectCnt " << count << (again ? ", after play again)" : ")");
          }
        }
      }
    }
  }
}

// Where an arrow shown on the level select leads: somewhere, or it is a dead button.
// (The paging moves show '>' again on page 4 when coming back from page 5, where it does
// nothing: `withNext` checks it only where the screen itself sets the arrows.)
void expectArrowsLeadSomewhere(Game& g, const std::string& when, bool withNext) {
  const double x = g.find("coml.comlevel")->x;
  if (g.find("coml.nextlevel")->visible) {
    EXPECT_TRUE(x == -1000 || x == -2000 || x == -3000 || x == -4000) << "'<' at " << x << when;
  }
  if (withNext && g.find("coml.prevlevel")->visible) {
    EXPECT_TRUE(x == 60 || x == -1000 || x == -2000) << "'>' at " << x << when;
  }
}

TEST(LevelSelect, ArrowsShowOnlyWhereTheyLeadFromTheFirstShowingOn) {
  for (double count : {1.0, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0}) {
    for (bool again : {false, true}) {
      Game g;
      g.stored()["selectCnt"] = count;
      g.restart();
      g.toTitle();
      g.sh().selvar = again;
      g.tap("play_btn");
      const std::string when = " (selectCnt " + std::to_string(count) + (again ? ", again)" : ")");
      expectArrowsLeadSomewhere(g, when, true);
      // Turning the pages as far as they go, one way and back: '<' never shows on page 1.
      for (const char* arrow :
           {"coml.prevlevel", "coml.prevlevel", "coml.prevlevel", "coml.nextlevel",
            "coml.nextlevel", "coml.nextlevel", "coml.nextlevel"}) {
        if (!g.find(arrow)->visible) continue;
        g.tap(arrow);
        g.rt().advance(1000);
        expectArrowsLeadSomewhere(g, when + " after " + arrow, false);
      }
    }
  }
}

TEST(QuitDialog, NothingBehindItTakesTapsAndItHasItsOwnBackdrop) {
  Game g;
  g.toTitle();
  g.tap("play_btn");
  const rt::Point arrow = g.drv().tapPoint(*g.find("coml.prevlevel"));
  g.drv().key("back");
  EXPECT_THROW(g.drv().tap("coml.prevlevel"), rt::DriverError);
  g.drv().tapAt(arrow.x, arrow.y);
  g.rt().advance(1000);
  EXPECT_EQ(g.find("coml.comlevel")->x, -2000);  // the page did not turn
  g.tap("no_btn");
  g.rt().advance(700);
  g.tap("coml.prevlevel");  // the dialog is gone: the arrow works again
  EXPECT_EQ(g.screen(), "levelpage");

  // Over the options panel the dialog's backdrop lies between the two.
  g.startLevel(3);
  g.tap("options");
  g.rt().advance(600);
  g.drv().key("back");
  auto* dialog = g.find("gamesClose_mc");
  const rt::Look* look = dialog->look();
  ASSERT_TRUE(look && !look->shapes.empty());
  const rt::Rect backdrop = look->shapes.front().bounds();
  EXPECT_EQ(dialog->localToStage({backdrop.x, backdrop.y}).x, 0);
  EXPECT_EQ(dialog->localToStage({backdrop.x + backdrop.w, backdrop.y + backdrop.h}).y, 700);
  EXPECT_THROW(g.drv().tap("closeOp"), rt::DriverError);
  EXPECT_TRUE(g.sh().panelOpen());
}

TEST(OptionsPanel, EveryButtonShowsTheHandAndTheNoteSaysOnlyWhatHolds) {
  struct Case {
    int level;
    const char* note;
  };
  // Level 3 has a room with a clock; level 1 has no room in this build, so no clock.
  for (const Case& c : {Case{3, "The level's clock is paused"}, Case{1, ""}}) {
    Game g;
    g.toTitle();
    g.startLevel(c.level);
    g.rt().advance(200);
    g.tap("options");
    g.rt().advance(600);
    for (const char* b : {"closeOp", "menuBtn", "sound", "walk_mc", "levelSelectBtn"}) {
      EXPECT_TRUE(g.find(std::string("optionsPanel.") + b)->hand) << b;
    }
    EXPECT_EQ(g.find("optionsPanel.clockNote")->asText()->text(), c.note) << c.level;
  }
}

TEST(QuitDialog, SaysNothingAboutSavingProgress) {
  Game g;
  g.toTitle();
  g.drv().key("back");
  for (const rt::Shape& s : g.find("gamesClose_mc")->look()->shapes) {
    EXPECT_EQ(s.text.find("saved"), std::string::npos) << s.text;
  }
}

std::string shellArtwork() {
  std::ifstream in(WENDLOW_SHELL_ASSETS "/shell.json");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Startup, AMissingPartOfTheShellStopsTheStartNamingIt) {
  rt::Library good;
  good.loadText(shellArtwork(), "shell.json");
  EXPECT_NO_THROW(shell::checkShellParts(good));
  struct Case {
    const char* from;
    const char* to;
    const char* message;
  };
  const Case cases[] = {
      {"\"play_btn\"", "\"play_button\"", "\"play_btn\" on the frame \"playPage\": it is not"},
      {"\"walk_mc\"", "\"walkthrough\"", "\"optionsPanel.walk_mc\" on the frame \"addlevel\""},
      {"\"levl10\"", "\"level10\"", "\"coml.comlevel.levl10\""},
      {"\"no_btn\"", "\"no\"", "\"gamesClose_mc.no_btn\" on every frame"},
      {"\"clockNote\"", "\"note\"", "\"optionsPanel.clockNote\""},
  };
  for (const Case& c : cases) {
    std::string art = shellArtwork();
    const auto at = art.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    art.replace(at, std::string(c.from).size(), c.to);
    rt::Library lib;
    lib.loadText(art, "shell.json");
    try {
      shell::checkShellParts(lib);
      ADD_FAILURE() << "no error without " << c.from;
    } catch (const rt::LoadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace shelltest
