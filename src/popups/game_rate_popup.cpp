#include "src/popups/game_rate_popup.h"

#include "src/popups/rate_popup_controller.h"

namespace marrowlark {

void Game_RatePopup::OnClickLikeYes() {
  if (ratePopupController) ratePopupController->OnClickLikeYes();
}
void Game_RatePopup::OnClickLikeNo() {
  if (ratePopupController) ratePopupController->OnClickLikeNo();
}
void Game_RatePopup::OnClickRateYes() {
  if (ratePopupController) ratePopupController->OnClickRateYes();
}
void Game_RatePopup::OnClickRateLater() {
  if (ratePopupController) ratePopupController->OnClickRateLater();
}
void Game_RatePopup::OnClickRateNever() {
  if (ratePopupController) ratePopupController->OnClickRateNever();
}
void Game_RatePopup::OnClickSendFeedback() {
  if (ratePopupController) ratePopupController->OnClickSendFeedback();
}
void Game_RatePopup::OnClickClose() {
  if (ratePopupController) ratePopupController->OnClickClose();
}

}  // namespace marrowlark
