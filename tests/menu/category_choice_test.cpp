// The category choice with several top-level categories: progress texts,
// opening each kind of category, set-up gating and the back paths.
#include <gtest/gtest.h>

#include "menu_scenario.h"

namespace marrowlark::testing::menu {
namespace {

// Fixture content-multi: 1 "guessing" (fixed, four levels), 2 "mixed"
// (mixed-round container), 3 "pictures" (picture levels).
constexpr int kFixed = 1, kMixed = 2, kPictures = 3;

// The closing wait outlasts the screen's set-up, during which taps and the back key are ignored. A
// failed ASSERT leaves only this helper, not the calling test, so the caller's own checks still
// run.
void OpenCategoryChoice(MenuScenario& m) {
  ASSERT_TRUE(m.s().Tap(kStartButton));
  ASSERT_TRUE(m.s().Active(kCategoryChoice));
  m.s().Wait(0.7f);
}

TEST(CategoryChoice, StartWithSeveralCategoriesListsThemInContentOrder) {
  MenuScenario m(MultiContent());
  OpenCategoryChoice(m);
  EXPECT_FALSE(m.s().Active(kMainMenu));
  // With several categories the start must stop at the choice and not jump ahead to a level list.
  EXPECT_FALSE(m.s().Active(kFixedLevelChoice));
  ASSERT_EQ(m.categoryChoice().CategoryButtons.size(), 3u);
  const char* ids[] = {"guessing", "mixed", "pictures"};
  const char* names[] = {"Test Trivia", "Test Mixed", "Test Pictures"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(m.categoryChoice().CategoryButtons[size_t(i)]->CategoryId, ids[i]);
    // Buttons in the vector count from 0, but their object paths count from 1, hence i + 1.
    EXPECT_EQ(m.s().TextOf(CategoryButtonPath(i + 1) + "/NameText"), names[i]);
  }
  // The category kinds this game cannot open yet carry a lock.
  EXPECT_FALSE(m.s().Active(CategoryButtonPath(kFixed) + "/Lock"));
  EXPECT_TRUE(m.s().Active(CategoryButtonPath(kPictures) + "/Lock"));
}

// The fixed category shows how many levels are open without a gap, counted from level 1, and the
// mixed one shows its points. With levels 1, 2 and 4 open the count stops at the locked level 3
// and gives 2, not 3. A fresh player already reads 1 because the first level starts open.
TEST(CategoryChoice, ProgressCountsOpenLevelsInARowOrMixedPoints) {
  struct Case {
    const char* name;
    std::vector<std::string> forceUnlocked;
    int mixedPoints;
    const char* fixedText;
    const char* mixedText;
  };
  const std::vector<Case> cases = {
      {"fresh player", {}, 0, "1", "0"},
      {"levels 1-3 open", {"guessing.level2", "guessing.level3"}, 40, "3", "40"},
      {"level 4 bought early, level 3 still locked", {"guessing.level2", "guessing.level4"}, 10, "2", "10"},
      {"every level open", {"guessing.level2", "guessing.level3", "guessing.level4"}, 0, "4", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuScenario m(MultiContent());
    // The unlocks and points go in before the screen is opened, so the texts are checked as the
    // screen first shows them.
    for (const auto& id : c.forceUnlocked) m.data().ForceUnlockCategory(id);
    if (c.mixedPoints) m.data().AddPointsToCategory(m.data().GetCategory("mixed"), c.mixedPoints);
    OpenCategoryChoice(m);
    EXPECT_EQ(m.s().TextOf(CategoryProgressPath(kFixed)), c.fixedText);
    EXPECT_EQ(m.s().TextOf(CategoryProgressPath(kMixed)), c.mixedText);
  }
}

TEST(CategoryChoice, AFixedCategoryLoadsItsQuestionsAndOpensItsLevels) {
  MenuScenario m(MultiContent());
  OpenCategoryChoice(m);
  // Listing the categories must not load the questions; the tap on a category does that.
  EXPECT_FALSE(m.data().triviaLoaded());
  m.s().Sounds();
  ASSERT_TRUE(m.s().Tap(CategoryButtonPath(kFixed)));
  EXPECT_EQ(m.s().Sounds(), std::vector<std::string>{"menu-click"});
  EXPECT_TRUE(m.data().triviaLoaded());
  EXPECT_FALSE(m.s().Active(kCategoryChoice));
  EXPECT_TRUE(m.s().Active(kFixedLevelChoice));
  // This compares pointers: the level list must hold the store's own category object and not an
  // equal copy.
  EXPECT_EQ(m.levelChoice().GetCategory(), m.data().GetCategory("guessing"));
  EXPECT_EQ(m.levelButtons().size(), 4u);
}

TEST(CategoryChoice, CategoriesWithoutAScreenHereReadAsLockedAndTheScreenStaysUsable) {
  // Each kind gets its own scenario, because the loop body ends on the level list and the next
  // pass needs the choice again.
  for (int n : {kMixed, kPictures}) {
    SCOPED_TRACE(n);
    MenuScenario m(MultiContent());
    OpenCategoryChoice(m);
    m.s().Sounds();
    ASSERT_TRUE(m.s().Tap(CategoryButtonPath(n)));
    EXPECT_EQ(m.s().Sounds(), std::vector<std::string>{"menu-locked"});
    EXPECT_TRUE(m.s().Active(kCategoryChoice));
    EXPECT_FALSE(m.s().Active(kFixedLevelChoice));
    // A refused tap must not use up the screen's readiness, or the tap on the fixed category that
    // follows would be ignored.
    EXPECT_TRUE(m.categoryChoice().IsSetupDone());
    // Still usable: the fixed category opens at once.
    ASSERT_TRUE(m.s().Tap(CategoryButtonPath(kFixed)));
    EXPECT_TRUE(m.s().Active(kFixedLevelChoice));
  }
}

TEST(CategoryChoice, TapsAndTheBackKeyWaitForTheSetUp) {
  MenuScenario m(MultiContent());
  ASSERT_TRUE(m.s().Tap(kStartButton));
  m.s().Wait(0.5f);
  m.s().Sounds();
  m.s().Escape();
  // The tap itself succeeds because the button is there to be hit; it is the screen that ignores
  // it, which shows in the empty sound list.
  ASSERT_TRUE(m.s().Tap(CategoryButtonPath(kFixed)));
  EXPECT_TRUE(m.s().Sounds().empty());
  EXPECT_TRUE(m.s().Active(kCategoryChoice));

  m.s().Wait(0.2f);
  // A double tap opens one screen.
  m.categoryChoice().OnClickCategory("guessing");
  // The handler is called directly because the first call already hides the screen, so a second
  // tap might not reach the button. A single click sound shows that the second call did nothing.
  m.categoryChoice().OnClickCategory("guessing");
  EXPECT_EQ(m.s().Sounds(), std::vector<std::string>{"menu-click"});
  EXPECT_TRUE(m.s().Active(kFixedLevelChoice));
}

TEST(CategoryChoice, BackReturnsToTheTitleByButtonOrKey) {
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "key" : "button");
    MenuScenario m(MultiContent());
    OpenCategoryChoice(m);
    m.s().Sounds();
    if (byKey)
      m.s().Escape();
    else
      ASSERT_TRUE(m.s().Tap(kCategoryBack));
    EXPECT_EQ(m.s().Sounds(), std::vector<std::string>{"menu-click"});
    EXPECT_TRUE(m.s().Active(kMainMenu));
    EXPECT_TRUE(m.s().Active(kMainMenuBackground));
    EXPECT_FALSE(m.s().Active(kCategoryChoice));
    // One press must go back one step only; the title must not take the same key press as a
    // request to quit.
    EXPECT_FALSE(m.app().quitRequested());
    // The title's start waits for its own set-up, then works again.
    ASSERT_TRUE(m.s().Tap(kStartButton));
    EXPECT_TRUE(m.s().Active(kMainMenu));
    m.s().Wait(0.6f);
    ASSERT_TRUE(m.s().Tap(kStartButton));
    EXPECT_TRUE(m.s().Active(kCategoryChoice));
  }
}

TEST(CategoryChoice, EscapeWithTheShopOrAPopupOpenLeavesTheScreenAlone) {
  MenuScenario m(MultiContent());
  OpenCategoryChoice(m);
  // An open popup takes the key first, so this press closes it and the screen behind stays.
  m.popup().SetupContent(std::string("Hello"));
  m.popup().Show();
  m.s().Escape();
  EXPECT_FALSE(m.popup().IsOpen());
  EXPECT_TRUE(m.s().Active(kCategoryChoice));

  ShopController::Find()->Show();
  m.s().Escape();
  // The shop needs two presses. Had the first one closed it, this one would have left the category
  // choice and the checks below would fail.
  m.s().Escape();
  EXPECT_FALSE(m.s().Active(kShop));
  EXPECT_TRUE(m.s().Active(kCategoryChoice));
  m.s().Escape();
  EXPECT_TRUE(m.s().Active(kMainMenu));
}

}  // namespace
}  // namespace marrowlark::testing::menu
