// Coming back from a game: the menu reopens the screen the game was started
// from, clears the hand-over properties, and queues the rate prompt after an
// unlock (shown on the schedule of its counter).
#include <gtest/gtest.h>

#include "menu_scenario.h"
#include "src/popups/game_rate_popup.h"

namespace marrowlark::testing::menu {
namespace {

// What the game screen leaves behind when it goes back to the menu.
void ReturnFromGame(MenuScenario& m, const std::string& categoryId, GameMode mode, Value result) {
  GameDataManager& data = m.data();
  const Category* category = data.GetCategory(categoryId);
  ASSERT_NE(category, nullptr) << categoryId;
  data.setProperty("game_state", std::string("menu"));
  data.setProperty("game_mode", mode);
  data.setProperty("game_category", category);
  data.setProperty("game_result", std::move(result));
  m.app().LoadScene("MenuScene");
  m.s().Frame();
}

TEST(ReturnRouting, EachKindOfCategoryReopensAUsableScreen) {
  struct Case {
    const char* name;
    bool multi;
    const char* categoryId;
    GameMode mode;
    const char* screen;           // the screen that is current afterwards
    const char* levelListOf;      // the category of the level list, if any
  };
  const std::vector<Case> cases = {
      {"fixed level, one category", false, "guessing.level3", GameMode::FIXED_ROUND, kFixedLevelChoice, "guessing"},
      {"fixed level, several categories", true, "guessing.level2", GameMode::FIXED_ROUND, kFixedLevelChoice,
       "guessing"},
      // The mixed and picture screens are not in this game yet: the player
      // lands on the category choice.
      {"mixed multi-mode level", true, "mixed.level1", GameMode::MIXED_ROUND, kCategoryChoice, nullptr},
      {"mixed mode", true, "mixed.level1.mode1", GameMode::MIXED_ROUND, kCategoryChoice, nullptr},
      {"picture container", true, "pictures", GameMode::SINGLE_ROUND, kCategoryChoice, nullptr},
      {"picture level", true, "pictures.level1", GameMode::SINGLE_ROUND, kCategoryChoice, nullptr},
  };
  const char* screens[] = {kMainMenu, kCategoryChoice, kFixedLevelChoice};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuScenario m(c.multi ? MultiContent() : std::filesystem::path{});
    ReturnFromGame(m, c.categoryId, c.mode, kNone);
    for (const char* screen : screens) EXPECT_EQ(m.s().Active(screen), std::string(screen) == c.screen) << screen;
    EXPECT_FALSE(m.s().Active(kMainMenuBackground));
    if (c.levelListOf) {
      EXPECT_EQ(m.levelChoice().GetCategory(), m.data().GetCategory(c.levelListOf));
      EXPECT_EQ(m.levelButtons().size(), 4u);
    }
    // The hand-over is spent; the lark does not greet a returning player.
    EXPECT_TRUE(IsNone(m.data().getProperty("game_mode")));
    EXPECT_TRUE(IsNone(m.data().getProperty("game_category")));
    EXPECT_FALSE(MainCharacterController::Find()->IsBubbleVisible());
    EXPECT_FALSE(m.s().Get("Popup").GetComponent<RatePopupController>()->IsQueued());

    // The screen is usable: Escape goes back (after its set-up) to the title.
    m.s().Wait(1.1f);
    m.s().Escape();
    if (std::string(c.screen) == kFixedLevelChoice && c.multi) {
      EXPECT_TRUE(m.s().Active(kCategoryChoice));
      m.s().Wait(0.7f);
      m.s().Escape();
    }
    EXPECT_TRUE(m.s().Active(kMainMenu));

    // A later start of the menu scene is a plain start.
    m.app().LoadScene("MenuScene");
    m.s().Frame();
    EXPECT_TRUE(m.s().Active(kMainMenu));
    EXPECT_TRUE(MainCharacterController::Find()->IsBubbleVisible());
  }
}

TEST(ReturnRouting, TheRatePromptFollowsItsCounterAcrossReturns) {
  MenuScenario m;
  ASSERT_EQ(m.data().showRatePopupCounter, 0);
  struct Step {
    Value result;
    bool shown;
    int counterAfter;
  };
  const std::vector<Step> steps = {
      {std::string("LEVEL_UNLOCKED"), true, 2},    // a new player is asked at once
      {kNone, false, 2},                            // no unlock: not an opportunity
      {std::string("LEVEL_UNLOCKED"), false, 1},   // then two opportunities are skipped
      {std::string("LEVEL_UNLOCKED_NOTIFIED"), false, 0},
      {std::string("LEVEL_UNLOCKED"), true, 2},    // and the third asks again
  };
  int n = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(++n);
    ReturnFromGame(m, "guessing.level1", GameMode::FIXED_ROUND, step.result);
    m.s().Frame();  // the prompt decides on its next frame
    EXPECT_EQ(m.popup().IsOpen(), step.shown);
    if (step.shown) {
      EXPECT_NE(m.popup().GetContentController<Game_RatePopup>(), nullptr);
    }
    EXPECT_EQ(m.data().showRatePopupCounter, step.counterAfter);
    EXPECT_EQ(m.SavedFile().showRatePopupCounter, step.counterAfter);
    EXPECT_TRUE(m.s().Active(kFixedLevelChoice));
    // Escape closes the prompt without an answer and stays on the list.
    m.s().Wait(1.1f);
    if (step.shown) {
      m.s().Escape();
      EXPECT_FALSE(m.popup().IsOpen());
      EXPECT_TRUE(m.s().Active(kFixedLevelChoice));
      EXPECT_EQ(m.analytics->Last("rate_popup"), nullptr);
    }
  }
}

}  // namespace
}  // namespace marrowlark::testing::menu
