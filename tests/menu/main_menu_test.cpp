// The title screen: greeting, start, rate, more quizzes, shop, set-up gating
// and the back key.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "menu_scenario.h"
#include "src/popups/settings_panel_controller.h"
#include "src/services/game_config.h"

namespace marrowlark::testing::menu {
namespace {

TEST(MainMenu, FirstStartShowsTheTitleAndTheLarkGreets) {
  MenuScenario m;
  Scenario& s = m.s();
  EXPECT_TRUE(s.Active(kMainMenu));
  EXPECT_TRUE(s.Active(kMainMenuBackground));
  EXPECT_FALSE(s.Active(kCategoryChoice));
  EXPECT_FALSE(s.Active(kFixedLevelChoice));
  EXPECT_EQ(s.TextOf("MainMenu/Title/TitleText"), "Marrowlark");
  EXPECT_EQ(s.TextOf(kStartButton), "PLAY");

  auto* mascot = MainCharacterController::Find();
  ASSERT_NE(mascot, nullptr);
  EXPECT_TRUE(mascot->IsBubbleVisible());
  EXPECT_EQ(engine::VisibleText(*mascot->DialogueBubble), "HELLO THERE!");
  s.Wait(2.1f);
  EXPECT_FALSE(mascot->IsBubbleVisible());

  // A first start is not taken for a return from a game.
  EXPECT_FALSE(m.mainMenu().IsReturningFromGame());
  EXPECT_FALSE(s.Get("Popup").GetComponent<RatePopupController>()->IsQueued());
}

TEST(MainMenu, StartWithOneFixedCategoryOpensItsLevelList) {
  MenuScenario m;
  Scenario& s = m.s();
  s.Sounds();
  ASSERT_TRUE(s.Tap(kStartButton));
  EXPECT_EQ(s.Sounds(), std::vector<std::string>{"menu-click"});
  EXPECT_FALSE(s.Active(kMainMenu));
  EXPECT_FALSE(s.Active(kMainMenuBackground));
  EXPECT_FALSE(s.Active(kCategoryChoice));
  EXPECT_TRUE(s.Active(kFixedLevelChoice));
  EXPECT_EQ(m.levelChoice().GetCategory(), &m.data().categories.front());
  EXPECT_EQ(s.TextOf(kCategoryName), "Test Trivia");
  EXPECT_EQ(m.levelButtons().size(), 4u);
  // The rounds of this list need the trivia questions.
  EXPECT_TRUE(m.data().triviaLoaded());
}

TEST(MainMenu, StartDuringTheScreenChangeStartsOnce) {
  MenuScenario m;
  m.s().Sounds();
  m.mainMenu().OnClickStart();
  m.mainMenu().OnClickStart();
  EXPECT_EQ(m.s().Sounds(), std::vector<std::string>{"menu-click"});
  EXPECT_TRUE(m.s().Active(kFixedLevelChoice));
}

// A content whose only top-level category is a picture container: the
// picture level list is not part of the game yet, so start reads as locked.
TEST(MainMenu, StartWithOnlyAPictureContainerStaysOnTheTitle) {
  TempDir content;
  for (const auto& f : std::filesystem::directory_iterator(MultiContent()))
    if (f.is_regular_file()) std::filesystem::copy_file(f.path(), content.path() / f.path().filename());
  nlohmann::json tree;
  std::ifstream(MultiContent() / "categories.json") >> tree;
  nlohmann::json pictures;
  for (const auto& c : tree["categories"])
    if (c["id"] == "pictures") pictures = c;
  tree["categories"] = nlohmann::json::array({pictures});
  std::ofstream(content.path() / "categories.json", std::ios::trunc) << tree.dump();

  MenuScenario m(content.path());
  ASSERT_EQ(m.data().categories.size(), 1u);
  m.s().Sounds();
  ASSERT_TRUE(m.s().Tap(kStartButton));
  EXPECT_EQ(m.s().Sounds(), std::vector<std::string>{"menu-locked"});
  EXPECT_TRUE(m.s().Active(kMainMenu));
  EXPECT_TRUE(m.s().Active(kMainMenuBackground));
  EXPECT_FALSE(m.s().Active(kFixedLevelChoice));
  EXPECT_FALSE(m.s().Active(kCategoryChoice));
  m.s().Wait(0.7f);
  ASSERT_TRUE(m.s().Tap(kStartButton));
  EXPECT_EQ(m.s().Sounds(), std::vector<std::string>{"menu-locked"});
}

TEST(MainMenu, RateWaitsForTheSetUpWhileMoreQuizzesAndShopDoNot) {
  MenuScenario m;
  Scenario& s = m.s();
  const LinksConfig& links = GameConfig::Get().links;

  // Back from the level list: the title screen is set up again.
  m.OpenLevelList();
  ASSERT_TRUE(s.Tap(kLevelBack));
  ASSERT_TRUE(s.Active(kMainMenu));
  EXPECT_TRUE(s.Active(kMainMenuBackground));
  s.Wait(0.3f);  // the buttons pop back in
  s.Sounds();

  ASSERT_TRUE(s.Tap(kRateButton));
  EXPECT_TRUE(s.Links().empty());
  EXPECT_TRUE(s.Sounds().empty());
  ASSERT_TRUE(s.Tap(kMoreQuizzesButton));
  EXPECT_EQ(s.Links(), std::vector<std::string>{links.publisherSearch});
  ASSERT_TRUE(s.Tap(kStartButton));  // ignored as well
  EXPECT_TRUE(s.Active(kMainMenu));

  s.Wait(0.4f);
  ASSERT_TRUE(s.Tap(kRateButton));
  EXPECT_EQ(s.Links(), (std::vector<std::string>{links.publisherSearch, links.storePage}));
  EXPECT_EQ(m.CountOf(s.Sounds(), "menu-click"), 2);

  ASSERT_TRUE(s.Tap(kShopButton));
  EXPECT_TRUE(s.Active(kShop));
  const auto* open = m.analytics->Last("open_shop");
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->String("game_state"), "menu");
  EXPECT_FALSE(open->Has("level"));
}

// Escape on the title screen quits, unless something over it takes the key.
TEST(MainMenu, EscapeQuitsOnlyWhenNothingIsOpenOverTheTitle) {
  struct Case {
    const char* name;
    std::function<void(MenuScenario&)> open;
    int escapesToClose;  // presses that only close what is open
  };
  const std::vector<Case> cases = {
      {"nothing open", [](MenuScenario&) {}, 0},
      {"popup open",
       [](MenuScenario& m) {
         m.popup().SetupContent(std::string("Hello"));
         m.popup().Show();
       },
       1},
      // The advert is ready, so closing the shop first shows its second page.
      {"shop open", [](MenuScenario& m) { m.s().Tap(kShopButton); }, 2},
      {"settings open", [](MenuScenario& m) { m.s().Tap(kSettingsButton); }, 1},
      {"during the set-up after coming back",
       [](MenuScenario& m) {
         m.OpenLevelList();
         m.s().Tap(kLevelBack);
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuScenario m;
    m.s().Wait(0.5f);
    c.open(m);
    ASSERT_TRUE(m.s().Active(kMainMenu));
    for (int i = 0; i < c.escapesToClose; ++i) {
      m.s().Escape();
      EXPECT_FALSE(m.app().quitRequested()) << "press " << i + 1;
    }
    EXPECT_FALSE(m.s().Active(kShop));
    EXPECT_FALSE(m.popup().IsOpen());
    EXPECT_FALSE(m.Find<SettingsPanelController>()->IsOpen());
    m.s().Escape();
    EXPECT_TRUE(m.app().quitRequested());
  }
}

TEST(MainMenu, EscapeOnAChoiceScreenNeverQuits) {
  MenuScenario m;
  m.OpenLevelList();
  m.s().Escape();
  EXPECT_FALSE(m.app().quitRequested());
  EXPECT_TRUE(m.s().Active(kMainMenu));
}

}  // namespace
}  // namespace marrowlark::testing::menu
