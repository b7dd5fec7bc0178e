/*
 * Provides rewarded adverts that the game draws itself. The service puts a clock component on the
 * host object, and each advert times its load there by a named delayed call. Show then builds the
 * card and turns the card's callbacks into the advert's notifications. Service, adverts and
 * component share one Clock record, so each can go away first and the others find a null component
 * instead of a dangling pointer. Initialize has to come before LoadAd, or the load fails.
 */
#include "src/services/house_advert_service.h"

#include "engine/app.h"
#include "src/services/game_config.h"
#include "src/services/house_advert.h"

namespace marrowlark {

// The delayed calls of the adverts run on a component of the advert
// manager's object; the adverts reach it through this shared record, which
// forgets the component when it goes away.
struct HouseAdvertService::Clock {
  engine::Component* component = nullptr;
  uint64_t nextSerial = 0;
};

namespace {

class HouseAdvertClock : public engine::Behaviour<HouseAdvertClock> {
 public:
  std::shared_ptr<HouseAdvertService::Clock> clock;
  void OnDestroy() override {
    // Clears the record only if it still points here, so a component that was replaced cannot
    // disconnect its successor.
    if (clock && clock->component == this) clock->component = nullptr;
  }
};

class HouseRewardedAd : public RewardedAd {
 public:
  HouseRewardedAd(const std::string& adUnitId, const HouseAdvertService::Options& options,
                  std::shared_ptr<HouseAdvertService::Clock> clock)
      : RewardedAd(adUnitId), options_(options), clock_(std::move(clock)) {
    // All adverts share one component, so each needs its own timer name ("HouseAdvertLoad#1" for
    // the first); cancelling one load then leaves the others running.
    timerName_ = "HouseAdvertLoad#" + std::to_string(++clock_->nextSerial);
  }

  ~HouseRewardedAd() override {
    // The pending call holds a raw `this`, so it must be cancelled before the advert is gone.
    CancelLoad();
    if (card_) {
      // The callbacks hold `this` as well. They are detached before Destroy because the card can
      // outlive this object until the end of the frame.
      card_->onGone = nullptr;
      card_->onClosed = nullptr;
      card_->onRewardEarned = nullptr;
      card_->object().Destroy();
      card_ = nullptr;
    }
  }

  void LoadAd(const AdRequest&) override {
    // Asking again restarts the wait, so two requests in a row give one result.
    CancelLoad();
    loaded_ = false;
    if (!clock_->component) {
      NotifyFailedToLoad("The advert service has not been started.");
      return;
    }
    clock_->component->Invoke(timerName_, options_.loadSeconds, [this] {
      if (options_.failToLoad) {
        NotifyFailedToLoad("No advert available (adverts are set to fail to load).");
        return;
      }
      loaded_ = true;
      NotifyLoaded();
    });
  }

  // Nothing clears shown_, so an advert can be shown once; the next showing needs a new one from
  // CreateRewardedAd, even after another LoadAd.
  bool IsLoaded() const override { return loaded_ && !shown_; }

  void Show() override {
    engine::App* app = engine::App::Current();
    if (!IsLoaded() || !app) {
      NotifyFailedToShow("The advert is not loaded.");
      return;
    }
    shown_ = true;
    engine::Object* root = BuildHouseAdvert(app->persistentRoot(), options_.countdownSeconds);
    card_ = root->GetComponent<HouseAdvert>();
    card_->onRewardEarned = [this] { NotifyEarnedReward({options_.rewardType, options_.rewardAmount}); };
    card_->onClosed = [this] {
      // The card goes at the end of the frame; this advert may go sooner.
      card_->onGone = nullptr;
      card_->onRewardEarned = nullptr;
      // Cleared before NotifyClosed: if a handler there releases this advert, the destructor finds
      // no card and leaves the callback that is still running alone.
      card_ = nullptr;
      NotifyClosed();
    };
    card_->onGone = [this] { card_ = nullptr; };
    NotifyOpening();
    card_->Begin();
  }

 private:
  void CancelLoad() {
    if (clock_->component) clock_->component->CancelInvoke(timerName_);
  }

  HouseAdvertService::Options options_;
  std::shared_ptr<HouseAdvertService::Clock> clock_;
  std::string timerName_;
  bool loaded_ = false;
  bool shown_ = false;
  HouseAdvert* card_ = nullptr;
};

HouseAdvertService::Options OptionsFromConfig() {
  HouseAdvertService::Options o;
  // Read once, when the service is built, so the command-line switch has to be set before that.
  o.failToLoad = GameConfig::Get().ads.ShouldFailToLoad();
  return o;
}

}  // namespace

HouseAdvertService::HouseAdvertService() : HouseAdvertService(OptionsFromConfig()) {}

HouseAdvertService::HouseAdvertService(Options options)
    : options_(std::move(options)), clock_(std::make_shared<Clock>()) {}

HouseAdvertService::~HouseAdvertService() {
  if (clock_->component) {
    clock_->component->CancelInvoke();
    // The component stays with its object, idle, until the object goes.
    static_cast<HouseAdvertClock*>(clock_->component)->clock.reset();
    // Adverts that outlive the service share this record; their next LoadAd sees null and reports
    // a failure.
    clock_->component = nullptr;
  }
}

void HouseAdvertService::Initialize(const std::string& applicationId, engine::Object& host) {
  applicationId_ = applicationId;
  // A repeated call updates the identifier but keeps the existing component and its pending loads.
  if (clock_->component) return;
  auto* c = host.AddComponent<HouseAdvertClock>();
  c->clock = clock_;
  clock_->component = c;
}

std::unique_ptr<RewardedAd> HouseAdvertService::CreateRewardedAd(const std::string& adUnitId) {
  return std::make_unique<HouseRewardedAd>(adUnitId, options_, clock_);
}

}  // namespace marrowlark
