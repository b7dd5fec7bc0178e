// An advertising service for tests that scripts every notification: adverts
// load at once, fail to load, fail to show, pay and close, or close early, as
// the test says. Install it before the scene is loaded (or while it runs):
//
//   auto ads = marrowlark::testing::ScriptedAdService::Install();
//   ads->onShow = ScriptedAds::OnShow::RewardAndClose;
//   ...tap the shop's advert offer...
//   scenario.Frame();   // notifications reach AdManager from the frame
//
// The manager acts on notifications from the frame's delayed calls, so let a
// frame pass after a scripted notification before checking its effect.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/services/ad_manager.h"
#include "src/services/ad_service.h"

namespace marrowlark::testing {

class ScriptedRewardedAd;

// The script and what the manager asked for, shared by the test and the
// service the manager owns.
struct ScriptedAds {
  enum class OnLoad { Wait, Succeed, Fail };
  enum class OnShow { Wait, RewardAndClose, CloseEarly, FailToShow };

  // What a load request does at once (Wait: nothing until Loaded or
  // FailToLoad is called).
  OnLoad onLoad = OnLoad::Succeed;
  // What Show does (Wait: opens and waits for EarnReward and Close).
  OnShow onShow = OnShow::Wait;
  AdReward reward{"coins", 10};

  std::string applicationId;
  int initializeCount = 0;
  int createdCount = 0;
  int loadRequests = 0;
  int showRequests = 0;
  std::vector<std::string> lastTestDevices;
  std::string lastUnitId;

  // The advert the manager holds now, or null.
  ScriptedRewardedAd* current = nullptr;

  // Notifications of the current advert (each does nothing without one).
  inline void Loaded();
  inline void FailToLoad(const std::string& message = "No fill");
  inline void Opening();
  inline void FailToShow(const std::string& message = "Internal error");
  inline void EarnReward();
  inline void Close();
  // The player watches to the end / closes at once.
  void WatchToEnd() {
    EarnReward();
    Close();
  }
  void CloseEarly() { Close(); }
  inline bool IsShowing() const;
};

class ScriptedRewardedAd : public RewardedAd {
 public:
  ScriptedRewardedAd(const std::string& unitId, std::shared_ptr<ScriptedAds> script)
      : RewardedAd(unitId), script_(std::move(script)) {
    ++script_->createdCount;
    script_->lastUnitId = unitId;
    script_->current = this;
  }
  ~ScriptedRewardedAd() override {
    if (script_->current == this) script_->current = nullptr;
  }

  void LoadAd(const AdRequest& request) override {
    ++script_->loadRequests;
    script_->lastTestDevices = request.testDevices;
    loaded_ = false;
    if (script_->onLoad == ScriptedAds::OnLoad::Succeed) Loaded();
    if (script_->onLoad == ScriptedAds::OnLoad::Fail) FailToLoad("No fill");
  }
  bool IsLoaded() const override { return loaded_ && !shown_; }
  void Show() override {
    ++script_->showRequests;
    if (!IsLoaded()) {
      FailToShow("The advert is not loaded");
      return;
    }
    switch (script_->onShow) {
      case ScriptedAds::OnShow::FailToShow: FailToShow("Internal error"); return;
      case ScriptedAds::OnShow::Wait: Opening(); return;
      case ScriptedAds::OnShow::RewardAndClose:
        Opening();
        EarnReward(script_->reward);
        Close();
        return;
      case ScriptedAds::OnShow::CloseEarly:
        Opening();
        Close();
        return;
    }
  }

  bool showing() const { return showing_; }

  void Loaded() {
    loaded_ = true;
    NotifyLoaded();
  }
  void FailToLoad(const std::string& m) {
    loaded_ = false;
    NotifyFailedToLoad(m);
  }
  void Opening() {
    shown_ = showing_ = true;
    NotifyOpening();
  }
  void FailToShow(const std::string& m) { NotifyFailedToShow(m); }
  void EarnReward(const AdReward& r) { NotifyEarnedReward(r); }
  void Close() {
    showing_ = false;
    NotifyClosed();
  }

 private:
  std::shared_ptr<ScriptedAds> script_;
  bool loaded_ = false;
  bool shown_ = false;
  bool showing_ = false;
};

void ScriptedAds::Loaded() {
  if (current) current->Loaded();
}
void ScriptedAds::FailToLoad(const std::string& m) {
  if (current) current->FailToLoad(m);
}
void ScriptedAds::Opening() {
  if (current) current->Opening();
}
void ScriptedAds::FailToShow(const std::string& m) {
  if (current) current->FailToShow(m);
}
void ScriptedAds::EarnReward() {
  if (current) current->EarnReward(reward);
}
void ScriptedAds::Close() {
  if (current) current->Close();
}
bool ScriptedAds::IsShowing() const { return current && current->showing(); }

class ScriptedAdService : public AdService {
 public:
  explicit ScriptedAdService(std::shared_ptr<ScriptedAds> script) : script_(std::move(script)) {}

  void Initialize(const std::string& applicationId, engine::Object&) override {
    script_->applicationId = applicationId;
    ++script_->initializeCount;
  }
  std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override {
    return std::make_unique<ScriptedRewardedAd>(adUnitId, script_);
  }

  // Installs a scripted service into AdManager (the running one, or the next
  // one to start) and returns its script.
  static std::shared_ptr<ScriptedAds> Install(ScriptedAds::OnLoad onLoad = ScriptedAds::OnLoad::Succeed) {
    auto script = std::make_shared<ScriptedAds>();
    script->onLoad = onLoad;
    AdManager::SetServiceForTesting(std::make_unique<ScriptedAdService>(script));
    return script;
  }

 private:
  std::shared_ptr<ScriptedAds> script_;
};

}  // namespace marrowlark::testing
