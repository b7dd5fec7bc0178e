/*
 * Asks the player for a rating in steps within a shared popup, paced by a counter in the player's
 * data. A queued request reaches Show through Update, and Show either counts down, stays silent or
 * opens the first step. The click handlers then swap in the next step, or close the popup and log
 * the answer. Some of them also set the counter to -1, which stops Show from opening the prompt.
 */
#include "src/popups/rate_popup_controller.h"

#include "src/content/game_data_manager.h"
#include "src/popups/game_rate_popup.h"
#include "src/popups/popup_interface_controller.h"
#include "src/popups/popup_services.h"

namespace marrowlark {

namespace {
using Prefab = PopupInterfaceController::PopupPrefab;

// Asked again after this many skipped opportunities.
constexpr int kOpportunitiesBetweenPrompts = 2;

// Saves with the change, so the spacing does not wait for some later save.
void SetCounter(int value) {
  if (auto* data = GameDataManager::Instance) {
    data->showRatePopupCounter = value;
    data->SaveUserData();
  }
}
}  // namespace

PopupInterfaceController* RatePopupController::Popup() const {
  if (auto* p = object().GetComponent<PopupInterfaceController>()) return p;
  return PopupInterfaceController::Find();
}

// The flag is cleared even when Show opens nothing, so one request moves the counter down by at
// most one.
void RatePopupController::Update(float) {
  if (toShow) {
    Show();
    toShow = false;
  }
}

// After a prompt the counter is 2: the next two calls lower it to 1 and 0 and return false, and
// the third shows the prompt and sets it to 2 again.
bool RatePopupController::Show() {
  auto* data = GameDataManager::Instance;
  if (!data) return false;
  int counter = data->showRatePopupCounter;
  if (counter > 0) {
    SetCounter(counter - 1);
    return false;
  }
  if (counter < 0) return false;
  PopupInterfaceController* popup = SetupStep(Prefab::RatePopup);
  // The counter is still 0 here, so without a popup the next call tries again.
  if (!popup) return false;
  popup->SetOverlayClosing(false);
  popup->Show();
  SetCounter(kOpportunitiesBetweenPrompts);
  return true;
}

// The content must be set up first, because the controller lookup below works on it.
PopupInterfaceController* RatePopupController::SetupStep(Prefab prefab) {
  PopupInterfaceController* popup = Popup();
  if (!popup) return nullptr;
  popup->SetupContent(prefab);
  if (auto* content = popup->GetContentController<Game_RatePopup>()) content->SetRatePopupController(this);
  popup->SetWindowColor(engine::Color::White());
  return popup;
}

void RatePopupController::ShowStep(Prefab prefab) {
  if (PopupInterfaceController* popup = SetupStep(prefab)) popup->Show();
}

void RatePopupController::NeverAskAgain() { SetCounter(-1); }

void RatePopupController::OnClickLikeYes() {
  PlaySound("menu-click");
  ShowStep(Prefab::RatePopupLikeYes);
}

void RatePopupController::OnClickLikeNo() {
  PlaySound("menu-click");
  ShowStep(Prefab::RatePopupLikeNo);
  // Set as soon as this answer is given, so the feedback step's handlers need not touch the
  // counter.
  NeverAskAgain();
}

void RatePopupController::OnClickRateYes() {
  PlaySound("menu-click");
  OpenGameLink(GameLink::StorePage);
  if (auto* popup = Popup()) popup->Close();
  NeverAskAgain();
  LogUserAnswer("like_yes_rate_yes");
}

// Leaves the counter at the 2 that Show stored, so the prompt returns after two skipped calls.
void RatePopupController::OnClickRateLater() {
  PlaySound("menu-click");
  if (auto* popup = Popup()) popup->Close();
  LogUserAnswer("like_yes_rate_later");
}

void RatePopupController::OnClickRateNever() {
  PlaySound("menu-click");
  if (auto* popup = Popup()) popup->Close();
  NeverAskAgain();
  LogUserAnswer("like_yes_rate_never");
}

void RatePopupController::OnClickSendFeedback() {
  PlaySound("menu-click");
  OpenGameLink(GameLink::FeedbackMail);
  if (auto* popup = Popup()) popup->Close();
  LogUserAnswer("like_no_feedback");
}

void RatePopupController::OnClickClose() {
  PlaySound("menu-click");
  if (auto* popup = Popup()) popup->Close();
  LogUserAnswer("like_no_close");
}

void RatePopupController::LogUserAnswer(const std::string& answer) {
  AnalyticsManager::Event e(AnalyticsManager::EventType::RATE_POPUP);
  e.SetParameter("rate_answer", answer);
  AddBalanceParameters(e);
  LogAnalyticsEvent(e);
}

}  // namespace marrowlark
