// The top bar: progress marks, lives, balances refreshed by the content
// store, and its shop button.
#include <gtest/gtest.h>

#include "engine/builder.h"
#include "src/content/game_data_manager.h"
#include "src/game/top_bar_controller.h"
#include "src/game/top_bar_layout.h"
#include "src/popups/popup_layouts.h"
#include "src/popups/shop_controller.h"
#include "src/services/service_objects.h"
#include "src/services/ui_style.h"
#include "support/recording_analytics_service.h"
#include "support/scenario.h"
#include "support/scripted_ad_service.h"

namespace marrowlark {
namespace {

using testing::Scenario;

// The marks are compared with these through EXPECT_EQ, without a tolerance of the test's own, so a
// new shade in the top bar has to be repeated here.
constexpr engine::Color kGrey{0.8f, 0.8f, 0.8f, 1};
constexpr engine::Color kGreen{0.16f, 0.68f, 0.0f, 1};
constexpr engine::Color kRed{0.94f, 0.33f, 0.33f, 1};

// The scene builders run only after this function has returned, so both lambdas hold withTopBar by
// value; a reference would dangle.
Scenario::Setup MakeSetup(bool withTopBar) {
  Scenario::Setup s;
  s.registerScenes = [withTopBar](engine::App& app) {
    app.RegisterScene("TopBarScene", [withTopBar](engine::App&, engine::Object& root) {
      engine::ui::Node canvas(root);
      style::Background(canvas);
      BuildServiceObjects(canvas);
      ShopController* shop = BuildShop(canvas);
      // The shop is built first because the bar takes a pointer to it. With false the rest of the
      // scene stays the same, so a difference in behaviour comes from the bar alone.
      if (withTopBar) BuildTopBar(canvas, shop);
      BuildPopupWindow(canvas);
    });
  };
  return s;
}

class TopBarTest : public ::testing::Test {
 protected:
  // The objects are looked up after the scene has loaded and run one frame. A fatal assertion here
  // makes gtest skip the test body, so the tests can use both pointers without a null check.
  void SetUp() override {
    game.Load("TopBarScene");
    game.Frame();
    bar = game.app().FindObjectOfType<TopBarController>();
    data = GameDataManager::Instance;
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(data, nullptr);
    // The returned list is dropped on purpose: reading the sounds empties it, so a test later sees
    // only what it caused itself.
    game.Sounds();
  }
  engine::Color Mark(int i) const { return bar->ProgressImages[size_t(i)]->color; }
  // Returns every state played so far, in order, while LifeState below gives just the latest one.
  std::vector<std::string> LifeStates(int i) const {
    return bar->LivesImages[size_t(i)]->gameObject()->GetComponent<engine::Animator>()->playLog();
  }
  std::string LifeState(int i) const {
    return bar->LivesImages[size_t(i)]->gameObject()->GetComponent<engine::Animator>()->CurrentState();
  }

  // Members are built in the order of declaration, so both service doubles are installed before
  // the scenario exists, and they are released after it.
  std::shared_ptr<testing::ScriptedAds> ads = testing::ScriptedAdService::Install();
  std::shared_ptr<testing::RecordedAnalytics> analytics = testing::RecordingAnalyticsService::Install();
  Scenario game{MakeSetup(true)};
  TopBarController* bar = nullptr;
  GameDataManager* data = nullptr;
};

TEST_F(TopBarTest, StartsWithGreyMarksFullLivesAndTheBalances) {
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Mark(i), kGrey) << i;
  // A log with the single entry "visible" also proves that no shrink or enlarge ran while the
  // scene was starting.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(LifeStates(i), std::vector<std::string>{"visible"}) << i;
  EXPECT_EQ(bar->CreditsText->text, "120");
  EXPECT_EQ(bar->DiamondsText->text, "0");
  EXPECT_TRUE(game.Active("TopBar/Strip/ProgressBar"));
  EXPECT_TRUE(game.Active("TopBar/Strip/Row/LivesPanel"));
}

TEST_F(TopBarTest, MarksFollowTheAnswersAndALaterResultOverwrites) {
  bar->SetQuestionResult(0, true);
  bar->SetQuestionResult(1, false);
  bar->SetQuestionResult(2, false);
  bar->SetQuestionResult(2, true);  // a retry answered right
  EXPECT_EQ(Mark(0), kGreen);
  EXPECT_EQ(Mark(1), kRed);
  EXPECT_EQ(Mark(2), kGreen);
  for (int i = 3; i < 10; ++i) EXPECT_EQ(Mark(i), kGrey) << "not asked: " << i;

  bar->ResetProgress();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Mark(i), kGrey) << i;
}

TEST_F(TopBarTest, LivesShrinkAtTheNewCountAndGrowJustBelowIt) {
  // The argument is the new number of lives, and images count from 0. Going from 3 to 2 shrinks
  // image 2, the third life; going back up to 2 grows image 1, so restoring works on the count
  // minus one.
  bar->RemoveLife(2);
  EXPECT_EQ(LifeState(2), "shrink");
  bar->RemoveLife(1);
  EXPECT_EQ(LifeState(1), "shrink");
  bar->RestoreLife(2);
  EXPECT_EQ(LifeState(1), "enlarge");
  bar->RestoreLife(3);
  EXPECT_EQ(LifeState(2), "enlarge");
  bar->RemoveLife(0);
  EXPECT_EQ(LifeState(0), "shrink");
  // The last life lost touches image 0 alone; its neighbour keeps the state from the earlier
  // restore.
  EXPECT_EQ(LifeState(1), "enlarge");

  bar->ResetProgress();  // resets the lives too
  for (int i = 0; i < 3; ++i) EXPECT_EQ(LifeState(i), "visible") << i;
  // The state name changes at once, but the scale gets 0.3 seconds to return to full size before
  // it is compared.
  game.Wait(0.3f);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(bar->LivesImages[size_t(i)]->gameObject()->rect.localScale.x, 1.0f) << i;
}

TEST_F(TopBarTest, TheRoundDecidesWhatIsShown) {
  bar->ShowProgressBar(false);
  bar->SetLivesActive(false);
  EXPECT_FALSE(game.Active("TopBar/Strip/ProgressBar"));
  EXPECT_FALSE(game.Active("TopBar/Strip/Row/LivesPanel"));
  bar->ShowProgressBar(true);
  bar->SetLivesActive(true);
  EXPECT_TRUE(game.Active("TopBar/Strip/ProgressBar"));
  EXPECT_TRUE(game.Active("TopBar/Strip/Row/LivesPanel"));
}

TEST_F(TopBarTest, EverySaveRefreshesTheBalances) {
  // Writing the fields notifies nobody; the texts change when SaveUserData runs, hence the old
  // "120" in between.
  data->credits = 95;
  data->diamonds = 3;
  EXPECT_EQ(bar->CreditsText->text, "120") << "nothing until the save";
  data->SaveUserData();
  EXPECT_EQ(bar->CreditsText->text, "95");
  EXPECT_EQ(bar->DiamondsText->text, "3");
}

TEST_F(TopBarTest, TheShopButtonOpensTheShop) {
  ASSERT_TRUE(game.Tap("TopBar/Strip/ShopButton"));
  EXPECT_EQ(game.Sounds(), std::vector<std::string>{"menu-click"});
  EXPECT_TRUE(ShopController::Find()->IsShown());
  EXPECT_EQ(analytics->Names().back(), "open_shop");
}

TEST_F(TopBarTest, AWatchedAdvertShowsInTheTopBarAtOnce) {
  // The outcome has to be scripted before the offer is tapped, since the advert plays out from
  // that tap.
  ads->onShow = testing::ScriptedAds::OnShow::RewardAndClose;
  game.Wait(0.1f);
  ASSERT_TRUE(game.Tap("TopBar/Strip/ShopButton"));
  ASSERT_TRUE(game.Tap("Shop/MainContent/Panel/ContentArea/AdsGroup/CreditsOffer/ShowCreditsAdButton"));
  game.Wait(0.1f);
  // 120 at the start plus a reward of 25. The test never saves by itself, so the refresh must come
  // from the reward's own path.
  EXPECT_EQ(bar->CreditsText->text, "145");
}

// This uses plain TEST because the fixture's SetUp insists on finding a top bar.
TEST(TopBarAbsentTest, SavingWithoutATopBarChangesNothingOnScreen) {
  testing::ScriptedAdService::Install();
  testing::RecordingAnalyticsService::Install();
  Scenario game(MakeSetup(false));
  game.Load("TopBarScene");
  game.Frame();
  ASSERT_EQ(game.app().FindObjectOfType<TopBarController>(true), nullptr);
  GameDataManager::Instance->credits = 7;
  EXPECT_TRUE(GameDataManager::Instance->SaveUserData());
  game.Frame();
}

}  // namespace
}  // namespace marrowlark
