/*
 * Passes the taps on a rate prompt to the scene's RatePopupController through one helper, Forward,
 * which takes the handler as a member pointer. Until SetRatePopupController has supplied a
 * controller, a tap does nothing.
 */
#include "src/popups/game_rate_popup.h"

#include "src/popups/rate_popup_controller.h"

namespace marrowlark {

void Game_RatePopup::Forward(void (RatePopupController::*handler)()) {
  if (ratePopupController) (ratePopupController->*handler)();
}

void Game_RatePopup::OnClickLikeYes() { Forward(&RatePopupController::OnClickLikeYes); }
void Game_RatePopup::OnClickLikeNo() { Forward(&RatePopupController::OnClickLikeNo); }
void Game_RatePopup::OnClickRateYes() { Forward(&RatePopupController::OnClickRateYes); }
void Game_RatePopup::OnClickRateLater() { Forward(&RatePopupController::OnClickRateLater); }
void Game_RatePopup::OnClickRateNever() { Forward(&RatePopupController::OnClickRateNever); }
void Game_RatePopup::OnClickSendFeedback() { Forward(&RatePopupController::OnClickSendFeedback); }
void Game_RatePopup::OnClickClose() { Forward(&RatePopupController::OnClickClose); }

}  // namespace marrowlark
