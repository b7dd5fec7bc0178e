// The shop advert's load states, showing it, paying through the callback,
// the music around it and the log lines, over a scripted ad service.
#include <gtest/gtest.h>

#include <algorithm>

#include "service_scene.h"
#include "src/services/ad_manager.h"
#include "src/services/game_config.h"
#include "src/services/sound_manager.h"
#include "support/scripted_ad_service.h"

namespace marrowlark {
namespace {

using testing::ScriptedAds;
using testing::ScriptedAdService;
using testing::Scenario;
using State = AdManager::RewardedLoadState;

// Each test calls Start first, because ads and ads_ are empty until then. A test scripts the
// service's side through ads and reads the manager's side through ads_. What the service reports
// reaches the manager at the next frame, hence the Frame calls between an action and its check.
class AdManagerTest : public ::testing::Test {
 protected:
  void Start(ScriptedAds::OnLoad onLoad = ScriptedAds::OnLoad::Succeed) {
    // The scripted service has to be in place before the scene loads, since the manager comes to
    // life with the scene.
    ads = ScriptedAdService::Install(onLoad);
    game.Load(testing::kServicesScene);
    ads_ = AdManager::Instance;
    ASSERT_NE(ads_, nullptr);
    EXPECT_EQ(ads_->GetShopRewardedLoadState(), State::NOT_LOADED) << "before the service starts";
    // This frame starts the service and requests the first advert. With the default Succeed the
    // advert is already loaded when Start returns.
    game.Frame();
  }
  // Shows the advert with a callback that records what it is paid.
  void ShowAdvert() {
    ads_->ShowShopRewardedAd([this](const std::string& type, double amount) { paid.push_back({type, amount}); });
  }
  // Compares whole lines, so part of a line does not match.
  bool Logged(const std::string& line) const {
    const auto& log = game.LogLines();
    return std::find(log.begin(), log.end(), line) != log.end();
  }
  float music() { return game.app().audio().musicVolume(); }

  Scenario game{testing::ServicesSetup()};
  std::shared_ptr<ScriptedAds> ads;
  AdManager* ads_ = nullptr;
  // Gets one entry per payment, so a double payment shows up as a second entry.
  std::vector<std::pair<std::string, double>> paid;
};

TEST_F(AdManagerTest, StartsLoadingTheShopAdvertWithTheConfiguredIds) {
  // Wait leaves the request unanswered, which keeps the state at LOADING for the last check.
  Start(ScriptedAds::OnLoad::Wait);
  const AdConfig& config = GameConfig::Get().ads;
  EXPECT_EQ(ads->initializeCount, 1);
  EXPECT_EQ(ads->applicationId, config.applicationId);
  EXPECT_EQ(ads->lastUnitId, config.shopRewardedAdUnitId);
  EXPECT_EQ(ads->lastTestDevices, std::vector<std::string>{config.testDeviceId});
  EXPECT_EQ(ads->loadRequests, 1);
  EXPECT_EQ(ads_->GetShopRewardedLoadState(), State::LOADING);
}

TEST_F(AdManagerTest, LoadedReachesTheStateAndTheShopFromTheFrame) {
  Start(ScriptedAds::OnLoad::Wait);
  ads->Loaded();
  EXPECT_EQ(ads_->GetShopRewardedLoadState(), State::LOADING) << "not inside the service's call";
  EXPECT_TRUE(testing::Shop(game.app())->updates.empty());
  game.Frame();
  EXPECT_EQ(ads_->GetShopRewardedLoadState(), State::LOADED);
  EXPECT_EQ(testing::Shop(game.app())->updates, std::vector<State>{State::LOADED});
}

TEST_F(AdManagerTest, AFailedLoadIsNotRetriedHere) {
  Start(ScriptedAds::OnLoad::Fail);
  EXPECT_EQ(ads_->GetShopRewardedLoadState(), State::NOT_LOADED);
  // Five seconds without a second request show that no timer retries the load.
  game.Wait(5);
  EXPECT_EQ(ads->loadRequests, 1);
  // The shop hears nothing of a failed load.
  EXPECT_TRUE(testing::Shop(game.app())->updates.empty());
  // The shop reloads a NOT_LOADED advert when it opens.
  ads->onLoad = ScriptedAds::OnLoad::Succeed;
  ads_->LoadShopRewardedAd();
  EXPECT_EQ(ads_->GetShopRewardedLoadState(), State::LOADING);
  game.Frame();
  EXPECT_EQ(ads_->GetShopRewardedLoadState(), State::LOADED);
}

// Wait gives the LOADING case and Fail the NOT_LOADED case. Each needs a fresh scenario, so the
// test does without the fixture, and it has its own suite name because GoogleTest does not let
// TEST and TEST_F share one.
TEST(AdManagerNotReady, AskingWhileTheAdvertIsNotReadyShowsTheNotAvailablePopupOnly) {
  for (auto onLoad : {ScriptedAds::OnLoad::Wait, ScriptedAds::OnLoad::Fail}) {
    Scenario other(testing::ServicesSetup());
    auto script = ScriptedAdService::Install(onLoad);
    other.Load(testing::kServicesScene);
    other.Frame();
    bool called = false;
    AdManager::Instance->ShowShopRewardedAd([&](const std::string&, double) { called = true; });
    other.Wait(1);
    EXPECT_EQ(testing::Popup(other.app())->adNotAvailableShown, 1);
    EXPECT_EQ(script->showRequests, 0);
    EXPECT_FALSE(AdManager::Instance->rewardedActionDelegate) << "the callback is not stored";
    EXPECT_FLOAT_EQ(other.app().audio().musicVolume(), 0.3f) << "the music plays on";
    EXPECT_FALSE(called);
  }
}

TEST_F(AdManagerTest, AWatchedAdvertPaysOnceAndTheNextOneLoads) {
  Start();
  ASSERT_EQ(ads_->GetShopRewardedLoadState(), State::LOADED);
  ShowAdvert();
  EXPECT_EQ(ads->showRequests, 1);
  // The mute happens inside the show call, while the opening event is logged only with the next
  // frame.
  EXPECT_FLOAT_EQ(music(), 0) << "muted during the advert";
  game.Frame();
  EXPECT_TRUE(Logged("HandleShopRewardedAdOpening event received"));

  ads->EarnReward();
  // Both reports arrive before the frame that handles them, so the callback must be given up with
  // the first payment.
  ads->EarnReward();  // a second report pays nothing more
  game.Frame();
  EXPECT_EQ(paid, (std::vector<std::pair<std::string, double>>{{"coins", 10}}));
  EXPECT_FALSE(ads_->rewardedActionDelegate);
  EXPECT_FLOAT_EQ(music(), 0.3f);

  // This is a reference to the shop's own list. Clearing it leaves just the updates that follow
  // the close.
  auto& shop = testing::Shop(game.app())->updates;
  shop.clear();
  ads->Close();
  game.Frame();
  EXPECT_EQ(ads_->GetShopRewardedLoadState(), State::LOADING) << "the next advert is on its way";
  EXPECT_EQ(shop, std::vector<State>{State::LOADING}) << "the offers dim at once";
  // One request came from Start and one from the close. The new load is answered a frame later,
  // which is why LOADING can be seen in between.
  EXPECT_EQ(ads->loadRequests, 2);
  game.Frame();
  EXPECT_EQ(ads_->GetShopRewardedLoadState(), State::LOADED);
  EXPECT_EQ(shop, (std::vector<State>{State::LOADING, State::LOADED})) << "and light up when it has loaded";
}

TEST_F(AdManagerTest, ClosingEarlyPaysNothingAndKeepsTheCallbackUntilTheNextShow) {
  Start();
  // The script acts on onShow when the advert is shown, so it is set first.
  ads->onShow = ScriptedAds::OnShow::CloseEarly;
  ShowAdvert();
  game.Frame();
  EXPECT_TRUE(paid.empty());
  EXPECT_TRUE(ads_->rewardedActionDelegate);
  EXPECT_FLOAT_EQ(music(), 0.3f);
  // The close alone starts the next load, whether or not a reward was earned.
  EXPECT_EQ(ads->loadRequests, 2);
  // Lets the second advert finish loading. Without this frame the next show would be refused and
  // would not replace the callback.
  game.Frame();

  ads->onShow = ScriptedAds::OnShow::RewardAndClose;
  bool secondPaid = false;
  ads_->ShowShopRewardedAd([&](const std::string&, double) { secondPaid = true; });
  game.Frame();
  EXPECT_TRUE(secondPaid);
  EXPECT_TRUE(paid.empty()) << "the earlier callback was replaced";
}

TEST_F(AdManagerTest, AFailureToShowRestoresTheMusicAndPaysNothing) {
  Start();
  ads->onShow = ScriptedAds::OnShow::FailToShow;
  ShowAdvert();
  // The music is muted even for a show that fails, because the failure is reported only at the
  // next frame.
  EXPECT_FLOAT_EQ(music(), 0);
  game.Frame();
  EXPECT_FLOAT_EQ(music(), 0.3f);
  EXPECT_TRUE(Logged("HandleShopRewardedAdFailedToShow event received"));
  EXPECT_TRUE(paid.empty());
  EXPECT_EQ(ads_->GetShopRewardedLoadState(), State::LOADED) << "the load state stays as it was";
  EXPECT_EQ(ads->loadRequests, 1);
}

TEST_F(AdManagerTest, MusicSwitchedOffStaysSilentAfterTheAdvert) {
  Start();
  // With the music switched off, the end of the advert must bring back a volume of 0 and not the
  // usual 0.3.
  SoundManager::Instance->ToggleMusic();
  ads->onShow = ScriptedAds::OnShow::RewardAndClose;
  ShowAdvert();
  game.Frame();
  EXPECT_EQ(paid.size(), 1u);
  EXPECT_FLOAT_EQ(music(), 0);
  EXPECT_FALSE(SoundManager::Instance->IsMusicOn());
}

TEST_F(AdManagerTest, ASceneLoadedAgainKeepsTheServiceAndItsAdvert) {
  Start();
  game.Load(testing::kServicesScene);
  game.Frame();
  // The manager of the first load survives the second one, so ads_ stays valid and no second
  // advert is requested.
  EXPECT_EQ(AdManager::Instance, ads_);
  EXPECT_EQ(ads->initializeCount, 1);
  EXPECT_EQ(ads->loadRequests, 1);
  EXPECT_EQ(ads_->GetShopRewardedLoadState(), State::LOADED);
  ads->onShow = ScriptedAds::OnShow::RewardAndClose;
  ShowAdvert();
  // Reward and close are handled in the same frame, which pays once and already puts the next load
  // under way.
  game.Frame();
  EXPECT_EQ(paid.size(), 1u);
  EXPECT_EQ(testing::Shop(game.app())->updates.back(), State::LOADING) << "the new scene's shop is told";
}

}  // namespace
}  // namespace marrowlark
