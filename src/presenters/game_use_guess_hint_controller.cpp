/*
 * Labels both hints as free and passes clicks on to the keyboard, which does the actual work. The
 * keyboard has to be set before a click, or the click does nothing; each price widget may be
 * absent.
 */
#include "src/presenters/game_use_guess_hint_controller.h"

#include "src/popups/popup_interface_controller.h"
#include "src/presenters/answer_keyboard_controller.h"

namespace marrowlark {

void Game_UseGuessHintController::Setup() {
  if (RemoveUselessPriceIcon) RemoveUselessPriceIcon->SetActive(false);
  if (FillInPriceIcon) FillInPriceIcon->SetActive(false);
  if (RemoveUselessPriceText) RemoveUselessPriceText->text = "Free";
  if (FillInPriceText) FillInPriceText->text = "Free";
}

void Game_UseGuessHintController::OnClickHintRemoveUseless() {
  if (answerKeyboardController) answerKeyboardController->OnClickHintRemoveUseless();
}

void Game_UseGuessHintController::OnClickHintFillIn() {
  if (answerKeyboardController) answerKeyboardController->OnClickHintFillIn();
}

}  // namespace marrowlark
