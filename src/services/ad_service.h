// What the game needs from a rewarded-video advertising service: rewarded
// adverts by unit id with load, is-loaded and show, and their notifications.
// The game's code talks to AdManager, never to this.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"

namespace marrowlark {

// What an advert reports when the player has earned its reward.
struct AdReward {
  std::string Type;
  double Amount = 0;
};

// A load request.
struct AdRequest {
  std::vector<std::string> testDevices;
};

// One rewarded advert. A fresh object serves every load; it is shown at most
// once. A provider may call the notifications from anywhere (inside LoadAd or
// Show, from its own frame, from another thread): AdManager hands them to the
// frame before it acts on them.
class RewardedAd {
 public:
  explicit RewardedAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}
  virtual ~RewardedAd() = default;
  RewardedAd(const RewardedAd&) = delete;
  RewardedAd& operator=(const RewardedAd&) = delete;

  const std::string& adUnitId() const { return adUnitId_; }

  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  // Notifications (subscribed by the owner of the advert).
  std::function<void()> OnAdLoaded;
  std::function<void(const std::string& message)> OnAdFailedToLoad;
  std::function<void()> OnAdOpening;
  std::function<void(const std::string& message)> OnAdFailedToShow;
  std::function<void(const AdReward& reward)> OnUserEarnedReward;
  std::function<void()> OnAdClosed;

 protected:
  // For providers: each notification only when someone listens.
  void NotifyLoaded() { if (OnAdLoaded) OnAdLoaded(); }
  void NotifyFailedToLoad(const std::string& m) { if (OnAdFailedToLoad) OnAdFailedToLoad(m); }
  void NotifyOpening() { if (OnAdOpening) OnAdOpening(); }
  void NotifyFailedToShow(const std::string& m) { if (OnAdFailedToShow) OnAdFailedToShow(m); }
  void NotifyEarnedReward(const AdReward& r) { if (OnUserEarnedReward) OnUserEarnedReward(r); }
  void NotifyClosed() { if (OnAdClosed) OnAdClosed(); }

 private:
  std::string adUnitId_;
};

class AdService {
 public:
  virtual ~AdService() = default;
  // Starts the service for the application id. `host` is the advert
  // manager's surviving object; providers may hang helpers on it.
  virtual void Initialize(const std::string& applicationId, engine::Object& host) = 0;
  virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace marrowlark
