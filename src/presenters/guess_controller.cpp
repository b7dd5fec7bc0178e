/*
 * Ties a typed-answer presenter to its keyboard and times the shaking of the hint control.
 * StartHintTimer either arms the countdown or switches it off, and AdvanceHintTimer then has to be
 * called with each frame's time to run it down.
 */
#include "src/presenters/guess_controller.h"

#include "src/content/game_data_manager.h"
#include "src/presenters/answer_keyboard_controller.h"
#include "src/services/ad_manager.h"

namespace marrowlark {

void GuessController::Awake() {
  if (keyboardController) keyboardController->SetGuessController(this);
}

void GuessController::HideAllElements() {
  if (keyboardController) keyboardController->HideAllElements();
}

void GuessController::LogUsedHint() {
  if (gameController) gameController->LogUsedHint();
}

void GuessController::StartHintTimer() {
  const bool credits = GameDataManager::Instance && GameDataManager::Instance->credits > 9;
  const bool advert =
      AdManager::Instance && AdManager::Instance->GetShopRewardedLoadState() == AdManager::RewardedLoadState::LOADED;
  timeToHintMovement = (credits || advert) ? kShakeFirst : kHintTimerOff;
}

void GuessController::AdvanceHintTimer(float dt, engine::Object* hintButton) {
  // Without this check the off value of 1000 would count down as well and end in a shake.
  if (timeToHintMovement >= kHintTimerOff) return;
  timeToHintMovement -= dt;
  if (timeToHintMovement <= 0) {
    // Restarts from the first frame, since the animator may still be in this state from the
    // previous shake.
    PlayState(hintButton, "rotate-shake", true);
    timeToHintMovement = kShakeRepeat;
  }
}

void GuessController::RemapReferences(const engine::CloneMap& m) {
  Controller::RemapReferences(m);
  m(keyboardController);
}

}  // namespace marrowlark
