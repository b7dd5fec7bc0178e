/*
 * Runs the life of one rewarded advert at a time: create, load, show, pay, then replace. Start
 * picks a service and UseService loads the first advert from it; after a close the next one is
 * loaded at once. The callbacks placed on the advert do no work themselves but queue the matching
 * Handle method through Deliver, and those methods change the load state, the music and the stored
 * reward callback. The service has to outlive the advert it made, so shopRewarded is reset before
 * adService is replaced or dropped.
 */
#include "src/services/ad_manager.h"

#include "engine/app.h"
#include "src/content/game_data_manager.h"
#include "src/content/single_instance.h"
#include "src/services/ad_popup_host.h"
#include "src/services/game_config.h"
#include "src/services/house_advert_service.h"
#include "src/services/shop_ad_listener.h"
#include "src/services/sound_manager.h"

namespace marrowlark {

AdManager* AdManager::Instance = nullptr;

namespace {
// A function-local static, built on first use; it keeps a service that was installed before a
// manager existed until Start takes it.
std::unique_ptr<AdService>& PendingService() {
  static std::unique_ptr<AdService> pending;
  return pending;
}
}  // namespace

void AdManager::Awake() { ClaimSingleInstance(*this); }

void AdManager::Start() {
  if (Instance != this) return;
  const AdConfig& config = GameConfig::Get().ads;
  shopRewardedAdUnitId = config.shopRewardedAdUnitId;
  testDeviceId = config.testDeviceId;
  gameDataManager = GameDataManager::Instance;
  started = true;
  // A service installed on this manager before Start comes first, then the pending one, then the
  // house advert. UseService puts the choice back into adService.
  std::unique_ptr<AdService> service = std::move(adService);
  if (!service) service = std::move(PendingService());
  if (!service) service = std::make_unique<HouseAdvertService>();
  UseService(std::move(service));
}

void AdManager::OnDestroy() {
  if (!ReleaseSingleInstance(*this)) return;
  // The advert goes before the service that made it.
  shopRewarded.reset();
  adService.reset();
}

void AdManager::SetServiceForTesting(std::unique_ptr<AdService> service) {
  if (!Instance) {
    PendingService() = std::move(service);
  } else if (!Instance->started) {
    Instance->adService = std::move(service);
  } else {
    Instance->UseService(std::move(service));
  }
}

void AdManager::UseService(std::unique_ptr<AdService> service) {
  shopRewarded.reset();
  adService = std::move(service);
  adService->Initialize(GameConfig::Get().ads.applicationId, object());
  SetupShopRewardedAd();
  LoadShopRewardedAd();
}

// Handling a close directly would destroy the advert while its own OnAdClosed is still running,
// since the handler replaces shopRewarded.
void AdManager::Deliver(const char* name, std::function<void()> handler) {
  // The engine runs the game on one thread: a notification is acted on from
  // the frame's delayed calls, never inside the ad service's own call.
  Invoke(name, 0, std::move(handler));
}

void AdManager::SetupShopRewardedAd() {
  if (!adService) return;
  shopRewarded = adService->CreateRewardedAd(shopRewardedAdUnitId);
  // Example: a load result from advert 4 is still queued when advert 5 is set up; 4 no longer
  // equals advertGeneration, so the result is dropped instead of changing the state of advert 5.
  const uint64_t generation = ++advertGeneration;
  // Load results of an advert that has since been replaced say nothing about
  // the current one and are dropped; the others concern the advert shown.
  shopRewarded->OnAdLoaded = [this, generation] {
    Deliver("HandleShopRewardedAdLoaded", [this, generation] {
      if (generation == advertGeneration) HandleShopRewardedAdLoaded();
    });
  };
  shopRewarded->OnAdFailedToLoad = [this, generation](const std::string& message) {
    Deliver("HandleShopRewardedAdFailedToLoad", [this, generation, message] {
      if (generation == advertGeneration) HandleShopRewardedAdFailedToLoad(message);
    });
  };
  shopRewarded->OnAdOpening = [this] { Deliver("HandleShopRewardedAdOpening", [this] { HandleShopRewardedAdOpening(); }); };
  shopRewarded->OnAdFailedToShow = [this](const std::string& message) {
    Deliver("HandleShopRewardedAdFailedToShow", [this, message] { HandleShopRewardedAdFailedToShow(message); });
  };
  shopRewarded->OnUserEarnedReward = [this](const AdReward& reward) {
    Deliver("HandleShopUserEarnedReward", [this, reward] { HandleShopUserEarnedReward(reward); });
  };
  shopRewarded->OnAdClosed = [this] { Deliver("HandleShopRewardedAdClosed", [this] { HandleShopRewardedAdClosed(); }); };
}

void AdManager::LoadShopRewardedAd() {
  SetupShopRewardedAd();
  if (!shopRewarded) return;
  AdRequest request;
  request.testDevices.push_back(testDeviceId);
  shopRewarded->LoadAd(request);
  // A result reported inside LoadAd is only queued, so its handler runs after this line and
  // LOADING cannot overwrite LOADED.
  shopRewardedLoadState = RewardedLoadState::LOADING;
}

void AdManager::ShowShopRewardedAd(RewardedActionDelegate delegateFunction) {
  if (!shopRewarded || !shopRewarded->IsLoaded()) {
    ShowAdNotAvailablePopup();
    return;
  }
  // The reward, close and failed-to-show handlers each unmute, whichever comes first.
  if (SoundManager::Instance) SoundManager::Instance->MuteMusic();
  // Kept when the advert closes, so a reward handled after the close still pays; the next show
  // replaces it.
  rewardedActionDelegate = std::move(delegateFunction);
  shopRewarded->Show();
}

void AdManager::ShowAdNotAvailablePopup() {
  if (auto* popup = app().FindObjectOfType<AdPopupHost>(true))
    popup->ShowAdNotAvailablePopup();
  else
    engine::LogWarning("AdManager: no popup window to say that the advert is not available");
}

void AdManager::NotifyShop() {
  if (auto* shop = app().FindObjectOfType<ShopAdListener>(true)) shop->UpdateCreditsAndOverlays();
}

void AdManager::HandleShopRewardedAdLoaded() {
  shopRewardedLoadState = RewardedLoadState::LOADED;
  NotifyShop();
}

void AdManager::HandleShopRewardedAdFailedToLoad(const std::string&) {
  // No retry: the shop reloads a NOT_LOADED advert each time it opens.
  shopRewardedLoadState = RewardedLoadState::NOT_LOADED;
}

void AdManager::HandleShopRewardedAdOpening() { engine::Log("HandleShopRewardedAdOpening event received"); }

void AdManager::HandleShopRewardedAdFailedToShow(const std::string&) {
  if (SoundManager::Instance) SoundManager::Instance->UnmuteMusic();
  engine::Log("HandleShopRewardedAdFailedToShow event received");
}

void AdManager::HandleShopUserEarnedReward(const AdReward& reward) {
  if (SoundManager::Instance) SoundManager::Instance->UnmuteMusic();
  if (rewardedActionDelegate) {
    // Cleared before it runs, so that it pays once even if it shows again.
    RewardedActionDelegate pay = std::move(rewardedActionDelegate);
    rewardedActionDelegate = nullptr;
    pay(reward.Type, reward.Amount);
  }
}

void AdManager::HandleShopRewardedAdClosed() {
  if (SoundManager::Instance) SoundManager::Instance->UnmuteMusic();
  // This value lasts only if no advert can be created; otherwise the load moves it on to LOADING
  // before the shop is told to refresh.
  shopRewardedLoadState = RewardedLoadState::NOT_LOADED;
  LoadShopRewardedAd();
  NotifyShop();
}

}  // namespace marrowlark
