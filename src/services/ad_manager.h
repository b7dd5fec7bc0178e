// The game's single connection to the rewarded-video advertising service. It
// keeps one rewarded advert for the shop loaded and ready, shows it when the
// shop asks, and hands the reward to the shop through a callback. One
// instance for the whole run, created with the first scene.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/object.h"
#include "src/services/ad_service.h"

namespace marrowlark {

class GameDataManager;

class AdManager : public engine::Behaviour<AdManager> {
 public:
  enum class RewardedLoadState { LOADING = 0, LOADED = 1, NOT_LOADED = 2 };
  // Run when an advert pays, with the reward the ad service reports.
  using RewardedActionDelegate = std::function<void(const std::string& rewardType, double rewardAmount)>;

  // The single instance (null before the first one wakes and after it is gone).
  static AdManager* Instance;

  AdManager() = default;
  // A copy is a new, unstarted service object (it has no advert or service
  // of its own until it starts).
  AdManager(const AdManager& o) : Behaviour(o), shopRewardedAdUnitId(o.shopRewardedAdUnitId) {}

  GameDataManager* gameDataManager = nullptr;
  std::unique_ptr<RewardedAd> shopRewarded;
  std::string shopRewardedAdUnitId;
  RewardedLoadState shopRewardedLoadState = RewardedLoadState::NOT_LOADED;
  RewardedActionDelegate rewardedActionDelegate;

  // A fresh rewarded advert for the shop's unit id, with the handlers below.
  void SetupShopRewardedAd();
  // A fresh advert, loaded with a request naming the test device; LOADING.
  void LoadShopRewardedAd();
  RewardedLoadState GetShopRewardedLoadState() const { return shopRewardedLoadState; }
  // Shows the shop advert; the callback runs when it pays. When the advert is
  // not loaded the advert-not-available popup opens instead.
  void ShowShopRewardedAd(RewardedActionDelegate delegateFunction);

  // Notification handlers (run from the frame).
  void HandleShopRewardedAdLoaded();
  void HandleShopRewardedAdFailedToLoad(const std::string& message);
  void HandleShopRewardedAdOpening();
  void HandleShopRewardedAdFailedToShow(const std::string& message);
  void HandleShopUserEarnedReward(const AdReward& reward);
  void HandleShopRewardedAdClosed();

  // Installs the service a manager talks to: the running manager's (which
  // then loads a fresh advert from it when it has started), or that of the
  // next manager to start when none runs. Without one, the manager shows the
  // house advert.
  static void SetServiceForTesting(std::unique_ptr<AdService> service);
  AdService* service() const { return adService.get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowAdNotAvailablePopup();
  void UseService(std::unique_ptr<AdService> service);
  void NotifyShop();
  // Runs a notification's handler from the frame (the game's thread).
  void Deliver(const char* name, std::function<void()> handler);

  std::unique_ptr<AdService> adService;
  std::string testDeviceId;
  bool started = false;
  uint64_t advertGeneration = 0;
  uint64_t deliverySeq = 0;
};

}  // namespace marrowlark
