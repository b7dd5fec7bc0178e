// The shipped advertising provider: a "house advert" drawn by the game itself,
// a full-screen card that promotes the publisher's other quizzes. An advert
// loads about a second after it is asked for, pays its reward when its
// countdown ends and closes when the player closes it; closing early pays
// nothing. With the setting "ads": {"failToLoad": true} (or the command-line
// switch, AdConfig::ForceFailToLoad) every load fails.
#pragma once

#include <memory>
#include <string>

#include "src/services/ad_service.h"

namespace marrowlark {

class HouseAdvertService : public AdService {
 public:
  struct Options {
    float loadSeconds = 1.0f;
    int countdownSeconds = 5;
    bool failToLoad = false;
    // What an advert reports as its reward.
    std::string rewardType = "reward";
    double rewardAmount = 1;
  };

  // Options from the game's configuration.
  HouseAdvertService();
  explicit HouseAdvertService(Options options);
  ~HouseAdvertService() override;

  void Initialize(const std::string& applicationId, engine::Object& host) override;
  std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

  const Options& options() const { return options_; }
  const std::string& applicationId() const { return applicationId_; }

  // The card's object under the surviving root while an advert is shown.
  static constexpr const char* kAdvertObjectName = "HouseAdvert";

  struct Clock;

 private:
  Options options_;
  std::string applicationId_;
  std::shared_ptr<Clock> clock_;
};

}  // namespace marrowlark
