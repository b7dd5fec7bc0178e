// The controller on the three rate-prompt contents: its buttons forward to
// the scene's RatePopupController.
#pragma once

#include "engine/object.h"

namespace marrowlark {

class RatePopupController;

class Game_RatePopup : public engine::Behaviour<Game_RatePopup> {
 public:
  void SetRatePopupController(RatePopupController* controller) { ratePopupController = controller; }
  RatePopupController* GetRatePopupController() const { return ratePopupController; }

  void OnClickLikeYes();
  void OnClickLikeNo();
  void OnClickRateYes();
  void OnClickRateLater();
  void OnClickRateNever();
  void OnClickSendFeedback();
  void OnClickClose();

 private:
  // Runs the handler on the scene's controller, if it has one.
  void Forward(void (RatePopupController::*handler)());

  RatePopupController* ratePopupController = nullptr;
};

}  // namespace marrowlark
