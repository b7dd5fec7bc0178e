// The shipped house advert: loads about a second after it is asked for,
// counts down on a full-screen card, pays at the end, pays nothing when
// closed early, and fails to load when configured so.
#include <gtest/gtest.h>

#include "service_scene.h"
#include "src/services/ad_manager.h"
#include "src/services/game_config.h"
#include "src/services/house_advert.h"
#include "src/services/house_advert_service.h"

namespace marrowlark {
namespace {

using testing::Scenario;
using State = AdManager::RewardedLoadState;

// Start loads the scene, and its closing frame begins the first load. From there a test waits for
// the load, shows the advert and watches payments and the card. The clock is the scenario's own,
// so the waits are placed just before or after the one-second load and the five-second countdown.
class HouseAdvertTest : public ::testing::Test {
 protected:
  void Start(std::optional<HouseAdvertService::Options> options = std::nullopt) {
    // The manager takes ownership of the service, which must be handed over before the scene
    // loads. Without options the manager keeps the service it ships with.
    if (options) AdManager::SetServiceForTesting(std::make_unique<HouseAdvertService>(*options));
    game.Load(testing::kServicesScene);
    ads = AdManager::Instance;
    game.Frame();
  }
  void ShowAdvert() {
    ads->ShowShopRewardedAd([this](const std::string& type, double amount) {
      ++payments;
      lastType = type;
      lastAmount = amount;
    });
  }
  void WaitUntilLoaded() {
    game.Wait(1.1f);
    ASSERT_EQ(ads->GetShopRewardedLoadState(), State::LOADED);
  }
  // Looks the card up anew on each call and gives null while no advert is shown. It hangs below
  // the persistent root, which is why it outlives a scene load.
  engine::Object* card() { return game.app().persistentRoot().Find(HouseAdvertService::kAdvertObjectName); }
  // Call this only while the card is up, since the lookup result is used without a null check.
  std::string countdown() { return card()->GetComponent<HouseAdvert>()->CountdownText->PlainText(); }

  Scenario game{testing::ServicesSetup()};
  AdManager* ads = nullptr;
  int payments = 0;
  std::string lastType;
  double lastAmount = 0;
};

TEST_F(HouseAdvertTest, IsTheShippedServiceAndLoadsAboutASecondAfterTheRequest) {
  Start();
  auto* house = dynamic_cast<HouseAdvertService*>(ads->service());
  ASSERT_NE(house, nullptr);
  EXPECT_EQ(house->applicationId(), GameConfig::Get().ads.applicationId);
  EXPECT_FALSE(house->options().failToLoad) << "the shipped setting";
  EXPECT_EQ(ads->GetShopRewardedLoadState(), State::LOADING);
  // The load is still open at 0.9 s and done at 1.1 s, which brackets the one second.
  game.Wait(0.9f);
  EXPECT_EQ(ads->GetShopRewardedLoadState(), State::LOADING);
  game.Wait(0.2f);
  EXPECT_EQ(ads->GetShopRewardedLoadState(), State::LOADED);
  EXPECT_EQ(card(), nullptr) << "nothing is shown before the shop asks";
}

TEST_F(HouseAdvertTest, PaysWhenTheCountdownEndsAndClosesWhenThePlayerCloses) {
  Start();
  WaitUntilLoaded();
  ShowAdvert();
  ASSERT_NE(card(), nullptr);
  EXPECT_TRUE(game.Active("HouseAdvert/CloseButton"));
  EXPECT_EQ(countdown(), "Reward in 5 s");
  EXPECT_FLOAT_EQ(game.app().audio().musicVolume(), 0);
  game.Frame();
  EXPECT_NE(std::find(game.LogLines().begin(), game.LogLines().end(), "HandleShopRewardedAdOpening event received"),
            game.LogLines().end());

  // The countdown rounds up. After 2 s about three seconds are left and it reads 3, and after 4.9
  // s a tenth is left and it still reads 1, with nothing paid. The next 0.2 s passes the end.
  game.Wait(2.0f);
  EXPECT_EQ(countdown(), "Reward in 3 s");
  game.Wait(2.9f);
  EXPECT_EQ(countdown(), "Reward in 1 s");
  EXPECT_EQ(payments, 0);
  game.Wait(0.2f);
  EXPECT_EQ(payments, 1);
  EXPECT_EQ(lastType, "reward");
  EXPECT_EQ(lastAmount, 1);
  EXPECT_EQ(countdown(), "Reward earned! You can close the advert.");
  // The music comes back with the reward, while the card is still open.
  EXPECT_FLOAT_EQ(game.app().audio().musicVolume(), 0.3f);
  EXPECT_NE(card(), nullptr) << "the card stays until the player closes it";

  game.Sounds();
  ASSERT_TRUE(game.Tap("HouseAdvert/CloseButton"));
  EXPECT_EQ(game.Sounds(), std::vector<std::string>{"menu-click"});
  EXPECT_EQ(card(), nullptr);
  EXPECT_EQ(ads->GetShopRewardedLoadState(), State::LOADING) << "closed: the next advert loads";
  // Ten seconds cover another whole countdown as well as the next load, so a repeated payment
  // would show.
  game.Wait(10);
  EXPECT_EQ(payments, 1);
  EXPECT_EQ(ads->GetShopRewardedLoadState(), State::LOADED);
}

TEST_F(HouseAdvertTest, ClosingEarlyPaysNothing) {
  Start();
  WaitUntilLoaded();
  ShowAdvert();
  game.Wait(3);
  ASSERT_TRUE(game.Tap("HouseAdvert/CloseButton"));
  // Two of the five seconds were left at the close. Waiting ten shows that the countdown ended
  // with the card, and it leaves time for the next load.
  game.Wait(10);
  EXPECT_EQ(payments, 0);
  EXPECT_EQ(card(), nullptr);
  EXPECT_FLOAT_EQ(game.app().audio().musicVolume(), 0.3f);
  EXPECT_EQ(ads->GetShopRewardedLoadState(), State::LOADED) << "the next advert is ready";
}

TEST_F(HouseAdvertTest, ItsButtonLeadsToThePublishersGamesWithoutEndingTheAdvert) {
  Start();
  WaitUntilLoaded();
  ShowAdvert();
  game.Sounds();
  ASSERT_TRUE(game.Tap("HouseAdvert/Card/MoreGamesButton"));
  EXPECT_EQ(game.Links(), std::vector<std::string>{GameConfig::Get().links.publisherSearch});
  EXPECT_EQ(game.Sounds(), std::vector<std::string>{"menu-click"});
  // Counted from the show, 5.1 s is enough only if following the link neither stopped nor
  // restarted the countdown.
  game.Wait(5.1f);
  EXPECT_EQ(payments, 1);
  EXPECT_NE(card(), nullptr);
}

TEST_F(HouseAdvertTest, TheCardCoversTheScreen) {
  Start();
  WaitUntilLoaded();
  ShowAdvert();
  std::string why;
  // Tap returns false when the object cannot be reached and puts the reason into why.
  EXPECT_FALSE(game.driver().Tap(game.Get("BehindButton"), &why)) << "the screen behind takes no taps";
  game.Load(testing::kServicesScene);
  game.Frame();
  EXPECT_NE(card(), nullptr) << "the advert stays over a newly loaded scene";
  // The countdown runs on across the scene change, and these five seconds with the frame before
  // them complete it.
  game.Wait(5);
  EXPECT_EQ(payments, 1);
  ASSERT_TRUE(game.Tap("HouseAdvert/CloseButton"));
  // The button is looked up again because the scene it belonged to before has been replaced.
  EXPECT_TRUE(game.driver().Tap(game.Get("BehindButton"), &why)) << why;
}

// Drives the service directly, without Start or the manager's callbacks. The scene is loaded to
// supply the object that Initialize is given.
TEST_F(HouseAdvertTest, AnAdvertIsShownOnce) {
  HouseAdvertService service(HouseAdvertService::Options{});
  game.Load(testing::kServicesScene);
  service.Initialize("app", game.Get("AdManager"));
  auto ad = service.CreateRewardedAd("unit");
  int loaded = 0, failedToShow = 0, opened = 0;
  ad->OnAdLoaded = [&] { ++loaded; };
  ad->OnAdFailedToShow = [&](const std::string&) { ++failedToShow; };
  ad->OnAdOpening = [&] { ++opened; };
  ad->Show();
  EXPECT_EQ(failedToShow, 1) << "not loaded yet";
  ad->LoadAd({});
  game.Wait(1.1f);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(ad->IsLoaded());
  // Showing uses the advert up: IsLoaded turns false at once, and the third Show fails like the
  // first, taking the failure count from 1 to 2.
  ad->Show();
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(ad->IsLoaded());
  ad->Show();
  EXPECT_EQ(failedToShow, 2);
  ad.reset();  // the card goes with its advert
  game.Frame();
  EXPECT_EQ(card(), nullptr);
}

TEST_F(HouseAdvertTest, TheFailToLoadSettingMakesEveryLoadFail) {
  HouseAdvertService::Options options;
  options.failToLoad = true;
  Start(options);
  EXPECT_EQ(ads->GetShopRewardedLoadState(), State::LOADING);
  // A failing load takes as long as a good one, so the state is LOADING first and drops back only
  // after about a second.
  game.Wait(1.1f);
  EXPECT_EQ(ads->GetShopRewardedLoadState(), State::NOT_LOADED);
  // With nothing loaded, the request ends in the popup and no card is made.
  ShowAdvert();
  EXPECT_EQ(testing::Popup(game.app())->adNotAvailableShown, 1);
  EXPECT_EQ(card(), nullptr);
}

TEST(HouseAdvertSwitch, TheCommandLineSwitchMakesTheShippedServiceFail) {
  // The destructor turns the switch off however the test ends. It is declared before the scenario
  // and so runs after the scenario is gone.
  struct Reset {
    ~Reset() { AdConfig::ForceFailToLoad(false); }
  } reset;
  // Thrown before the scene loads, so that it already holds when the first advert is requested.
  AdConfig::ForceFailToLoad();
  Scenario game(testing::ServicesSetup());
  game.Load(testing::kServicesScene);
  // Two seconds are well past the load time, so NOT_LOADED here means a failed load and not a
  // pending one.
  game.Wait(2);
  EXPECT_EQ(AdManager::Instance->GetShopRewardedLoadState(), State::NOT_LOADED);
}

}  // namespace
}  // namespace marrowlark
